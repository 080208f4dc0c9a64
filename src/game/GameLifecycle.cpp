#include "game/GameLifecycle.h"

#include "core/Log.h"
#include "core/Servarium.h"
#include "economy/Generator.h"
#include "economy/bonus/BonusManager.h"
#include "game/Game.h"
#include "game/ShippedData.h"
#include "persistence/SaveFileVersionInfo.h"
#include "persistence/Serializer.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Models {

using Services::Serializer::Serializer;

GameLifecycle::GameLifecycle(SaveUse use) : saveUse(use) {}

GameLifecycle::~GameLifecycle() {
    game.reset();
    if (registered) Servarium::Unregister<GameControllerBase>(this);
}

void GameLifecycle::Load() {
    // The shipped data first: a broken table, catalog, sound table or language file stops
    // start-up before the save is touched, also when a save means the tables would not
    // be needed this run, and instead of failing the save's reading and sending it aside.
    VerifyShippedData();
    Servarium::Register<GameControllerBase>(this);
    registered = true;
    // A launch starts a new run of the bonuses, whose amounts belong to the run.
    Bonus::BonusManager::ResetForNewRun();
    if (saveUse != SaveUse::None) game = Serializer::Deserialize<Models::Game>();
    if (!game) game = Models::Game::CreateNew();
    if (saveUse == SaveUse::LoadAndSave) SaveFileVersionInfo::SaveVersion();
    gameBase = game.get();
}

void GameLifecycle::BindWithoutViews() {
    for (auto& environment : game->Environments()) {
        for (auto& generatorBase : environment->generatorBases) {
            auto* generator = dynamic_cast<Generator*>(generatorBase.get());
            if (!generator) continue;
            generator->Environment = environment.get();
            if (generator->IsPlanted) game->PlantGenerator(*generator, true);
        }
    }
}

void GameLifecycle::FinishStart() {
    if (saveUse == SaveUse::LoadAndSave) Serializer::Serialize(*game);
    loaded = true;
    game->OnGameLoaded();
}

void GameLifecycle::StartWithoutScene() {
    Load();
    BindWithoutViews();
    FinishStart();
    // Without a loading screen there is no opening animation to wait for.
    game->OnGameReady();
    // The platform's first notification that the app is running.
    Pause(false);
}

void GameLifecycle::Update(float deltaTime) {
    if (game) game->Update(deltaTime);
}

void GameLifecycle::EndOfFrameUpdate() {
    if (game) game->EndOfFrameUpdate();
}

void GameLifecycle::SaveGameAndLanguage() {
    if (saveUse != SaveUse::LoadAndSave || !game) return;
    Serializer::Serialize(*game);
    Services::Localization::L10n::Serialize();
}

void GameLifecycle::Pause(bool pauseStatus) {
    if (!game) return;
    if (pauseStatus && saveUse == SaveUse::LoadAndSave) {
        SaveGameAndLanguage();
        Log::Info("Serializer worked");
    }
    OnApplicationPause(pauseStatus);
}

void GameLifecycle::Quit() { SaveGameAndLanguage(); }

}  // namespace Tallgrass::Models
