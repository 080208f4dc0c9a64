// The tutorial's and the vehicles' state machine: which transition wins, when states
// are entered, left and ticked, and transitions shared by a state class.
#include "game/StateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Tallgrass::Helpers::StateMachine::IState;
using Tallgrass::Helpers::StateMachine::StateMachine;

// Writes what happens to it into a shared journal: "A+" entered, "A-" left, "A." ticked.
class Recorder : public IState {
public:
    Recorder(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}
    void Tick(float) override { journal.push_back(name + "."); }
    void OnEnter() override {
        journal.push_back(name + "+");
        if (onEnter) onEnter();
    }
    void OnExit() override { journal.push_back(name + "-"); }

    std::string name;
    std::vector<std::string>& journal;
    std::function<void()> onEnter;
};
class Walking final : public Recorder {
    using Recorder::Recorder;
};
class Waiting final : public Recorder {
    using Recorder::Recorder;
};
class Parked final : public Recorder {
    using Recorder::Recorder;
};

class StateMachineTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    StateMachine machine;
    Walking walkA{"walkA", journal};
    Walking walkB{"walkB", journal};
    Waiting wait{"wait", journal};
    Parked park{"park", journal};
};

TEST_F(StateMachineTest, SettingTheCurrentStateAgainNeitherLeavesNorEntersIt) {
    machine.SetState(wait);
    machine.SetState(wait);
    EXPECT_EQ(journal, (std::vector<std::string>{"wait+"}));
    machine.SetState(park);
    EXPECT_EQ(journal, (std::vector<std::string>{"wait+", "wait-", "park+"}));
}

TEST_F(StateMachineTest, ATickTakesTheFirstTrueTransitionAnyStateFirstAndTicksTheStateItLandsIn) {
    bool toPark = false;
    machine.AddTransition(wait, walkA, [] { return true; });
    machine.AddTransition(wait, park, [] { return true; });
    machine.AddAnyTransition(park, [&] { return toPark; });
    machine.SetState(wait);
    machine.Tick(0.1f);
    // Of two true transitions the first added wins; the new state ticks in the same call.
    EXPECT_EQ(journal, (std::vector<std::string>{"wait+", "wait-", "walkA+", "walkA."}));
    // A state class without transitions stays until a transition from any state holds.
    machine.Tick(0.1f);
    EXPECT_EQ(machine.CurrentState(), &walkA);
    toPark = true;
    machine.SetState(wait);
    journal.clear();
    machine.Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"wait-", "park+", "park."}));
}

TEST_F(StateMachineTest, TwoStatesOfOneClassShareTheirTransitions) {
    machine.AddTransition(walkA, wait, [] { return true; });
    machine.SetState(walkB);
    machine.Tick(0.1f);
    EXPECT_EQ(machine.CurrentState(), &wait);
}

TEST_F(StateMachineTest, AnOnEnterThatSwitchesAgainLeavesTheStateItEntered) {
    wait.onEnter = [&] { machine.SetState(park); };
    machine.AddTransition(walkA, wait, [] { return true; });
    machine.SetState(walkA);
    journal.clear();
    machine.Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"walkA-", "wait+", "wait-", "park+", "park."}));
}

}  // namespace
