#include "app/script/CommandTable.h"
#include "app/script/ScriptModules.h"

namespace Tallgrass::App {

void RegisterAllCommands(CommandTable& table) {
    // The order here is the order of the keys in the "state" line, and of `help`.
    RegisterHelpCommands(table);
    RegisterCoreCommands(table);
    RegisterEconomyCommands(table);
    RegisterSessionCommands(table);
    RegisterBoosterCommands(table);
    RegisterShopCommands(table);
    RegisterEngineCommands(table);
    RegisterInputCommands(table);
    RegisterAdCommands(table);
    RegisterAudioCommands(table);
    RegisterSceneCommands(table);
    RegisterBonusCommands(table);
    RegisterSettingsCommands(table);
    RegisterVehicleCommands(table);
}

}  // namespace Tallgrass::App
