#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Event.h"

namespace Tallgrass::Services::Localization {

// Texts of the current language by key. Each language is a JSON file in the resource
// folder "L10n", named after the language; the first one the resource loader lists
// (alphabetical, so "English") is the default. The current language is remembered in
// "l10n.json" in the data directory, guarded by its SHA-1 digest in the preference
// store, and written by Serialize() at every pause and quit.
//
// A process-wide singleton, made on first use: views write `L10n::t()["hours"]`.
class L10n {
public:
    static constexpr const char* KeyNotAddedMessage = " IS NOT ADDED";
    static constexpr const char* TranslationResourcesPath = "L10n";
    static constexpr const char* DigestKey = "com.tallgrassgames.l10n.l10n.json";
    static constexpr const char* FileName = "l10n.json";

    // After every language switch.
    static inline StaticEvent<> LanguageChanged;

    // The singleton: the remembered language, or the default one.
    static L10n& t();

    // The text for `key`; `key` + " IS NOT ADDED" when the language lacks it.
    std::string operator[](std::string_view key) const;

    const std::string& Language() const { return language; }
    // The shipped languages, default first.
    std::vector<std::string> Languages() const;
    bool HasLanguage(const std::string& name) const;

    // Switches the language and raises LanguageChanged. A name that is not a shipped
    // language is logged and changes nothing.
    static void SetLanguage(const std::string& name);

    // Writes the remembered-language file and its digest.
    static void Serialize();

    static std::filesystem::path L10nDirectoryPath();
    static std::filesystem::path L10nFilePath();

    // Forgets the singleton, as a new run of the program would. The test fixture and a
    // relaunch in the same process use it.
    static void ResetInstance() { instance.reset(); }

private:
    explicit L10n(const std::optional<std::string>& language);

    static std::unique_ptr<L10n> Deserialize();
    void InitializeL10n(const std::optional<std::string>& name);
    void LoadLanguageResources(const std::string& name);

    static inline std::unique_ptr<L10n> instance;

    std::string language;
    std::vector<std::pair<std::string, std::string>> languageToFilePath;  // in the loader's order
    std::map<std::string, std::string, std::less<>> translations;
};

}  // namespace Tallgrass::Services::Localization
