/*
 * Looks the directory up on each call, so one must be registered beforehand.
 */
#include "persistence/DataDirectory.h"

#include "core/Servarium.h"

namespace Tallgrass::Persistence {

const std::filesystem::path& DataDirectoryPath() { return Servarium::Request<DataDirectory>()->Path(); }

}  // namespace Tallgrass::Persistence
