#pragma once

#include <memory>

#include "game/GameControllerBase.h"

namespace Tallgrass::Models {

class Game;

// Whether a run reads and writes the save in the data directory. Tools that only study
// the game (the simulator) must never overwrite the player's save.
enum class SaveUse { LoadAndSave, LoadOnly, None };

// The game's life cycle, the same for every host (the window, a script, a tool): the
// start-up that loads or creates the one game, the per-frame calls, and the saves on
// pause and quit. The host supplies the frames and the platform's notifications; a
// scene binds its views between Load and FinishStart.
//
//   GameLifecycle lifecycle;
//   lifecycle.Load();            // then, one frame later:
//   bind views (or BindWithoutViews());
//   lifecycle.FinishStart();     // saves once, raises GameLoaded
//   every frame: Update(dt) ... scene ... EndOfFrameUpdate()
class GameLifecycle final : public GameControllerBase {
public:
    explicit GameLifecycle(SaveUse saveUse = SaveUse::LoadAndSave);
    ~GameLifecycle() override;
    GameLifecycle(const GameLifecycle&) = delete;
    GameLifecycle& operator=(const GameLifecycle&) = delete;

    // Registers as the root, then the saved game (restored) or a fresh one, and the
    // save-file version.
    void Load();
    // Binds every generator to its environment and replants the planted ones, for a
    // host without generator views.
    void BindWithoutViews();
    // Saves once and announces the game as loaded.
    void FinishStart();
    // The whole start-up of a host without a scene: loaded, bound, ready, running.
    void StartWithoutScene();

    void Update(float deltaTime);
    void EndOfFrameUpdate();

    // The platform's pause notification (true: to the background). Pausing saves the
    // game and the language choice, also on the ignored first notification.
    void Pause(bool pauseStatus);
    // The app closes: the game and the language choice are saved.
    void Quit();

    bool HasGame() const { return game != nullptr; }
    bool IsLoaded() const { return loaded; }
    Models::Game& Game() const { return *game; }

private:
    void SaveGameAndLanguage();

    SaveUse saveUse;
    std::unique_ptr<Models::Game> game;
    bool registered = false;
    bool loaded = false;
};

}  // namespace Tallgrass::Models
