// The spawners' countdowns: one fire per countdown, no overshoot carried into the next,
// a time drawn even for a type that has none.
#include "boosters/SideBoosterTimers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TallgrassTest.h"

namespace Tallgrass::Models::Boosters {
namespace {

// Hands out the times it is given, in turn.
struct ScriptedRandom final : IRandom {
    // Read with at(), so a draw the test didn't plan for throws instead of passing unseen.
    std::vector<float> times;
    // Doubles as the number of float draws made so far, which the last test checks.
    std::size_t next = 0;
    float Range(float, float) override { return times.at(next++); }
    int Range(int min, int) override { return min; }
};

class SideBoosterTimersTest : public Testing::TallgrassTest {
protected:
    // The base set-up comes first because the random source it registers is swapped here for the
    // scripted one, which gives each countdown a known length.
    void SetUp() override {
        TallgrassTest::SetUp();
        Servarium::Unregister<IRandom>(&random);
        Servarium::Register<IRandom>(&scripted);
        timers.Add("Van", 0);
        timers.Add("Ship", 1);
    }
    // Takes one step and returns the types that fired in it, in firing order; an empty result
    // means that none did.
    std::vector<std::string> Pass(float deltaTime) {
        std::vector<std::string> fired;
        timers.Pass(deltaTime, [&fired](const SideBoosterTimerData& record) { fired.push_back(record.SideBoosterType); });
        return fired;
    }

    ScriptedRandom scripted;
    SideBoosterTimers timers;
};

TEST_F(SideBoosterTimersTest, ACountdownThatOvershootsFiresOnceAndTheNextStartsFromItsNewTime) {
    scripted.times = {1.0f, 7.5f};
    ASSERT_TRUE(timers.Restart("Van", 5, 10));
    EXPECT_TRUE(Pass(0.7f).empty());
    EXPECT_EQ(Pass(0.6f), std::vector<std::string>{"Van"});  // reaches -0.3
    EXPECT_FALSE(timers.Find("Van")->IsActive);
    // A countdown that has fired stays off, however much time passes, until it is restarted.
    EXPECT_TRUE(Pass(5).empty());
    ASSERT_TRUE(timers.Restart("Van", 5, 10));
    EXPECT_FLOAT_EQ(timers.Find("Van")->Time, 7.5f);
    // 7.5 - 7.4 leaves about 0.1, which the next step uses up. Had the overshoot of 0.3 been
    // carried over, the countdown would have begun at 7.2 and fired here already.
    EXPECT_TRUE(Pass(7.4f).empty());
    EXPECT_EQ(Pass(0.1f), std::vector<std::string>{"Van"});
}

TEST_F(SideBoosterTimersTest, AFireThatRestartsItsOwnCountdownKeepsItRunning) {
    scripted.times = {0.5f, 3.0f};
    timers.Restart("Ship", 0, 1);
    // The step of 1 overshoots the 0.5 and fires, and the callback restarts the same record. The
    // record must be switched off before the callback runs; doing it afterwards would undo the
    // restart.
    timers.Pass(1, [this](const SideBoosterTimerData& record) { timers.Restart(record.SideBoosterType, 0, 5); });
    EXPECT_TRUE(timers.Find("Ship")->IsActive);
    EXPECT_FLOAT_EQ(timers.Find("Ship")->Time, 3.0f);
}

TEST_F(SideBoosterTimersTest, ATypeWithoutACountdownStillDrawsItsTimeAndGetsNothing) {
    scripted.times = {2.0f, 4.0f};
    // The time is drawn before the type is looked up, so a refused restart still uses up one value
    // and shifts the draws that follow.
    EXPECT_FALSE(timers.Restart("Tractor", 1, 5));
    EXPECT_EQ(scripted.next, 1u);
    EXPECT_FALSE(timers.RestartAt(0, "Tractor", 1, 5));
    EXPECT_EQ(scripted.next, 2u);
    // The refused RestartAt named position 0 but a type that was never added, and the van's
    // countdown was not started in its place.
    EXPECT_FALSE(timers.Find("Van")->IsActive);
    // A type can be added once; the second attempt is refused and leaves the two records as they
    // were.
    EXPECT_FALSE(timers.Add("Van", 2));
    EXPECT_EQ(timers.Records().size(), 2u);
}

}  // namespace
}  // namespace Tallgrass::Models::Boosters
