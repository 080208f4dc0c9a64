#pragma once

namespace Tallgrass::Services::Serializer {

class SaveSchema;

// Each subsystem's saved classes and Game root members (see SaveSchema.h).
void AddGameSaveMembers(SaveSchema& schema);
void AddEconomySaveTypes(SaveSchema& schema);
void AddBoosterSaveTypes(SaveSchema& schema);

}  // namespace Tallgrass::Services::Serializer
