#pragma once

namespace Tallgrass::App {

class CommandTable;

// Each subsystem's commands and "state" keys.
void RegisterCoreCommands(CommandTable& table);
void RegisterEconomyCommands(CommandTable& table);
void RegisterEngineCommands(CommandTable& table);

}  // namespace Tallgrass::App
