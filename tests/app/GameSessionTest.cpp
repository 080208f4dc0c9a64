/*
 * Runs whole game sessions on a temporary data folder and checks what survives a relaunch, a pause
 * or a damaged save. SetUp prepares the options and Launch builds and starts a session from them.
 * Every session within a test uses the same folder, so what one writes is what the next one finds.
 * The checks read the game, the files on disk, the static events and the recording log.
 */
#include "app/GameSession.h"
#include "game/Game.h"
#include "game/GameControllerBase.h"

#include <random>

#include "common/TallgrassTest.h"
#include "economy/Generator.h"
#include "persistence/Serializer.h"
#include "services/localization/L10n.h"

namespace {

namespace fs = std::filesystem;
using Tallgrass::App::GameSession;
using Tallgrass::App::Options;
using Tallgrass::Models::Game;
using Tallgrass::Models::Generator;
using Tallgrass::Services::Localization::L10n;
using Tallgrass::Services::Serializer::Serializer;

// The headless app in one data directory. The session brings its own clock and random
// source, as the program does; the recording log stays.
class GameSessionTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        Tallgrass::Servarium::Unregister<Tallgrass::IClock>(&clock);
        Tallgrass::Servarium::Unregister<Tallgrass::IRandom>(&random);
        // The random suffix keeps test processes that run side by side out of each other's
        // folders.
        options.dataDir = fs::temp_directory_path() / ("tallgrass-session-" + std::to_string(std::random_device{}()));
        // A fixed start time lets a test predict the time stamped on a save.
        options.clock = "2026-12-23T10:00:00";
        options.resources = fs::path(TALLGRASS_SOURCE_DIR) / "resources";
    }
    // The session goes first, while the base fixture is still up, and the folder last, when no
    // session is left to write into it.
    void TearDown() override {
        session.reset();
        TallgrassTest::TearDown();
        fs::remove_all(options.dataDir);
    }
    GameSession& Launch() {
        // The new session is constructed before the assignment destroys the old one, so a test
        // that launches twice must reset session in between, or two would briefly exist together.
        session = std::make_unique<GameSession>(options);
        session->Start();
        return *session;
    }
    static Generator& GeneratorAt(Game& game, std::size_t environment, std::size_t index) {
        // Both at() and the cast to a reference throw on a mismatch, so a wrong index or type
        // fails the test instead of reading stray memory.
        return dynamic_cast<Generator&>(*game.environments.at(environment)->generatorBases.at(index));
    }

    struct Snapshot {
        double hearts;
        std::vector<int> levels;
        std::vector<bool> planted;
        float incomePerSecond;
        int playerLevel;
        // Compares every member exactly, the floating-point ones too.
        bool operator==(const Snapshot&) const = default;
    };
    // Levels and planted flags are collected in the same order, environment by environment, so
    // index 0 in both is the generator that GeneratorAt(game, 0, 0) returns.
    static Snapshot Take(Game& game) {
        Snapshot s{game.MainCurrency(), {}, {}, game.MainCurrencyPerSecond(), game.LevelManager().Level()};
        for (auto& environment : game.environments) {
            for (auto& generator : environment->generatorBases) {
                s.levels.push_back(generator->Level());
                s.planted.push_back(dynamic_cast<Generator&>(*generator).IsPlanted);
            }
        }
        return s;
    }
    // These events are static and outlive a session, so a subscription left behind by an old game
    // shows up as a higher sum.
    static std::size_t Subscribers() {
        return Game::GameLoaded.SubscriberCount() + Game::MainCurrencyChanged.SubscriberCount() +
               Serializer::Serializing.SubscriberCount() + Serializer::Deserialized.SubscriberCount() +
               Tallgrass::Models::GeneratorBase::Clicked.SubscriberCount() + Tallgrass::Models::GameControllerBase::AppPaused.SubscriberCount();
    }

    Options options;
    std::unique_ptr<GameSession> session;
};

TEST_F(GameSessionTest, ARelaunchContinuesThePlayedGame) {
    GameSession& s = Launch();
    Game& game = s.Game();
    game.PlantGenerator(GeneratorAt(game, 0, 0), false);
    GeneratorAt(game, 0, 0).Upgrade(1);
    // 3600 frames of 1/60 second make one minute of play.
    for (int i = 0; i < 3600; ++i) s.Frame(1.0f / 60);
    const Snapshot before = Take(game);
    ASSERT_TRUE(before.planted[0]);
    ASSERT_EQ(before.levels[0], 2);

    s.Restart();
    // The relaunch pays the time since the last save (which keeps whole seconds) as a
    // silent while-away bonus: under a second at one heart per second.
    Snapshot after = Take(s.Game());
    EXPECT_NEAR(after.hearts, before.hearts, 1.0);
    // Hearts may differ by the bonus, so they are evened out here and the comparison below checks
    // all the other members exactly.
    after.hearts = before.hearts;
    EXPECT_EQ(after, before);
    EXPECT_EQ(s.Game().GeneratorCount(), 1);
    // The replanted animal produces again.
    for (int i = 0; i < 120; ++i) s.Frame(1.0f / 60);
    EXPECT_GT(s.Game().MainCurrency(), before.hearts);
}

TEST_F(GameSessionTest, ARelaunchLeavesNothingOfTheOldGameBehind) {
    GameSession& s = Launch();
    s.Game().PlantGenerator(GeneratorAt(s.Game(), 0, 0), false);
    s.Restart();
    // The baseline is taken after one relaunch, so both counts come from sessions that went
    // through Restart.
    const std::size_t afterFirstRelaunch = Subscribers();
    s.Restart();
    EXPECT_EQ(Subscribers(), afterFirstRelaunch);
    EXPECT_EQ(Tallgrass::Servarium::GetServicesCount<Game>(), 1);
    EXPECT_EQ(Tallgrass::Servarium::GetServicesCount<Tallgrass::Models::GameBase>(), 1);
    EXPECT_EQ(Tallgrass::Servarium::GetServicesCount<Tallgrass::Models::LevelManager>(), 1);
    EXPECT_EQ(Tallgrass::Servarium::GetServicesCount<Tallgrass::Persistence::PreferenceStore>(), 1);
}

TEST_F(GameSessionTest, ATamperedSaveStartsFreshAndIsKeptAside) {
    // Launch() is evaluated before the arguments, as C++17 guarantees for a member call, so
    // session is already set when the argument reads it.
    Launch().Game().PlantGenerator(GeneratorAt(session->Game(), 0, 0), false);
    session->Quit();
    session.reset();
    const fs::path file = options.dataDir / "GameData" / "gameData.json";
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Offset 12 skips the quoted name and the colon and lands on the "t" of true. The file keeps
    // its length, and one changed letter is enough to break the hash.
    text[text.find("\"IsPlanted\":true") + 12] = 'T';
    std::ofstream(file, std::ios::binary) << text;

    // Emptied so that the message found below can only come from the second launch.
    log.lines.clear();
    GameSession& s = Launch();
    EXPECT_TRUE(log.Contains("Serializer: Hashes do not match"));
    // 30 hearts and an unplanted first generator are the marks of a new game.
    EXPECT_EQ(s.Game().MainCurrency(), 30);
    EXPECT_FALSE(GeneratorAt(s.Game(), 0, 0).IsPlanted);
    std::size_t rejected = 0;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().rfind("gameData.rejected-", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The file kept aside must hold the altered bytes exactly as they were, not a repaired or
        // rewritten copy.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), text);
        ++rejected;
    }
    EXPECT_EQ(rejected, 1u);
}

TEST_F(GameSessionTest, TheLanguageChosenBeforeAPauseIsTheLanguageOfTheNextLaunch) {
    GameSession& s = Launch();
    L10n::SetLanguage("Español");
    s.Pause(true);
    EXPECT_TRUE(log.Contains("Serializer worked"));
    s.Restart();
    EXPECT_EQ(L10n::t().Language(), "Español");
    // Looks up a real text as well, since the language's name alone would not show that its
    // strings are in use.
    EXPECT_EQ(L10n::t()["level"], "Nivel");
}

TEST_F(GameSessionTest, TheFirstPauseNotificationIsIgnoredAndTheNextOnesAreAnnounced) {
    std::vector<bool> announced;
    // Subscribed before Launch, because a notification announced during Start would otherwise go
    // unseen.
    Tallgrass::Models::GameControllerBase::AppPaused.Subscribe([&](bool paused) { announced.push_back(paused); });
    // Start sends the platform's "running" notification itself; it is the ignored one.
    GameSession& s = Launch();
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(s.Game().IsFirstSessionEnded);
    s.Pause(true);
    EXPECT_TRUE(s.Game().IsFirstSessionEnded);
    s.Pause(false);
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

TEST_F(GameSessionTest, AStudyOfTheSaveNeverWritesIt) {
    Launch().Game().PlantGenerator(GeneratorAt(session->Game(), 0, 0), false);
    session->Quit();
    session.reset();
    const fs::path file = options.dataDir / "GameData" / "gameData.json";
    // Noted only after the first session is gone, so any later change must come from the study.
    const auto written = fs::last_write_time(file);
    const auto size = fs::file_size(options.dataDir / "preferences.json");

    session = std::make_unique<GameSession>(options, Tallgrass::Models::SaveUse::LoadOnly);
    session->Start();
    EXPECT_TRUE(GeneratorAt(session->Game(), 0, 0).IsPlanted);
    // Pausing and quitting are run on purpose, to show that neither touches the files under
    // LoadOnly.
    session->Pause(true);
    session->Quit();
    session.reset();
    EXPECT_EQ(fs::last_write_time(file), written);
    EXPECT_EQ(fs::file_size(options.dataDir / "preferences.json"), size);

    // The same folder with SaveUse::None: the save is still there but is not loaded, so the
    // generator is unplanted.
    session = std::make_unique<GameSession>(options, Tallgrass::Models::SaveUse::None);
    session->Start();
    EXPECT_FALSE(GeneratorAt(session->Game(), 0, 0).IsPlanted);
}

TEST_F(GameSessionTest, TheStartUpSaveComesBeforeGameLoaded) {
    bool savedBeforeLoaded = false;
    // The callback only records whether the file exists at that moment; checking after Launch
    // would also pass if the save came later than the event.
    Game::GameLoaded.Subscribe(
        [&] { savedBeforeLoaded = fs::exists(options.dataDir / "GameData" / "gameData.json"); });
    Launch();
    EXPECT_TRUE(savedBeforeLoaded);
    // Equals the clock option from SetUp, so the save carries the session's own time.
    EXPECT_EQ(session->Game().LastSavedDateTime, Tallgrass::LocalDateTime::FromCivil(2026, 12, 23, 10, 0, 0));
}

}  // namespace
