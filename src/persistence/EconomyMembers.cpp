// The economy's saved classes: generators, environments and the level manager.
#include "persistence/SaveSchema.h"
#include "persistence/SaveSchemaModules.h"

namespace Tallgrass::Services::Serializer {

void AddEconomySaveTypes(SaveSchema& /*schema*/) {}

}  // namespace Tallgrass::Services::Serializer
