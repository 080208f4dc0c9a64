/*
 * Turns language resources into key-to-text maps and checks that the shipped languages agree on
 * their keys. The overloads that take a DataErrors do the work and gather faults; those without
 * one call them with an empty collection and throw whatever was gathered. The check reads the
 * first listed language as the reference, then reads each other language and compares it only when
 * both were read without a fault. Readings pass through KeptReading, so parsing belongs inside the
 * callback given to it.
 */
#include "services/localization/LanguageFile.h"

#include <nlohmann/json.hpp>

#include "core/JsonData.h"
#include "core/KeptReading.h"
#include "core/Quote.h"

namespace Tallgrass::Services::Localization {
namespace {

// A language read without a fault, kept with its file name so that key differences can name both
// files.
struct LanguageTexts {
    std::string fileName;
    std::map<std::string, std::string> texts;
};

// Nothing when the file has a fault (added to `errors`): a member that is no text would
// otherwise read as a missing key too.
std::optional<LanguageTexts> ReadLanguage(const ResourceLoader& loader, const std::string& name, DataErrors& errors) {
    // `errors` may already hold faults of earlier languages, so this file is judged by whether the
    // count grows, not by whether it is zero.
    const std::size_t faultsBefore = errors.Count();
    // Loading comes first because ReadLanguageFile needs a resource that loads; it also supplies
    // the file name for the comparison.
    const auto resource = errors.Collect([&] { return loader.LoadText(name); });
    if (!resource) return std::nullopt;
    auto texts = ReadLanguageFile(loader, name, errors);
    if (!texts || errors.Count() != faultsBefore) return std::nullopt;
    return LanguageTexts{resource->fileName, std::move(*texts)};
}

// Two passes find differences in both directions. With reference keys {a, b} and language keys {b,
// c}, the first reports that a is lacking and the second that c is extra, both against the
// language's file.
void CompareKeys(const LanguageTexts& reference, const LanguageTexts& language, DataErrors& errors) {
    for (const auto& [key, text] : reference.texts)
        if (!language.texts.count(key))
            errors.Add(DataError(language.fileName, "lacks the key " + Quoted(key) + " of " + reference.fileName));
    for (const auto& [key, text] : language.texts)
        if (!reference.texts.count(key))
            errors.Add(DataError(language.fileName,
                                 "has the key " + Quoted(key) + ", which " + reference.fileName + " does not have"));
}

}  // namespace

std::map<std::string, std::string> ParseLanguageFile(const TextResource& resource) {
    DataErrors errors;
    auto texts = ParseLanguageFile(resource, errors);
    errors.ThrowIfAny();
    // The result is empty only after a fault was added, and ThrowIfAny has then already thrown, so
    // the dereference always finds a value.
    return std::move(*texts);
}

std::optional<std::map<std::string, std::string>> ParseLanguageFile(const TextResource& resource, DataErrors& errors) {
    const auto document = errors.Collect([&] { return ParseJsonData(resource.text, resource.fileName); });
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        errors.Add(DataError(resource.fileName, "a language file is one JSON object of texts"));
        return std::nullopt;
    }
    std::map<std::string, std::string> texts;
    MemberPlaces places(resource.text);
    for (const auto& [key, value] : document->items()) {
        if (value.is_string()) {
            // The end hint suits keys that arrive in ascending order; another order would still
            // give a correct map, only more slowly.
            texts.emplace_hint(texts.end(), key, value.get<std::string>());
            continue;
        }
        // The loop goes on after a wrong member, so one reading reports them all.
        const TextPlace place = places.Of(key);
        errors.Add(DataError(resource.fileName, place.line, place.column, key,
                             "must hold a text, not " + std::string(value.type_name())));
    }
    return texts;
}

std::optional<std::map<std::string, std::string>> ReadLanguageFile(const ResourceLoader& loader, const std::string& name,
                                                                   DataErrors& errors) {
    return KeptReading<std::optional<std::map<std::string, std::string>>>(
        loader, name, errors, [&](DataErrors& faults) { return ParseLanguageFile(loader.LoadText(name), faults); });
}

std::map<std::string, std::string> ReadLanguageFile(const ResourceLoader& loader, const std::string& name) {
    loader.LoadText(name);  // a resource that does not load throws as it is
    DataErrors errors;
    auto texts = ReadLanguageFile(loader, name, errors);
    errors.ThrowIfAny();
    return std::move(*texts);
}

void CheckLanguageFiles(const ResourceLoader& loader) {
    DataErrors errors;
    CheckLanguageFiles(loader, errors);
    errors.ThrowIfAny();
}

void CheckLanguageFiles(const ResourceLoader& loader, DataErrors& errors) {
    const auto names = errors.Collect([&] { return loader.ListTexts("L10n"); });
    if (!names) return;
    if (names->empty()) {
        errors.Add(DataError("L10n", "no language files are shipped"));
        return;
    }
    // A default language at fault leaves nothing to compare the others with, but each
    // is still read for its own faults.
    const auto reference = ReadLanguage(loader, names->front(), errors);
    // Starts at 1 because entry 0 is the reference itself.
    for (std::size_t i = 1; i < names->size(); ++i) {
        const auto language = ReadLanguage(loader, (*names)[i], errors);
        if (reference && language) CompareKeys(*reference, *language, errors);
    }
}

}  // namespace Tallgrass::Services::Localization
