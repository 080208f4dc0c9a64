#include "app/script/CommandTable.h"
#include "app/script/ScriptModules.h"

namespace Tallgrass::App {

void RegisterAllCommands(CommandTable& table) {
    // The order here is the order of the keys in the "state" line.
    RegisterCoreCommands(table);
    RegisterEconomyCommands(table);
    RegisterEngineCommands(table);
}

}  // namespace Tallgrass::App
