// The game saves at every pause and on quit, on the main thread, while the player
// waits for the app to go to the background: a save must stay well under a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>

#include "app/GameSession.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "persistence/Serializer.h"

namespace {

namespace fs = std::filesystem;
using Tallgrass::App::GameSession;

// A started game in a data folder of its own, with animals planted and upgraded in the
// first area, so the document has the size of a real one.
class SavedGame {
public:
    SavedGame() {
        options.command = "script";
        options.dataDir = fs::temp_directory_path() / "tallgrass-save-bench";
        std::error_code ignored;
        fs::remove_all(options.dataDir, ignored);
        options.clock = "2026-12-23T10:00:00";
        session = std::make_unique<GameSession>(options);
        session->Start();
        auto& game = session->Game();
        game.mainCurrency = 1e6;
        for (auto& generator : game.Environments().front()->generatorBases) {
            game.PlantGenerator(*generator, false);
            generator->Upgrade(10);
        }
    }
    ~SavedGame() {
        session.reset();
        std::error_code ignored;
        fs::remove_all(options.dataDir, ignored);
    }

    Tallgrass::App::Options options;
    std::unique_ptr<GameSession> session;
};

// The save file alone: document, digest, the file in place.
void BM_SaveGame(benchmark::State& state) {
    SavedGame saved;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tallgrass::Services::Serializer::Serializer::Serialize(saved.session->Game()));
    }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

// What going to the background costs: the game and the language choice.
void BM_PauseSave(benchmark::State& state) {
    SavedGame saved;
    for (auto _ : state) {
        saved.session->Pause(true);
        saved.session->Pause(false);
    }
}
BENCHMARK(BM_PauseSave)->Unit(benchmark::kMicrosecond);

}  // namespace
