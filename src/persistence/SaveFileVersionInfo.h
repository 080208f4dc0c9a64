#pragma once

#include <cstdint>

namespace Tallgrass::Models {

// The save format's version, recorded at every start. Nothing reads it yet; it is
// there for the day the document changes shape.
class SaveFileVersionInfo {
public:
    static constexpr std::int32_t Version = 1;
    static constexpr const char* PreferenceKey = "Version";

    // Stores Version in the preference store (and saves the store).
    static void SaveVersion();
    // The stored version; 0 when none is stored.
    static std::int32_t LoadedVersion();
};

}  // namespace Tallgrass::Models
