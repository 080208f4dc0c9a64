#include "app/tools/Simulator.h"

#include <sstream>

#include "economy/EconomyFixture.h"

namespace {

using Tallgrass::App::Options;
using Tallgrass::App::SimPolicy;
using Tallgrass::App::SimSettings;

class SimulatorTest : public Tallgrass::Testing::TallgrassTest {
protected:
    Options FixtureOptions() {
        Options options;
        options.command = "sim";
        options.dataDir = resources.Root() / "data";
        options.resources = resources.Root();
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
    for (std::size_t i = 1; i < report.milestones.size(); ++i)
        EXPECT_LE(report.milestones[i - 1].seconds, report.milestones[i].seconds);
    // A header, a row at every whole minute from 0 to 29 and one at the end.
    const std::string text = csv.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 30 + 1);
    EXPECT_EQ(text.substr(0, text.find('\n')), "seconds,hearts,incomePerSecond,level,plantedAnimals");
}

TEST_F(SimulatorTest, TheIdlePlayerPlantsTheFirstAnimalOnly) {
    SimSettings settings;
    settings.hours = 0.25;
    settings.policy = SimPolicy::Idle;
    const auto report = Tallgrass::App::RunSimulation(FixtureOptions(), settings, nullptr);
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
    EXPECT_NEAR(tapping - idle, 5 * 180, 10);

    Options options = FixtureOptions();
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"--hours", "-1"}, {"--hours", "x"}, {"--policy", "lazy"}, {"--taps-per-second", "nan"}}) {
        SCOPED_TRACE(name + " " + value);
        options.values = {{name, value}};
        EXPECT_TRUE(std::holds_alternative<std::string>(Tallgrass::App::ParseSimSettings(options)));
    }
    EXPECT_EQ(Tallgrass::App::FormatSimTime(3 * 3600 + 62.7), "3:01:02");
}

}  // namespace
