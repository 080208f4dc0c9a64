// The game's life cycle as a scene runs it: what the window and a script share.
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "common/TallgrassTest.h"
#include "game/Game.h"
#include "game/GameControllerBase.h"
#include "persistence/Serializer.h"
#include "platform/app/Application.h"
#include "platform/scene/Component.h"
#include "presentation/SceneCatalog.h"

namespace {

namespace fs = std::filesystem;
using namespace Tallgrass;

// Runs the game as the program does, with a host that owns the game and a windowless application
// that runs the scene. The tests push SDL events, step frames and read the save from disk.
class GameDriverTest : public Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // The host brings its own random source and registers the clock it is handed.
        Servarium::Unregister<IClock>(&clock);
        Servarium::Unregister<IRandom>(&random);
        // The random suffix keeps runs apart, so no test starts from another one's save. TearDown
        // deletes the folder.
        options.dataDir = fs::temp_directory_path() / ("tallgrass-driver-" + std::to_string(std::random_device{}()));
        options.resources = fs::path(TALLGRASS_SOURCE_DIR) / "resources";
        host = std::make_unique<App::GameHost>(options, clock);
        app = Engine::Application::CreateHeadless({540, 960});
        // SDL's event queue belongs to the whole process, so events left over from start-up or an
        // earlier test would otherwise reach the first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The scene works with the host's lifecycle by pointer, so it goes first. The data folder
        // goes last, when nothing is left that could still write to it.
        app.reset();
        host.reset();
        TallgrassTest::TearDown();
        fs::remove_all(options.dataDir);
    }

    // Launches the game first, then hands the scene its lifecycle and the application's pause and
    // quit signals, which is how window events come to the game.
    Models::GameLifecycle& Open() {
        Models::GameLifecycle& lifecycle = host->Launch(Models::SaveUse::LoadAndSave);
        Presentation::OpenScene(*app, "game",
                                {.lifecycle = &lifecycle, .notifications = {&app->Paused, &app->QuitRequested}});
        return lifecycle;
    }
    // Events are polled before the update, so whatever a test pushes takes effect within its next
    // frame. The clock moves by the same step once the frame is done.
    void Frame() {
        app->PollEvents();
        app->UpdateScene(1.0f / 60.0f);
        clock.Advance(1.0f / 60.0f);
    }
    // Reads the file afresh at each call, so it tells what is on disk and not what the running
    // game holds. A missing file or key throws and fails the test.
    double SavedHearts() const {
        std::ifstream in(options.dataDir / "GameData" / "gameData.json");
        return nlohmann::json::parse(in).at("income").get<double>();
    }
    static void PushWindowEvent(Uint8 windowEvent) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        Engine::Application::PushEvent(event);
    }

    App::Options options;
    std::unique_ptr<App::GameHost> host;
    std::unique_ptr<Engine::Application> app;
};

// Pays a fixed amount at every update, to see when the model's frame runs.
struct Payer final : Models::IUpdatable, Models::IMainCurrencyIncreaser {
    std::vector<std::string>& order;
    explicit Payer(std::vector<std::string>& o) : order(o) {}
    bool shouldUpdate = true;
    bool ShouldUpdate() const override { return shouldUpdate; }
    void SetShouldUpdate(bool value) override { shouldUpdate = value; }
    void Update(float) override {
        order.push_back("model");
        // Hands itself to the game as the source of income; the amount is the 1 returned below.
        Servarium::Request<Models::GameBase>()->IncreaseMainCurrency(*this);
    }
    double IncreaseMainCurrency() override { return 1; }
};

// Notes the moment at which the scene's components are updated, in the same list the payer writes
// to.
class SceneProbe final : public Engine::Component {
public:
    explicit SceneProbe(std::vector<std::string>& o) : order(o) {}

protected:
    void Update(float) override { order.push_back("scene"); }

private:
    std::vector<std::string>& order;
};

TEST_F(GameDriverTest, TheGameLoadsWhenTheSceneWakesAndIsAnnouncedLoadedAndReadyAFrameLater) {
    int loaded = 0, ready = 0;
    // Both are subscribed before the game opens, so an announcement made too early would be
    // counted as well.
    ScopedConnection a = Models::GameBase::GameLoaded.Subscribe([&] { ++loaded; });
    ScopedConnection b = Models::GameBase::GameReady.Subscribe([&] { ++ready; });
    Models::GameLifecycle& lifecycle = Open();
    ASSERT_TRUE(lifecycle.HasGame());
    EXPECT_EQ(Servarium::Request<Models::GameControllerBase>(), &lifecycle);
    Frame();
    EXPECT_FALSE(lifecycle.IsLoaded());
    Frame();
    EXPECT_TRUE(lifecycle.IsLoaded());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(ready, 1);
    // The start-up save.
    EXPECT_TRUE(fs::exists(options.dataDir / "GameData" / "gameData.json"));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(ready, 1);
}

TEST_F(GameDriverTest, AFrameRunsTheModelThenTheSceneThenTheEndOfFrameNotification) {
    std::vector<std::string> order;
    Models::GameLifecycle& lifecycle = Open();
    app->GetScene().CreateObject("Probe").AddComponent<SceneProbe>(order);
    Frame();
    Frame();
    Payer payer(order);
    lifecycle.Game().AddUpdatable(&payer);
    ScopedConnection changed = Models::GameBase::MainCurrencyChanged.Subscribe([&](double) { order.push_back("end"); });
    // Drops what the probe noted while the game was loading; only the two frames that follow are
    // compared.
    order.clear();
    Frame();
    Frame();
    // The payer changes the balance in the model's step, yet the change is announced after the
    // scene has updated, once a frame.
    EXPECT_EQ(order, (std::vector<std::string>{"model", "scene", "end", "model", "scene", "end"}));
    // The payer is a local while the game lives until TearDown, so it has to be taken out before
    // it goes out of scope.
    lifecycle.Game().RemoveUpdatable(&payer);
}

TEST_F(GameDriverTest, ClosingTheWindowSavesTheGameAsItIsNow) {
    Models::GameLifecycle& lifecycle = Open();
    Frame();
    Frame();
    std::vector<std::string> order;
    Payer payer(order);
    lifecycle.Game().AddUpdatable(&payer);
    for (int i = 0; i < 10; ++i) Frame();
    lifecycle.Game().RemoveUpdatable(&payer);
    // The save still holds the 30 hearts from start-up, although ten frames have paid 1 each.
    EXPECT_EQ(SavedHearts(), 30);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Engine::Application::PushEvent(quit);
    Frame();
    EXPECT_TRUE(app->QuitWasRequested());
    // 30 + 10 = 40. The payer was removed before the closing frame, so that frame adds nothing of
    // its own.
    EXPECT_EQ(SavedHearts(), 40);
}

TEST_F(GameDriverTest, LosingTheWindowPausesTheGameWhichSavesAndAnnouncesItAfterTheFirstNotification) {
    std::vector<bool> announced;
    ScopedConnection c = Models::GameControllerBase::AppPaused.Subscribe([&](bool paused) { announced.push_back(paused); });
    Models::GameLifecycle& lifecycle = Open();
    Frame();
    Frame();
    // The engine's "the app runs" at the first frame was the ignored first notification.
    EXPECT_TRUE(announced.empty());
    lifecycle.Game().mainCurrency = 99;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    EXPECT_TRUE(lifecycle.Game().IsFirstSessionEnded);
    // The start-up save cannot contain 99, so the file was written again when the focus was lost
    // or regained.
    EXPECT_EQ(SavedHearts(), 99);
}

}  // namespace
