#pragma once

#include <map>
#include <string>

#include "core/ResourceLoader.h"

namespace Tallgrass::Services::Localization {

// One language's texts by key, read from its shipped JSON file (an object whose
// members are all texts). A malformed file is a DataError naming the file, line and
// column, so start-up and `tallgrass check-data` stop on it.
std::map<std::string, std::string> ParseLanguageFile(const TextResource& resource);

// Every shipped language parses and has exactly the keys of the default (first) one;
// a DataError names the first file that does not.
void CheckLanguageFiles(const ResourceLoader& loader);

}  // namespace Tallgrass::Services::Localization
