#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/DataErrors.h"
#include "core/ResourceLoader.h"

namespace Tallgrass::Services::Localization {

// One language's texts by key, read from its shipped JSON file (an object whose
// members are all texts). A malformed file is a DataError naming the file, line and
// column (a DataErrorList when several members are at fault), so start-up and
// `tallgrass check-data` stop on it.
std::map<std::string, std::string> ParseLanguageFile(const TextResource& resource);
// The same, adding every fault to `errors`: the members that are texts, or nothing
// when the file is no JSON object.
std::optional<std::map<std::string, std::string>> ParseLanguageFile(const TextResource& resource, DataErrors& errors);

// The language resource `name` ("L10n/English") as read through `loader`'s readings, so
// the data check and the game parse it once: its texts, or nothing when it has a fault
// (each added to `errors`). The resource must load.
std::optional<std::map<std::string, std::string>> ReadLanguageFile(const ResourceLoader& loader, const std::string& name,
                                                                   DataErrors& errors);
// The same, throwing what the resource's loading or parsing throws.
std::map<std::string, std::string> ReadLanguageFile(const ResourceLoader& loader, const std::string& name);

// Every shipped language parses and has exactly the keys of the default (first) one;
// a DataError names the files that do not.
void CheckLanguageFiles(const ResourceLoader& loader);
// The same, adding every fault of every file to `errors`.
void CheckLanguageFiles(const ResourceLoader& loader, DataErrors& errors);

}  // namespace Tallgrass::Services::Localization
