#include "services/localization/LanguageFile.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/JsonData.h"

namespace Tallgrass::Services::Localization {
std::map<std::string, std::string> ParseLanguageFile(const TextResource& resource) {
    const auto document = ParseJsonData<nlohmann::ordered_json>(resource.text, resource.fileName);
    if (!document.is_object()) throw DataError(resource.fileName, "a language file is one JSON object of texts");
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            texts[key] = value.get<std::string>();
            continue;
        }
        const std::size_t at = resource.text.find(nlohmann::ordered_json(key).dump());
        const TextPlace place = PlaceInText(resource.text, at == std::string::npos ? 0 : at);
        throw DataError(resource.fileName, place.line, place.column, key, "must hold a text, not " +
                                                                                std::string(value.type_name()));
    }
    return texts;
}

void CheckLanguageFiles(const ResourceLoader& loader) {
    const auto names = loader.ListTexts("L10n");
    if (names.empty()) throw DataError("L10n", "no language files are shipped");
    const TextResource reference = loader.LoadText(names.front());
    const auto expected = ParseLanguageFile(reference);
    for (std::size_t i = 1; i < names.size(); ++i) {
        const TextResource resource = loader.LoadText(names[i]);
        const auto texts = ParseLanguageFile(resource);
        for (const auto& [key, text] : expected)
            if (!texts.count(key))
                throw DataError(resource.fileName, "lacks the key \"" + key + "\" of " + reference.fileName);
        for (const auto& [key, text] : texts)
            if (!expected.count(key))
                throw DataError(resource.fileName, "has the key \"" + key + "\", which " + reference.fileName +
                                                       " does not have");
    }
}

}  // namespace Tallgrass::Services::Localization
