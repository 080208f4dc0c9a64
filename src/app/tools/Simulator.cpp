/*
 * Drives a game session frame by frame with a simulated player and reports how far that player
 * gets. A Run owns the session, the player and the report, and keeps two times: calendar time,
 * which includes absences, and frames of play, which do not. Play advances both, Leave moves the
 * calendar alone, and the event handlers set up at the start write milestones into the same report
 * as they happen. Finish adds the end state and moves the report out, so it is called last and
 * once. The command opens its output files first, runs, then prints the tables and draws the
 * chart.
 */
#include "app/tools/Simulator.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/GameSession.h"
#include "app/tools/SimBalance.h"
#include "app/tools/SimPlayer.h"
#include "app/tools/SimPlot.h"
#include "app/tools/TutorialBot.h"
#include "boosters/MainBoosterManager.h"
#include "core/Clock.h"
#include "game/Game.h"

namespace Tallgrass::App {
namespace {

using Models::Environment;
using Models::Game;
using Models::Generator;

constexpr float FrameTime = 1.0f / SimFramesPerSecond;
// 3600 frames. The LL keeps frame arithmetic in 64 bits.
constexpr long long FramesPerMinute = 60LL * SimFramesPerSecond;
// The curve's points for the chart, in seconds of play.
constexpr long long SampleFrames = 10LL * SimFramesPerSecond;

int PlantedCount(Game& game) {
    int count = 0;
    ForEachGenerator(game, [&](Environment&, Generator& generator) { count += generator.IsPlanted ? 1 : 0; });
    return count;
}

// The columns follow the header that Listen writes, so change both together. Seventeen significant
// digits bring a double back exactly, and nine do so for a float.
void WriteCsvRow(std::ostream& csv, double seconds, Game& game) {
    char line[160];
    std::snprintf(line, sizeof line, "%.0f,%.17g,%.9g,%d,%d\n", seconds, game.MainCurrency(),
                  static_cast<double>(game.MainCurrencyPerSecond()), game.LevelManager().Level(), PlantedCount(game));
    csv << line;
}

// A fresh game starts on a whole second unless --clock says when: absences are measured
// from save times kept to the second, and a fraction at the start would move what they
// pay from one run to the next.
Options WithWholeSecondStart(Options options, const SimSettings& settings) {
    // The options are a copy, so the caller's clock stays unset. A clock given by the caller and a
    // run from the save are left as they are.
    if (!options.clock && !settings.fromSave) options.clock = SystemClock().Now().TruncatedToSeconds().ToIsoString();
    return options;
}

// One run: the game, the player, and the clock of play and of the calendar.
class Run {
public:
    // Members are initialised in the order they are declared, so settings is ready when the
    // session's initialiser reads it. Start comes before Listen, so what happens while the session
    // starts is not recorded as a milestone.
    Run(const Options& options, const SimSettings& s, std::ostream* c)
        : settings(s),
          csv(c),
          // The simulator studies a game and never writes the player's save.
          session(WithWholeSecondStart(options, settings),
                  settings.fromSave ? Models::SaveUse::LoadOnly : Models::SaveUse::None) {
        session.Start();
        Game& game = session.Game();
        Listen(game);
        for (auto& environment : game.Environments()) report.areas.push_back(environment->Name());
        std::vector<std::string> animals;
        ForEachGenerator(game, [&](Environment& environment, Generator& generator) {
            animals.push_back(generator.Name() + " (" + environment.Name() + ")");
        });
        // With a single animal the first and the last are the same and the second stays empty.
        if (!animals.empty()) report.firstAnimal = animals.front();
        if (animals.size() > 1) report.secondAnimal = animals[1];
        if (!animals.empty()) report.lastAnimal = animals.back();
        // Built here because it takes the game and the offers of a session that has started.
        // Listen has already run, so whatever the player does is recorded.
        player.emplace(game, settings, *session.Offers());
    }

    // Play leaves frame at 0, so Now() is the end of the last stretch and playedFrames alone is
    // the whole time played. The closing CSV row may fall between whole minutes.
    SimReport Finish() {
        Game& game = session.Game();
        if (csv) WriteCsvRow(*csv, Now(), game);
        Sample();
        report.hearts = game.MainCurrency();
        report.incomePerSecond = game.MainCurrencyPerSecond();
        report.level = game.LevelManager().Level();
        report.planted = PlantedCount(game);
        for (const auto& booster : game.MainBoosters) report.boosterLevels.push_back(booster->Level());
        report.played = static_cast<double>(playedFrames) / SimFramesPerSecond;
        report.elapsed = Now();
        // Returning a member would copy it; the move leaves this run's report unusable afterwards.
        return std::move(report);
    }

    // The greedy and the idle player: one long session.
    void PlayWithoutLeaving() {
        // The default 24 hours make 24 * 3600 * 60 = 5,184,000 frames. Passing the count twice
        // lets the player tap to the end.
        const auto frames = static_cast<long long>(std::llround(settings.hours * 3600 * SimFramesPerSecond));
        Play(frames, frames, nullptr);
    }

    // The casual player: the day's sessions, each after an absence.
    void PlayInSessions() {
        // With 4 sessions a day the gap is 16 * 3600 / 4 = 14400 s, so sessions start at hours 0,
        // 4, 8 and 12 of each day.
        const double span = settings.days * 86400;
        const double gap = SimWakingHours * 3600 / settings.sessionsPerDay;
        const auto sessionFrames = static_cast<long long>(std::llround(settings.sessionMinutes * FramesPerMinute));
        // The way out is the return below, once a start reaches the span. That needs at least one
        // session a day.
        for (int day = 0;; ++day) {
            for (int k = 0; k < settings.sessionsPerDay; ++k) {
                const double start = day * 86400.0 + k * gap;
                if (start >= span) return;
                // Now() is still the end of the previous session here. With the defaults the
                // second session starts at 14400 s and the first ended at 600 s, an absence of
                // 13800 s.
                if (!report.sessions.empty()) Leave(start - Now());
                // Set outright, so that rounding in the sum made by Leave does not build up over
                // the days.
                sessionStart = start;
                // The calendar's end cuts a session short: with 0.005 days, or 432 s, a ten-minute
                // session gets 25920 frames instead of 36000.
                const long long frames =
                    std::min(sessionFrames, static_cast<long long>(std::llround((span - start) * SimFramesPerSecond)));
                report.sessions.push_back({start, static_cast<double>(playedFrames) / SimFramesPerSecond,
                                           static_cast<double>(frames) / SimFramesPerSecond, std::nullopt});
                // The pointer to the last session stays valid because nothing is added to the list
                // until Play returns. Taps stop after 3600 frames.
                Play(frames, std::min(frames, FramesPerMinute), &report.sessions.back());
                Sample();
            }
        }
    }

private:
    // Two seconds into the default second session, Now() is 14402 while Played() is 602.
    double Now() const { return sessionStart + static_cast<double>(frame) / SimFramesPerSecond; }
    double Played() const { return static_cast<double>(playedFrames + frame) / SimFramesPerSecond; }

    void Mark(std::string event) { report.milestones.push_back({Now(), std::move(event), Played()}); }

    void Listen(Game& game) {
        // The cast is unchecked and relies on each planted object being a Generator that has its
        // environment set.
        connections.emplace_back(Game::GeneratorPlanted.Subscribe([this](Models::GeneratorBase& planted, bool) {
            const auto& generator = static_cast<Generator&>(planted);
            Mark("plant " + generator.Name() + " (" + generator.Environment->Name() + ")");
        }));
        connections.emplace_back(Models::LevelManager::LeveledUp.Subscribe(
            [this](std::int32_t level) { Mark("level " + std::to_string(level)); }));
        for (auto& environment : game.Environments())
            connections.emplace_back(
                environment->Unlocked.Subscribe([this](Environment& unlocked) { Mark("unlock " + unlocked.Name()); }));
        // Written while the run is being set up, ahead of the first row from Play.
        if (csv) *csv << "seconds,hearts,incomePerSecond,level,plantedAnimals\n";
        connections.emplace_back(
            Models::Boosters::MainBooster::Upgraded.Subscribe([this](Models::Boosters::MainBooster& booster) {
                Mark(std::string(Models::Boosters::MainBoosterTypeName(booster.Type())) + " level " +
                     std::to_string(booster.Level()));
            }));
    }

    // `frames` frames of play, tapping in the first `tapFrames`; a session notes when
    // something could first be bought.
    void Play(long long frames, long long tapFrames, SimSession* visit) {
        Game& game = session.Game();
        for (frame = 0; frame < frames; ++frame) {
            // True at frame 0 as well, so a session that opens with something affordable notes 0
            // seconds.
            if (frame % SimFramesPerSecond == 0) {
                const bool couldBuy = player->EverySecond();
                if (visit && couldBuy && !visit->firstAffordable)
                    visit->firstAffordable = static_cast<double>(frame) / SimFramesPerSecond;
            }
            player->EveryFrame(frame < tapFrames ? settings.tapsPerSecond : 0);
            // Minutes and samples are counted over all play, not per session. After a 90-second
            // session the next row comes 30 seconds into the following one, at frame 7200.
            const long long total = playedFrames + frame;
            if (csv && total % FramesPerMinute == 0) WriteCsvRow(*csv, Now(), game);
            if (total % SampleFrames == 0) Sample();
            session.Frame(FrameTime);
        }
        // The finished stretch is folded into the totals. Now() reads both sessionStart and frame,
        // so frame is cleared last; clearing it earlier would lose the stretch from the calendar.
        playedFrames += frames;
        sessionStart = Now();
        frame = 0;
    }

    // The app closes for `seconds` and opens again, as a phone's would: the pause, the
    // time away, the return, which offers the while-away bonus and catches up the boosters.
    void Leave(double seconds) {
        session.Pause(true);
        // A pause saves the game, and the save's time is what the absence is measured
        // from; the simulator keeps no save, so it stamps the time a save would carry.
        session.Game().LastSavedDateTime = session.Clock().Now().TruncatedToSeconds();
        // Must follow the stamp above, or the absence would measure as nothing.
        session.Clock().Advance(seconds);
        // Moved before the return, so that milestones raised while the game resumes carry the time
        // of the return.
        sessionStart += seconds;
        session.Pause(false);
    }

    void Sample() {
        Game& game = session.Game();
        report.samples.push_back({Played(), game.LevelManager().Level(), game.MainCurrencyPerSecond()});
    }

    // A reference, so the caller's settings must outlive the run.
    const SimSettings& settings;
    std::ostream* csv;
    GameSession session;
    SimReport report;
    std::optional<SimPlayer> player;
    // Declared last and so destroyed first, while the report that the handlers write to through
    // this still exists.
    std::vector<ScopedConnection> connections;
    long long frame = 0;         // in the current stretch of play
    long long playedFrames = 0;  // before it
    double sessionStart = 0;     // calendar seconds at the start of the stretch
};

// Other policies than Casual and Greedy are titled Idle; the command returns before this point for
// Tutorial.
std::string PlotTitle(const SimSettings& settings) {
    char title[160];
    if (settings.policy == SimPolicy::Casual)
        std::snprintf(title, sizeof title, "Casual player: %d sessions of %g minutes a day for %g days",
                      settings.sessionsPerDay, settings.sessionMinutes, settings.days);
    else
        std::snprintf(title, sizeof title, "%s player: %g hours without leaving",
                      settings.policy == SimPolicy::Greedy ? "Greedy" : "Idle", settings.hours);
    return title;
}

// Output through cout and printf keeps its order because the two are synchronised by default.
void PrintRun(const SimReport& report, const SimSettings& settings) {
    if (settings.policy != SimPolicy::Casual) {
        std::cout << "time        milestone\n";
        for (const Milestone& milestone : report.milestones)
            std::printf("%-11s %s\n", FormatSimTime(milestone.seconds).c_str(), milestone.event.c_str());
        std::printf("after %s: level %d, %d animals planted, %.0f hearts, %.0f hearts per second\n",
                    FormatSimTime(settings.hours * 3600).c_str(), report.level, report.planted, report.hearts,
                    static_cast<double>(report.incomePerSecond));
    } else {
        std::cout << "time        day  played      milestone\n";
        for (const Milestone& milestone : report.milestones)
            std::printf("%-11s %-4d %-11s %s\n", FormatSimTime(milestone.seconds).c_str(), SimDay(milestone.seconds),
                        FormatSimTime(milestone.played).c_str(), milestone.event.c_str());
        std::printf("after %g days, %zu sessions, %s played: level %d, %d animals planted, %.0f hearts, %.0f hearts "
                    "per second\n",
                    settings.days, report.sessions.size(), FormatSimTime(report.played).c_str(), report.level,
                    report.planted, report.hearts, static_cast<double>(report.incomePerSecond));
    }
    // The names are tied to positions, so the line is left out unless there are exactly three
    // levels.
    if (report.boosterLevels.size() == 3)
        std::printf("boosters: Food level %d, Petting level %d, Vaccine level %d\n", report.boosterLevels[0],
                    report.boosterLevels[1], report.boosterLevels[2]);
    if (settings.policy != SimPolicy::Casual) return;
    std::cout << "\nmilestone                      day  played\n";
    for (const BalanceMilestone& row : BalanceMilestones(report)) {
        if (row.reached)
            std::printf("%-30s %-4d %s\n", row.label.c_str(), SimDay(row.reached->seconds),
                        FormatSimTime(row.reached->played).c_str());
        else
            std::printf("%-30s -\n", row.label.c_str());
    }
    // A session counts as empty if nothing was ever affordable or only from second 60 on; 59 is
    // still in time.
    int empty = 0;
    for (const SimSession& session : report.sessions)
        empty += session.firstAffordable && *session.firstAffordable < 60 ? 0 : 1;
    std::printf("sessions with nothing to buy in their first minute: %d of %zu\n", empty, report.sessions.size());
}

}  // namespace

// Fractions are dropped and hours do not wrap into days: 3661.9 gives 1:01:01 and 90000 gives
// 25:00:00.
std::string FormatSimTime(double seconds) {
    const long long total = static_cast<long long>(std::floor(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// Second 86399 is still day 1, and 86400 begins day 2.
int SimDay(double seconds) { return static_cast<int>(std::floor(seconds / 86400)) + 1; }

SimReport RunSimulation(const Options& options, const SimSettings& settings, std::ostream* csv) {
    Run run(options, settings, csv);
    if (settings.policy == SimPolicy::Casual)
        run.PlayInSessions();
    else
        run.PlayWithoutLeaving();
    return run.Finish();
}

int RunSimCommand(const Options& options) {
    auto parsed = ParseSimSettings(options);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "tallgrass sim: " << *error << '\n';
        return 2;
    }
    const SimSettings& settings = std::get<SimSettings>(parsed);
    // Both of these return before the files below are opened, so no existing file is emptied here
    // for them.
    if (settings.policy == SimPolicy::Tutorial) return RunTutorialBot(options);
    if (settings.report) return RunBalanceReport(options, settings);
    std::ofstream csvFile, plotFile;
    // "--csv -" (or a bare --csv) puts the samples alone on standard output, for a pipe.
    const bool csvToStdout = settings.csvPath == "-";
    // Opening before the run makes a bad path fail at once instead of after a long simulation.
    // Only the CSV treats "-" as standard output.
    for (auto [path, file] : {std::pair{&settings.csvPath, &csvFile}, {&settings.plotPath, &plotFile}}) {
        if (!*path || (file == &csvFile && csvToStdout)) continue;
        file->open(**path);
        if (!*file) {
            std::cerr << "tallgrass sim: cannot write " << **path << '\n';
            return 2;
        }
    }
    // Null when no CSV was asked for, which turns off the header and the rows.
    std::ostream* csv = csvToStdout ? &std::cout : settings.csvPath ? &csvFile : nullptr;
    const SimReport report = RunSimulation(options, settings, csv);
    if (!csvToStdout) PrintRun(report, settings);
    if (settings.plotPath) WriteSimPlot(plotFile, report, PlotTitle(settings));
    return 0;
}

}  // namespace Tallgrass::App
