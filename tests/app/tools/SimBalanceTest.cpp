/*
 * Checks the milestone table that BalanceMilestones derives from a simulation report, first on a
 * report written by hand and then on runs over the shipped resources. The hand-written report
 * fixes labels, row order and which events count as reached. The fixture gives RunSimulation a
 * data folder of its own and a fixed starting time; the casual run then goes through
 * BalanceMilestones into a map by label, while the nonstop run is judged on its raw milestones.
 */
#include "app/tools/SimBalance.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/TallgrassTest.h"
#include "core/Servarium.h"

namespace {

using Tallgrass::App::BalanceMilestones;
using Tallgrass::App::Milestone;
using Tallgrass::App::SimDay;
using Tallgrass::App::SimPolicy;
using Tallgrass::App::SimReport;
using Tallgrass::App::SimSettings;

TEST(SimBalance, NamesTheTablesMilestonesAndTakesTheLaterBoosterForBoth) {
    SimReport report;
    report.areas = {"Home", "Barnyard", "Pond"};
    report.firstAnimal = "Dog (Home)";
    report.secondAnimal = "Cat (Home)";
    report.lastAnimal = "Rhino (Pond)";
    report.milestones = {{1, "plant Cat (Home)", 1},   {5, "level 2", 5},         {9, "unlock Pond", 9},
                         {20, "Petting level 50", 20}, {30, "Food level 50", 30}, {40, "plant Rhino (Pond)", 40}};
    const auto rows = BalanceMilestones(report);
    std::vector<std::string> labels;
    for (const auto& row : rows) labels.push_back(row.label);
    // Rows exist whether or not they were reached, and the names lose their area: "Dog (Home)"
    // becomes "Dog". Home gets no unlock row.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"first animal (Dog)", "second animal (Cat)", "level 2", "level 5", "level 10",
                                        "level 50", "level 100", "Barnyard unlocked", "Pond unlocked",
                                        "last animal (Rhino)", "Food and Petting at level 50"}));
    // The report has no planting event for the Dog, so its row stays without a milestone.
    EXPECT_FALSE(rows[0].reached);
    EXPECT_EQ(rows[2].reached->seconds, 5);
    EXPECT_FALSE(rows[3].reached);
    EXPECT_FALSE(rows[7].reached);
    EXPECT_EQ(rows[8].reached->seconds, 9);
    // Petting gets to 50 at second 20 and Food at 30; both are there only from 30 on, so Food's
    // event fills the row.
    EXPECT_EQ(rows[10].reached->event, "Food level 50");
}

// The shipped tables against the curve they are tuned for. A table change that breaks
// it fails here; `tallgrass sim --report` shows by how much.
class ShippedCurveTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // The session brings its own clock and random source, as the program does.
        Tallgrass::Servarium::Unregister<Tallgrass::IClock>(&clock);
        Tallgrass::Servarium::Unregister<Tallgrass::IRandom>(&random);
        // Process id and test name make the folder unique, so tests running side by side don't
        // share state.
        dataDir =
            std::filesystem::temp_directory_path() / ("tallgrass-curve-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        options.command = "sim";
        options.dataDir = dataDir;
        options.resources = std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources";
        options.clock = "2026-12-23T08:00:00";
    }
    void TearDown() override {
        // With an error code remove_all reports failure without throwing, so the base TearDown
        // still runs.
        std::error_code error;
        std::filesystem::remove_all(dataDir, error);
        TallgrassTest::TearDown();
    }

    std::filesystem::path dataDir;
    Tallgrass::App::Options options;
};

TEST_F(ShippedCurveTest, FourShortSessionsADayReachEveryAreaOnItsDay) {
    SimSettings settings;
    settings.policy = SimPolicy::Casual;
    settings.tapsPerSecond = Tallgrass::App::SimCasualTapsPerSecond;
    settings.days = 14;
    const SimReport report = Tallgrass::App::RunSimulation(options, settings, nullptr);
    // Four sessions a day for 14 days make 56.
    ASSERT_EQ(report.sessions.size(), 56u);
    const double firstSession = report.sessions[0].length;

    std::map<std::string, Milestone> reached;
    for (const auto& row : BalanceMilestones(report))
        if (row.reached) reached[row.label] = *row.reached;
    // Both lambdas use at(), which throws for a label that was not reached; the assertions below
    // must therefore precede the first call.
    auto played = [&](const std::string& label) { return reached.at(label).played; };
    auto day = [&](const std::string& label) { return SimDay(reached.at(label).seconds); };
    for (const char* label : {"level 2", "level 5", "Barnyard unlocked", "Pond unlocked", "Forest unlocked",
                              "Savanna unlocked", "last animal (Rhino)"})
        ASSERT_TRUE(reached.contains(label)) << label << " not reached in 14 days";

    EXPECT_LE(played("level 2"), 3 * 60);
    EXPECT_LT(played("level 5"), firstSession);
    EXPECT_LT(played("Barnyard unlocked"), firstSession);
    EXPECT_EQ(day("Pond unlocked"), 1);
    // The lower bounds count as much as the upper ones: tables that open an area too early fail
    // too.
    EXPECT_GE(day("Forest unlocked"), 2);
    EXPECT_LE(day("Forest unlocked"), 3);
    EXPECT_GE(day("Savanna unlocked"), 5);
    EXPECT_LE(day("Savanna unlocked"), 8);
    EXPECT_GE(day("last animal (Rhino)"), 12);
    // A return always finds something to spend the hearts on.
    for (const auto& session : report.sessions) {
        SCOPED_TRACE("session at " + Tallgrass::App::FormatSimTime(session.start));
        // The optional must hold a value before it is dereferenced below.
        ASSERT_TRUE(session.firstAffordable.has_value());
        EXPECT_LT(*session.firstAffordable, 60);
    }
}

TEST_F(ShippedCurveTest, APlayerWhoNeverLeavesNeedsHalfADayForTheSavanna) {
    SimSettings settings;
    settings.hours = 12;
    const SimReport report = Tallgrass::App::RunSimulation(options, settings, nullptr);
    // Without any milestones the loop below would pass without checking anything.
    ASSERT_FALSE(report.milestones.empty());
    for (const auto& milestone : report.milestones) EXPECT_NE(milestone.event, "unlock Savanna") << milestone.seconds;
}

}  // namespace
