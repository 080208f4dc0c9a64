// Any text in the remembered-language file (l10n.json in the data folder), with a
// digest that matches it, starts the localization in a shipped language: the file
// chooses among them, it never names a file to read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzSupport.h"
#include "persistence/HashHelper.h"
#include "services/localization/L10n.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tallgrass;
    using Services::Localization::L10n;
    Fuzz::Registry registry;
    registry.WithShippedResources();
    registry.WithDataFolder();
    const std::string text = Fuzz::Text(data, size);
    std::filesystem::create_directories(L10n::L10nDirectoryPath());
    std::ofstream(L10n::L10nFilePath(), std::ios::binary) << text;
    // The digest the game stores: of the file's lines joined, each without its line
    // feed and a carriage return before it.
    std::string joined;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t feed = std::min(text.find('\n', start), text.size());
        const std::size_t end = feed > start && text[feed - 1] == '\r' ? feed - 1 : feed;
        joined.append(text, start, end - start);
        start = feed + 1;
    }
    registry.Preferences().SetString(L10n::DigestKey, Helpers::HashHelper::ComputeSHA1Hash(joined));
    L10n::ResetInstance();
    const L10n& l10n = L10n::t();
    TALLGRASS_FUZZ_CHECK(l10n.HasLanguage(l10n.Language()), "the language is a shipped one");
    (void)l10n["level"];
    L10n::ResetInstance();
    return 0;
}
