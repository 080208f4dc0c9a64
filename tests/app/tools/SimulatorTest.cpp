/*
 * Runs the balance simulator on small fixture tables and checks its report, its CSV output and the
 * parsing of its options. Each run takes options from the fixture and a SimSettings, and returns
 * milestones, samples and sessions that the tests compare with figures worked out by hand. Two
 * time scales run through the casual checks: calendar seconds, which include absences, and time
 * played, which doesn't. The option tests go through ParseSimSettings, which yields either
 * settings or a message.
 */
#include "app/tools/Simulator.h"

#include <cmath>
#include <map>
#include <sstream>

#include "economy/EconomyFixture.h"
#include "economy/bonus/Bonus.h"

namespace {

using Tallgrass::App::Options;
using Tallgrass::App::SimPolicy;
using Tallgrass::App::SimSettings;

// Supplies the simulator with two fixture tables in place of the shipped ones, so the expected
// names, prices and incomes don't move when the game is rebalanced.
class SimulatorTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // The session brings its own clock and random source, as the program does; the
        // casual player's absences pass on that clock.
        Tallgrass::Servarium::Unregister<Tallgrass::IClock>(&clock);
        Tallgrass::Servarium::Unregister<Tallgrass::IRandom>(&random);
    }
    Options FixtureOptions() {
        Options options;
        options.command = "sim";
        // The data folder lies under the resource root, so successive runs within one test use the
        // same folder.
        options.dataDir = resources.Root() / "data";
        options.resources = resources.Root();
        options.clock = "2026-12-23T08:00:00";
        return options;
    }
    Tallgrass::Testing::TestResources resources{{{"GeneratorData.csv", Tallgrass::Testing::FixtureGeneratorData},
                                                 {"EnvironmentData.csv", Tallgrass::Testing::FixtureEnvironmentData}}};
};

TEST_F(SimulatorTest, TheGreedyPlayerPlantsLevelsUpAndUnlocks) {
    SimSettings settings;
    settings.hours = 0.5;
    std::ostringstream csv;
    const auto report = Tallgrass::App::RunSimulation(FixtureOptions(), settings, &csv);
    ASSERT_FALSE(report.milestones.empty());
    EXPECT_EQ(report.milestones[0].seconds, 0);
    EXPECT_EQ(report.milestones[0].event, "plant A (Home)");
    auto has = [&](const std::string& event) {
        for (const auto& milestone : report.milestones)
            if (milestone.event == event) return true;
        return false;
    };
    EXPECT_TRUE(has("level 2"));
    EXPECT_TRUE(has("unlock Far"));
    // Equal times are allowed, since several events can fall in the same second.
    for (std::size_t i = 1; i < report.milestones.size(); ++i)
        EXPECT_LE(report.milestones[i - 1].seconds, report.milestones[i].seconds);
    // A header, a row at every whole minute from 0 to 29 and one at the end.
    const std::string text = csv.str();
    // Newlines are counted, so the last row must end in one too: 32 in all for half an hour.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 30 + 1);
    EXPECT_EQ(text.substr(0, text.find('\n')), "seconds,hearts,incomePerSecond,level,plantedAnimals");
}

TEST_F(SimulatorTest, TheIdlePlayerPlantsTheFirstAnimalOnly) {
    SimSettings settings;
    settings.hours = 0.25;
    settings.policy = SimPolicy::Idle;
    const auto report = Tallgrass::App::RunSimulation(FixtureOptions(), settings, nullptr);
    // Planting is the single milestone: no level-up and no unlock may follow it.
    ASSERT_EQ(report.milestones.size(), 1u);
    EXPECT_EQ(report.planted, 1);
    EXPECT_EQ(report.level, 1);
    // One heart a second for 15 minutes, less the first animal's price.
    EXPECT_NEAR(report.hearts, 29 + 900, 20);
}

TEST_F(SimulatorTest, TapsAddIncomeAndBadOptionsAreRefused) {
    SimSettings settings;
    settings.hours = 0.05;
    settings.policy = SimPolicy::Idle;
    const double idle = Tallgrass::App::RunSimulation(FixtureOptions(), settings, nullptr).hearts;
    settings.tapsPerSecond = 5;
    const double tapping = Tallgrass::App::RunSimulation(FixtureOptions(), settings, nullptr).hearts;
    // Five taps a second for 0.05 hours, or 180 s, add 900 hearts. This holds only if the second
    // run starts afresh: hearts carried over from the first would push the difference past the
    // tolerance of 10.
    EXPECT_NEAR(tapping - idle, 5 * 180, 10);

    Options options = FixtureOptions();
    // "nan" is worth its own case: it can parse as a number, yet every ordering comparison with it
    // is false, so a check for "too small or too large" alone would let it pass.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"--hours", "-1"}, {"--hours", "x"}, {"--policy", "lazy"}, {"--taps-per-second", "nan"}}) {
        SCOPED_TRACE(name + " " + value);
        options.values = {{name, value}};
        EXPECT_TRUE(std::holds_alternative<std::string>(Tallgrass::App::ParseSimSettings(options)));
    }
    // The fraction is cut, not rounded: 62.7 s gives 1 minute and 2 seconds. Minutes and seconds
    // are padded to two digits, hours are not.
    EXPECT_EQ(Tallgrass::App::FormatSimTime(3 * 3600 + 62.7), "3:01:02");
}

TEST_F(SimulatorTest, TheCasualPlayerPlaysInSessionsAndIsPaidForEveryAbsence) {
    SimSettings settings;
    settings.policy = SimPolicy::Casual;
    settings.days = 1;
    settings.sessionMinutes = 2;
    settings.tapsPerSecond = 3;
    std::vector<double> paid;
    // Collected belongs to the class and not to one bonus, so a single subscription made before
    // the run records level-up bonuses and return payments alike, in the order they are paid.
    auto paying = Tallgrass::Models::Bonus::Bonus::Collected.Subscribe([&](double amount) { paid.push_back(amount); });
    const auto report = Tallgrass::App::RunSimulation(FixtureOptions(), settings, nullptr);

    // Four sessions spread over the waking day, the last ending at 12:02.
    ASSERT_EQ(report.sessions.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Starts lie four hours apart on the calendar (0, 14400, 28800, 43200), while the time
        // played before each grows by only 120 s.
        EXPECT_EQ(report.sessions[i].start, i * 4 * 3600.0);
        EXPECT_EQ(report.sessions[i].played, i * 120.0);
        EXPECT_EQ(report.sessions[i].length, 120);
        // Hearts from the start or from the absence: something to buy at once.
        EXPECT_EQ(report.sessions[i].firstAffordable, 0);
    }
    EXPECT_EQ(report.played, 480);
    // The last session starts at 43200 s and lasts 120 s, so the calendar stops at 43320 although
    // only 480 s were played.
    EXPECT_DOUBLE_EQ(report.elapsed, 12 * 3600 + 120);

    // Each level-up pays its bonus, and each of the three returns pays the absence at
    // the Vaccine's rate for the income on leaving (level 1: 1 + 8.5 % of it), plainly
    // or tripled.
    for (const auto& milestone : report.milestones) {
        if (milestone.event.rfind("level ", 0) != 0) continue;
        // The number follows the six characters of "level ".
        const double level = std::stod(milestone.event.substr(6));
        const auto bonus = std::find_if(paid.begin(), paid.end(), [&](double amount) {
            // For level 2 the logarithm of 1 is 0 and the bonus is 500; for level 3 it is about
            // 0.30103 * 2 * 2500 + 500 = 2005.
            return std::abs(amount - (std::log10(level - 1) * (level - 1) * 2500 + 500)) < 1e-6;
        });
        ASSERT_NE(bonus, paid.end()) << milestone.event;
        // Each level-up takes out just one payment, so two equal amounts need two level-ups. What
        // is left keeps its order and must be the payments for the returns.
        paid.erase(bonus);
    }
    // The first session follows no absence, so four sessions give three payments.
    ASSERT_EQ(paid.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Time played at the end of session i: 120, 240 and 360 s.
        const double left = report.sessions[i].played + report.sessions[i].length;
        // The first sample at the session's end, before the next session's purchases.
        const auto onLeaving = std::find_if(report.samples.begin(), report.samples.end(),
                                            [&](const auto& sample) { return sample.played >= left; });
        ASSERT_NE(onLeaving, report.samples.end());
        // An income of 100 would give floor(1 + 8.5) = 9 hearts a second.
        const double rate = std::floor(1 + 0.085f * onLeaving->incomePerSecond);
        // The player is away for the four hours less the session itself, 14280 s. Dividing by the
        // plain payment leaves the factor that was applied.
        const double times = paid[i] / ((4 * 3600 - 120) * rate);
        // Either factor passes, because the test doesn't fix which way a return is collected. The
        // tolerance triples with the factor, keeping the relative error the same.
        EXPECT_TRUE(std::abs(times - 1) < 1e-3 || std::abs(times - 3) < 3e-3) << "return " << i + 1 << ": " << times;
    }

    // The calendar runs on while away, the time played and the level stand still.
    for (const auto& milestone : report.milestones) {
        SCOPED_TRACE(milestone.event);
        // Truncation finds the session: a milestone after 130 s of play belongs to index 1, 10 s
        // into it, and its calendar time must be 14410.
        const auto session = static_cast<std::size_t>(milestone.played / 120);
        ASSERT_LT(session, 4u);
        EXPECT_NEAR(milestone.seconds - report.sessions[session].start, milestone.played - session * 120.0, 1e-6);
    }
    for (std::size_t i = 1; i < report.samples.size(); ++i) {
        // Equal time played means that no play lies between the two samples, as across an absence.
        if (report.samples[i].played != report.samples[i - 1].played) continue;
        EXPECT_EQ(report.samples[i].level, report.samples[i - 1].level) << "at " << report.samples[i].played;
    }
}

TEST_F(SimulatorTest, OptionsOutsideTheirRangesAreRefusedWithTheirName) {
    struct Case {
        std::map<std::string, std::string> values;
        std::vector<std::string> flags;
        // Text the message must contain. It can name something other than the option given:
        // --sessions-per-day without the casual policy must point to "--policy casual".
        std::string named;
    };
    // Several rows sit just past a limit, such as 1000.5 hours, 41 days or 17 sessions. The
    // session rows also choose the casual policy, so that they are refused for their range and not
    // for belonging to another policy.
    const std::vector<Case> refused = {
        {{{"--hours", "1e300"}}, {}, "--hours"},
        {{{"--hours", "1e15"}}, {}, "--hours"},
        {{{"--hours", "1000.5"}}, {}, "--hours"},
        {{{"--hours", "-0.1"}}, {}, "--hours"},
        {{{"--days", "41"}}, {}, "--days"},
        {{{"--days", "inf"}}, {}, "--days"},
        {{{"--taps-per-second", "1e9"}}, {}, "--taps-per-second"},
        {{{"--taps-per-second", "21"}}, {}, "--taps-per-second"},
        {{{"--policy", "casual"}, {"--sessions-per-day", "0"}}, {}, "--sessions-per-day"},
        {{{"--policy", "casual"}, {"--sessions-per-day", "17"}}, {}, "--sessions-per-day"},
        {{{"--policy", "casual"}, {"--sessions-per-day", "2.5"}}, {}, "--sessions-per-day"},
        {{{"--policy", "casual"}, {"--session-minutes", "0.5"}}, {}, "--session-minutes"},
        {{{"--policy", "casual"}, {"--session-minutes", "61"}}, {}, "--session-minutes"},
        {{{"--policy", "casual"}, {"--session-minutes", "1e999"}}, {}, "--session-minutes"},
        // Options that belong to another policy, or contradict each other.
        {{{"--sessions-per-day", "4"}}, {}, "--policy casual"},
        {{{"--hours", "2"}, {"--days", "1"}}, {}, "--hours or --days"},
        {{{"--policy", "idle"}}, {"--report"}, "--policy"},
        {{{"--plot", "x.svg"}}, {"--report"}, "--plot"},
        {{{"--policy", "tutorial"}, {"--hours", "1"}}, {}, "--hours"},
        {{{"--policy", "tutorial"}}, {"--from-save"}, "--from-save"},
    };
    Options options = FixtureOptions();
    for (const Case& c : refused) {
        options.values = c.values;
        options.flags = c.flags;
        // The map is sorted by name, so its last entry is the session option where --policy casual
        // stands beside it. Each row needs at least one value for rbegin to be valid.
        SCOPED_TRACE(c.values.rbegin()->first + " " + c.values.rbegin()->second);
        const auto parsed = Tallgrass::App::ParseSimSettings(options);
        // Must hold before std::get below, which throws if the variant carries settings.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_NE(std::get<std::string>(parsed).find(c.named), std::string::npos) << std::get<std::string>(parsed);
        // The command itself must turn the same refusal into exit code 2.
        EXPECT_EQ(Tallgrass::App::RunSimCommand(options), 2);
    }

    // The ends of the ranges are accepted; a span in the other unit is converted.
    options.flags.clear();
    // The flags had to be emptied first, since the last refused row left --from-save in them.
    options.values = {{"--hours", "1000"}, {"--taps-per-second", "20"}};
    EXPECT_EQ(std::get<SimSettings>(Tallgrass::App::ParseSimSettings(options)).hours, 1000);
    options.values = {
        {"--policy", "casual"}, {"--sessions-per-day", "16"}, {"--session-minutes", "60"}, {"--hours", "36"}};
    const auto casual = std::get<SimSettings>(Tallgrass::App::ParseSimSettings(options));
    EXPECT_EQ(casual.sessionsPerDay, 16);
    EXPECT_EQ(casual.sessionMinutes, 60);
    // The casual policy counts in days, so 36 hours become 1.5.
    EXPECT_EQ(casual.days, 1.5);
    // No tap rate was given, so the casual policy fills in its own.
    EXPECT_EQ(casual.tapsPerSecond, Tallgrass::App::SimCasualTapsPerSecond);
    options.values = {{"--days", "40"}};
    // Without the casual policy the span is kept in hours: 40 * 24 = 960.
    EXPECT_EQ(std::get<SimSettings>(Tallgrass::App::ParseSimSettings(options)).hours, 960);
}

}  // namespace
