#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataErrors.h"

namespace Tallgrass::Services::Links {

// One entry of the credits: who made something the game uses, and where it lives.
struct CreditLink {
    std::string name;
    std::string address;
};

// The addresses the settings and the rate prompt open, shipped in "Links.json": the
// store page (a prefix followed by the app's identifier), the community chat and the
// credits. An empty address means the game has none, and its button stays hidden.
struct Links {
    static constexpr const char* Resource = "Links";

    std::string storePagePrefix;
    std::string appId;
    std::string community;
    std::vector<CreditLink> credits;

    // The prefix followed by the identifier; empty when either is.
    std::string StorePage() const;

    // From the registered loader. Throws DataError at the place of the fault: bad JSON,
    // a member that is missing or not a text, a credit without a name.
    static Links Read();
    // The same, adding every fault to `errors` and going on past it.
    static std::optional<Links> Read(DataErrors& errors);
    static std::optional<Links> Parse(std::string_view text, const std::string& fileName, DataErrors& errors);
};

}  // namespace Tallgrass::Services::Links
