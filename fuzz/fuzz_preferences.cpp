// Any file read as the preferences gives a store, empty when the file cannot be read
// (which is kept aside): nothing escapes the reader. What it read saves and reads back
// the same.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tallgrass;
    Fuzz::Registry registry;
    const auto folder = Fuzz::ScratchFolder() / "data";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / Persistence::PreferenceStore::FileName, std::ios::binary)
        << Fuzz::Text(data, size);
    registry.WithDataFolder();
    auto& read = registry.Preferences();
    const std::string digest = read.GetString("com.tallgrassgames.serializer.gameData.json", "none");
    const std::int32_t version = read.GetInt("Version", -1);
    TALLGRASS_FUZZ_CHECK(read.Save(), "the preferences save");
    registry.OpenPreferences();
    TALLGRASS_FUZZ_CHECK(registry.Preferences().GetString("com.tallgrassgames.serializer.gameData.json", "none") == digest,
                         "a text reads back the same");
    TALLGRASS_FUZZ_CHECK(registry.Preferences().GetInt("Version", -1) == version, "an integer reads back the same");
    return 0;
}
