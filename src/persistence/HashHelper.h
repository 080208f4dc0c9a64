#pragma once

#include <string>
#include <string_view>

namespace Tallgrass::Helpers {

// The digest that guards the save file and the remembered language: SHA-1 of the
// text's bytes as 40 lowercase hexadecimal digits.
class HashHelper {
public:
    static std::string ComputeSHA1Hash(std::string_view text);
};

}  // namespace Tallgrass::Helpers
