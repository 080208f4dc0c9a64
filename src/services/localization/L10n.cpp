/*
 * Holds the texts of the current language in one instance made on first use, and remembers the
 * chosen language between runs. t() first tries Deserialize, which accepts the saved file only if
 * its SHA-1 digest matches the one in the preferences, and otherwise builds an instance with the
 * default language. Both ways go through InitializeL10n, which lists the shipped languages and
 * loads one. SetLanguage swaps the texts and raises LanguageChanged but saves nothing; Serialize
 * writes the choice and its digest.
 */
#include "services/localization/L10n.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/FileRead.h"
#include "core/Log.h"
#include "core/Quote.h"
#include "core/ResourceLoader.h"
#include "core/StaticState.h"
#include "persistence/DataDirectory.h"
#include "persistence/DurableFile.h"
#include "persistence/HashHelper.h"
#include "persistence/PreferenceStore.h"
#include "services/localization/LanguageFile.h"

namespace Tallgrass::Services::Localization {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The comma expression registers the reset as a side effect of static initialisation and gives the
// constant its value.
const bool resetRegistered = (StaticState::RegisterReset([] { L10n::ResetInstance(); }), true);

// "l10n.json" is read line by line and the lines joined, as it was written: without
// their line feeds and the carriage return before each.
std::optional<std::string> ReadJoinedLines(const fs::path& path, std::string& error) {
    const auto bytes = ReadFileBytes(path, error);
    if (!bytes) return std::nullopt;
    std::string joined;
    std::size_t start = 0;
    while (start < bytes->size()) {
        // With no feed left, find returns npos and min turns it into the size, so an unfinished
        // last line is still taken and the loop ends. "ab\r\ncd" becomes "abcd".
        const std::size_t feed = std::min(bytes->find('\n', start), bytes->size());
        std::size_t end = feed;
        if (end > start && (*bytes)[end - 1] == '\r') --end;
        joined.append(*bytes, start, end - start);
        start = feed + 1;
    }
    return joined;
}

}  // namespace

fs::path L10n::L10nDirectoryPath() { return Persistence::DataDirectoryPath() / "L10n"; }
fs::path L10n::L10nFilePath() { return L10nDirectoryPath() / FileName; }

L10n& L10n::t() {
    (void)resetRegistered;
    if (instance) return *instance;
    instance = Deserialize();
    // Every refusal in Deserialize arrives here as null; without a name the first listed language
    // is used.
    if (!instance) instance.reset(new L10n(std::nullopt));
    return *instance;
}

L10n::L10n(const std::optional<std::string>& name) { InitializeL10n(name); }

std::unique_ptr<L10n> L10n::Deserialize() {
    const fs::path file = L10nFilePath();
    std::error_code ec;
    if (!fs::is_directory(L10nDirectoryPath(), ec) || !fs::is_regular_file(file, ec)) {
        Log::Info("L10n: L10n directory or the l10n.json does not exist");
        return nullptr;
    }
    std::string error;
    const auto text = ReadJoinedLines(file, error);
    if (!text) {
        Log::Warning("L10n: " + file.string() + " " + error + "; the default language is used");
        return nullptr;
    }
    // The digest covers the joined text, not the raw bytes, so the line feed Serialize puts at the
    // end of the file does not count.
    if (Helpers::HashHelper::ComputeSHA1Hash(*text) != Persistence::Preferences().GetString(DigestKey, "")) {
        Log::Warning("L10n: Hashes do not match");
        return nullptr;
    }
    // With exceptions off, bad JSON yields a discarded value, which is neither null nor an object
    // and so gets the warning below. A plain null is what Serialize writes when there is no
    // instance, and is passed over quietly.
    const Json document = Json::parse(*text, nullptr, false);
    if (document.is_null()) return nullptr;
    if (!document.is_object()) {
        Log::Warning("L10n: " + file.string() + " is not a language choice; the default language is used");
        return nullptr;
    }
    std::optional<std::string> remembered;
    if (auto it = document.find("language"); it != document.end() && it->is_string())
        remembered = it->get<std::string>();
    std::unique_ptr<L10n> restored(new L10n(remembered));
    return restored;
}

void L10n::InitializeL10n(const std::optional<std::string>& name) {
    languageToFilePath.clear();
    const auto& loader = ResourceLoader::Registered();
    const std::string folder = TranslationResourcesPath;
    // The substring drops the folder and the one separator after it, leaving the language's name:
    // "folder/en" becomes "en".
    for (const std::string& resource : loader.ListTexts(folder))
        languageToFilePath.emplace_back(resource.substr(folder.size() + 1), resource);
    if (languageToFilePath.empty()) throw ResourceError(folder, "no language files are shipped");

    std::string chosen = languageToFilePath.front().first;
    if (name && HasLanguage(*name)) {
        chosen = *name;
    } else if (name) {
        // The remembered file is outside input: only a shipped language's name may
        // reach the resource loader.
        Log::Warning("L10n: the remembered language " + Quoted(*name) + " is not shipped; using " + chosen);
    }
    LoadLanguageResources(chosen);
}

void L10n::LoadLanguageResources(const std::string& name) {
    for (const auto& [known, path] : languageToFilePath) {
        if (known != name) continue;
        // The new texts are read before the old ones are cleared, so a read that throws leaves the
        // current language whole.
        auto texts = ReadLanguageFile(ResourceLoader::Registered(), path);
        translations.clear();
        for (auto& [key, text] : texts) translations.emplace(key, std::move(text));
        language = name;
        return;
    }
}

// A missing key comes back as the key itself with a marker appended, so the gap shows on screen
// instead of throwing.
std::string L10n::operator[](std::string_view key) const {
    if (auto it = translations.find(key); it != translations.end()) return it->second;
    return std::string(key) + KeyNotAddedMessage;
}

std::vector<std::string> L10n::Languages() const {
    std::vector<std::string> names;
    for (const auto& [name, path] : languageToFilePath) names.push_back(name);
    return names;
}

bool L10n::HasLanguage(const std::string& name) const {
    for (const auto& [known, path] : languageToFilePath)
        if (known == name) return true;
    return false;
}

// Goes through t(), so the instance is created if this is the first use. An unknown name leaves
// the language as it was and raises no event.
void L10n::SetLanguage(const std::string& name) {
    L10n& current = t();
    if (!current.HasLanguage(name)) {
        Log::Error("L10n: " + Quoted(name) + " is not a shipped language");
        return;
    }
    current.LoadLanguageResources(name);
    // Raised after loading, so listeners that ask for texts get the new language.
    LanguageChanged.Raise();
}

void L10n::Serialize() {
    std::error_code ec;
    fs::create_directories(L10nDirectoryPath(), ec);
    const std::string text = instance ? Json{{"language", instance->language}}.dump() : "null";
    const std::string digest = Helpers::HashHelper::ComputeSHA1Hash(text);
    auto& preferences = Persistence::Preferences();
    // Every pause comes here; a choice already on the disk with its digest stays as it is.
    std::string unread;
    // Both the digest and the file must match. A file that cannot be read gives nullopt, which
    // never equals the text, so it is written anew.
    if (preferences.GetString(DigestKey, "") == digest && ReadJoinedLines(L10nFilePath(), unread) == text) return;
    // The digest and the file must come from the same text, or Deserialize will refuse the file on
    // the next start.
    preferences.SetString(DigestKey, digest);
    preferences.Save();
    std::string error;
    if (!Persistence::ReplaceFileAtomically(L10nFilePath(), text + "\n", error))
        Log::Error("L10n: cannot remember the language: " + error);
}

}  // namespace Tallgrass::Services::Localization
