#pragma once

#include <memory>
#include <string>

#include "persistence/SaveSchema.h"

namespace Tallgrass::Models {
class Environment;
class LevelManager;
}  // namespace Tallgrass::Models

namespace Tallgrass::Services::Serializer {

// Environments and the level manager are saved where their own class is declared, so
// they carry no "$type"; the game's root members use these.
Json WriteEnvironment(const Models::Environment& environment, const SaveSchema& schema);
std::unique_ptr<Models::Environment> ReadEnvironment(const Json& value, ReadContext& context,
                                                     const std::string& path);
Json WriteLevelManager(const Models::LevelManager& levelManager, const SaveSchema& schema);
std::unique_ptr<Models::LevelManager> ReadLevelManager(const Json& value, ReadContext& context,
                                                       const std::string& path);

}  // namespace Tallgrass::Services::Serializer
