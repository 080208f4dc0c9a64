// The player's settings in the "state" line: the switches, the options (text size and
// numbers) and the rate prompt's state as the preference store holds them, and the
// links the game asked to open.
#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "core/Servarium.h"
#include "persistence/PreferenceStore.h"
#include "presentation/panels/settings/OptionsUIController.h"
#include "presentation/panels/settings/RateUsController.h"
#include "presentation/panels/settings/SettingsUIController.h"

namespace Tallgrass::App {
namespace {

using Presentation::Panels::OptionsUIController;
using Presentation::Panels::RateUsController;
using Presentation::Panels::SettingsUIController;

// Null for a value never written (a switch then reads as on; reduce motion as off).
nlohmann::ordered_json Preferences() {
    const auto* store = Servarium::RequestIfRegistered<Persistence::PreferenceStore>();
    auto text = [store](const char* key) {
        return store && store->HasKey(key) ? nlohmann::ordered_json(store->GetString(key)) : nullptr;
    };
    auto number = [store](const char* key) {
        return store && store->HasKey(key) ? nlohmann::ordered_json(store->GetInt(key)) : nullptr;
    };
    nlohmann::ordered_json preferences;
    for (const char* key : {SettingsUIController::SoundPrefKey, SettingsUIController::MusicPrefKey,
                            SettingsUIController::VibrationPrefKey, SettingsUIController::ReduceMotionPrefKey})
        preferences[key] = text(key);
    preferences[OptionsUIController::TextSizePrefKey] = number(OptionsUIController::TextSizePrefKey);
    preferences[OptionsUIController::NumbersPrefKey] = text(OptionsUIController::NumbersPrefKey);
    preferences[RateUsController::RateUsPrefKey] = number(RateUsController::RateUsPrefKey);
    return preferences;
}

void WriteSettingsState(ScriptContext& context, nlohmann::ordered_json& state) {
    state["preferences"] = Preferences();
    state["openedLinks"] = context.Session().OpenedLinks();
}

}  // namespace

void RegisterSettingsCommands(CommandTable& table) { table.AddStateWriter(WriteSettingsState); }

}  // namespace Tallgrass::App
