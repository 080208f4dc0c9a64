#include "app/tools/TutorialBot.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/EngineOptions.h"
#include "app/GameSession.h"
#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptRunner.h"
#include "app/tools/TutorialScreen.h"
#include "core/DateTime.h"

namespace Tallgrass::App {
namespace {

// A look and a touch about three times a second, a person's pace.
constexpr int LookFrames = 20;
// Between looks the step is read this often, so each step's time is close to the frame.
constexpr int StepFrames = 4;
constexpr int MaxStartFrames = 600;
// An explanation is read before it is tapped away.
constexpr double ReadingSeconds = 1.5;
// A new drawer is looked into for a while, then shut, and opened again later.
constexpr double DrawerGlanceSeconds = 2;
constexpr double DrawerAgainSeconds = 10;
constexpr double DefaultMaxSeconds = 900;
constexpr const char* CompletedStep = "CompletedState";

using Engine::Vector2;

class TutorialPlayer {
public:
    explicit TutorialPlayer(const Options& options)
        : session(options, Models::SaveUse::LoadAndSave, GameSession::View::Scene),
          context(session, table, output),
          window(WindowSizeOption(options)) {
        RegisterAllCommands(table);
        session.Start();
        start = session.Clock().Now();
    }

    TutorialRun Play(double maxSeconds) {
        for (int i = 0; i < MaxStartFrames && !State().value("gameReady", false); ++i) Command("frames 1");
        ReadStep();
        while (!run.completed && Played() < maxSeconds) {
            Act(TutorialScreen(Command("ui").at(0), window));
            ReadStep();
            for (int frames = 0; frames < LookFrames && !run.completed; frames += StepFrames) {
                Command("frames " + std::to_string(StepFrames));
                ReadStep();
            }
        }
        run.played = Played();
        // The end of a run closes the app, which saves like a quit.
        session.Quit();
        return run;
    }

private:
    // One line of the script language; what it printed, a JSON value a line.
    std::vector<nlohmann::json> Command(const std::string& line) {
        output.str("");
        output.clear();
        RunScriptLine(context, line);
        std::vector<nlohmann::json> printed;
        std::istringstream lines(output.str());
        for (std::string text; std::getline(lines, text);) printed.push_back(nlohmann::json::parse(text));
        return printed;
    }

    nlohmann::json State() { return Command("state").at(0); }

    double Played() { return TotalSeconds(session.Clock().Now() - start); }

    void ReadStep() {
        const std::string step = State().value("howToPlayState", "");
        if (run.steps.empty() || run.steps.back().name != step) run.steps.push_back({step, Played()});
        run.completed = step == CompletedStep;
    }

    // What a player's finger does next, from what the screen shows.
    void Act(const TutorialScreen& screen) {
        if (const auto* overlay = screen.Find("howToPlayBoosterPanel")) return ReadAndTapAway(*overlay);
        overlaySeenAt.reset();
        if (screen.Find("Dim/dimPanel")) return HandlePanel(screen);
        // The hints first: a new player does what they show.
        if (const auto* hand = screen.Find("imageTapHand")) return Tap(TutorialScreen::Fingertip(*hand, true));
        if (const auto* hand = screen.Find("imageUpgradeHand")) {
            if (const auto* button = screen.ButtonUnder(*hand)) return Click(button->path);
            return Tap(TutorialScreen::Fingertip(*hand, false));
        }
        // Then what the game points at by itself.
        if (const auto* levelUp = screen.Button("levelUpButton")) return Click(levelUp->path);
        if (const auto pens = screen.PensWith("Arrow"); !pens.empty()) return Click(pens.front());
        if (screen.Find("btnUpgradePanel/imgNofity"))
            if (const auto* upgrades = screen.Button("btnUpgradePanel")) return Click(upgrades->path);
        if (LookIntoDrawer(screen)) return;
        // Otherwise it taps its animal, as a new player does.
        if (const auto pens = screen.PensWith("Animal1"); !pens.empty()) Click(pens.front());
    }

    void ReadAndTapAway(const TutorialElement& overlay) {
        if (!overlaySeenAt) overlaySeenAt = Played();
        if (Played() - *overlaySeenAt >= ReadingSeconds) Tap(overlay.rect.Center());
    }

    void HandlePanel(const TutorialScreen& screen) {
        if (const auto* plant = screen.Button("btnPlant")) return Click(plant->path);
        if (const auto* collect = screen.Button("collectButton")) return Click(collect->path);
        // The drawer's rows have upgrade buttons too, under the shade of the panel.
        if (const auto* upgrade = screen.Button("btnUpgrade", "Panels/UpgradePanel/")) return Click(upgrade->path);
        if (const auto* close = screen.Button("btnClose", "Panels/")) return Click(close->path);
        Command("key back");
    }

    // The drawer's button is new to the player: it opens it, looks, shuts it, and
    // comes back to it now and then.
    bool LookIntoDrawer(const TutorialScreen& screen) {
        const auto* button = screen.Button("openCloseBoosterPanelButton");
        if (!button) return false;
        const bool open = screen.Find("boostersContainerGO") != nullptr;
        if (open) {
            if (Played() - drawerOpenedAt >= DrawerGlanceSeconds) Click(button->path);
            return true;
        }
        if (drawerOpenedAt >= 0 && Played() - drawerOpenedAt < DrawerAgainSeconds) return false;
        drawerOpenedAt = Played();
        Click(button->path);
        return true;
    }

    // The screen may have moved on since the look (a panel faded away): a click that
    // finds nothing is a missed touch, and the next look decides again.
    void Click(const std::string& path) {
        try {
            Command("click " + path);
        } catch (const ScriptError&) {
        }
    }

    void Tap(Vector2 point) {
        char line[64];
        std::snprintf(line, sizeof line, "tap %.1f %.1f", static_cast<double>(point.x), static_cast<double>(point.y));
        Command(line);
    }

    CommandTable table;
    std::ostringstream output;
    GameSession session;
    ScriptContext context;
    Vector2 window;
    LocalDateTime start;
    TutorialRun run;
    std::optional<double> overlaySeenAt;
    double drawerOpenedAt = -1;
};

// The player's own game is never the bot's: without --data-dir it plays in a fresh
// folder that goes when it ends.
class ScratchFolder {
public:
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() / ("tallgrass-tutorial-" + std::to_string(std::random_device{}()))) {}
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path path;
};

void PrintRun(const TutorialRun& run, double maxSeconds) {
    std::printf("%-22s %8s %12s\n", "step", "took", "reached at");
    for (std::size_t i = 0; i < run.steps.size(); ++i) {
        const auto& step = run.steps[i];
        char took[32] = "";
        if (i + 1 < run.steps.size())
            std::snprintf(took, sizeof took, "%.1f s", run.steps[i + 1].reachedAt - step.reachedAt);
        else if (!run.completed)
            std::snprintf(took, sizeof took, "%s", "waiting");
        std::printf("%-22s %8s %10.1f s\n", step.name.c_str(), took, step.reachedAt);
    }
    if (run.completed)
        std::printf("the tutorial completed after %.1f s of play\n", run.played);
    else
        std::printf("the tutorial did not complete in %.0f s of play\n", maxSeconds);
}

}  // namespace

TutorialRun PlayTutorial(const Options& options, double maxSeconds) {
    TutorialPlayer player(options);
    return player.Play(maxSeconds);
}

int RunTutorialBot(const Options& options) {
    std::optional<ScratchFolder> scratch;
    Options run = options;
    if (IsPlayersDataFolder(options.dataDir)) run.dataDir = scratch.emplace().path;
    TutorialRun result;
    try {
        result = PlayTutorial(run, DefaultMaxSeconds);
    } catch (const std::invalid_argument& error) {
        std::cerr << "tallgrass sim: " << error.what() << '\n';
        return 2;
    }
    PrintRun(result, DefaultMaxSeconds);
    return result.completed ? 0 : 1;
}

}  // namespace Tallgrass::App
