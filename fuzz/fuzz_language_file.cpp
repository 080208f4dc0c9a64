// Any text read as a language file either gives its texts or is refused with its place.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DataError.h"
#include "services/localization/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tallgrass::TextResource resource{"L10n/Fuzz", "Fuzz.json", std::string(reinterpret_cast<const char*>(data), size)};
    try {
        (void)Tallgrass::Services::Localization::ParseLanguageFile(resource);
    } catch (const Tallgrass::DataError&) {
    }
    return 0;
}
