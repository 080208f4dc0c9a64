/*
 * Declares one registration function per subsystem; each receives the CommandTable that it fills.
 * The order in which they are called matters to a reader of the help, because the table keeps its
 * help entries in the order they were added.
 */
#pragma once

namespace Tallgrass::App {

class CommandTable;

// Each subsystem's commands and "state" keys.
void RegisterHelpCommands(CommandTable& table);
void RegisterCoreCommands(CommandTable& table);
void RegisterEconomyCommands(CommandTable& table);
void RegisterSessionCommands(CommandTable& table);
void RegisterBoosterCommands(CommandTable& table);
void RegisterShopCommands(CommandTable& table);
void RegisterEngineCommands(CommandTable& table);
void RegisterInputCommands(CommandTable& table);
void RegisterAdCommands(CommandTable& table);
void RegisterAudioCommands(CommandTable& table);
void RegisterSceneCommands(CommandTable& table);
void RegisterBonusCommands(CommandTable& table);
void RegisterSettingsCommands(CommandTable& table);
void RegisterVehicleCommands(CommandTable& table);

}  // namespace Tallgrass::App
