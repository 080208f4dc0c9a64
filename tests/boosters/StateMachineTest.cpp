// The vehicles' and the tutorial's state machine: which transition wins, who ticks,
// and a state that switches again while it is being entered.
#include "boosters/StateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tallgrass::Helpers::StateMachine {
namespace {

// States that write what happens to them into one shared log.
class Recorded : public IState {
public:
    // The log is held by reference, so it must outlive the state; sharing one log is what makes
    // the order between different states visible.
    Recorded(std::string stateName, std::vector<std::string>& sharedLog) : name(std::move(stateName)), log(sharedLog) {}
    void Tick(float /*deltaTime*/) override { log.push_back(name + ".Tick"); }
    void OnEnter() override {
        log.push_back(name + ".OnEnter");
        if (onEnter) onEnter();
    }
    void OnExit() override { log.push_back(name + ".OnExit"); }

    // Optional, and called after the entry is logged, so whatever a switch made inside it writes
    // comes after this state's own OnEnter line.
    std::function<void()> onEnter;

private:
    std::string name;
    std::vector<std::string>& log;
};
// Transitions belong to a state's class, not to the single object, so each state that needs its
// own transitions needs its own class, even an empty one.
class Walk final : public Recorded {
    using Recorded::Recorded;
};
class Wait final : public Recorded {
    using Recorded::Recorded;
};
class Stop final : public Recorded {
    using Recorded::Recorded;
};

class StateMachineTest : public ::testing::Test {
protected:
    // Declared before the states, which take a reference to it when they are built.
    std::vector<std::string> log;
    StateMachine machine;
    Walk walk{"walk", log};
    Wait wait{"wait", log};
    Stop stop{"stop", log};
};

TEST_F(StateMachineTest, SettingTheCurrentStateAgainNeitherLeavesNorEntersIt) {
    machine.SetState(walk);
    machine.SetState(walk);
    EXPECT_EQ(log, (std::vector<std::string>{"walk.OnEnter"}));
}

TEST_F(StateMachineTest, AfterASwitchTheNewStateTicksInTheSameStepAndTheOldOneDoesNot) {
    machine.AddTransition(walk, wait, [] { return true; });
    machine.SetState(walk);
    // Drops the entry into walk, so the log shows just what one Tick does.
    log.clear();
    machine.Tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"walk.OnExit", "wait.OnEnter", "wait.Tick"}));
}

// In both cases stop has two true transitions of its own, to wait and then to walk. The transition
// from any state leads to walk, so its win can't be mistaken for that of the first own one, which
// leads to wait.
TEST_F(StateMachineTest, TheFirstTrueTransitionWinsAndTransitionsFromAnyStateComeFirst) {
    struct Case {
        const char* what;
        bool any;
        IState* expected;
    };
    const Case cases[] = {{"of its own transitions, the one added first", false, &wait},
                          {"a transition from any state over its own", true, &walk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new machine for each case, since a transition from any state would otherwise stay for
        // the cases after it.
        StateMachine fresh;
        fresh.AddTransition(stop, wait, [] { return true; });
        fresh.AddTransition(stop, walk, [] { return true; });
        if (c.any) fresh.AddAnyTransition(walk, [] { return true; });
        fresh.SetState(stop);
        fresh.Tick(0.1f);
        EXPECT_EQ(fresh.CurrentState(), c.expected);
    }
}

TEST_F(StateMachineTest, AStateWithoutTransitionsStaysUntilATransitionFromAnyStateFires) {
    bool anyway = false;
    // Always true but tied to walk, so it must not move the machine while wait is current.
    machine.AddTransition(walk, stop, [] { return true; });
    machine.AddAnyTransition(walk, [&anyway] { return anyway; });
    machine.SetState(wait);
    for (int i = 0; i < 3; ++i) machine.Tick(0.1f);
    EXPECT_EQ(machine.CurrentState(), &wait);
    anyway = true;
    machine.Tick(0.1f);
    // One step takes one transition: the machine has just reached walk, and walk's own transition
    // to stop, though true, isn't followed in the same Tick.
    EXPECT_EQ(machine.CurrentState(), &walk);
}

TEST_F(StateMachineTest, TwoStatesOfOneClassShareTheirTransitions) {
    Walk otherWalk{"otherWalk", log};
    bool go = false;
    // Registered with walk, yet it must also move otherWalk, which is of the same class. The first
    // Tick, with go still false, shows that the condition is asked for otherWalk too.
    machine.AddTransition(walk, stop, [&go] { return go; });
    machine.SetState(otherWalk);
    machine.Tick(0.1f);
    EXPECT_EQ(machine.CurrentState(), &otherWalk);
    go = true;
    machine.Tick(0.1f);
    EXPECT_EQ(machine.CurrentState(), &stop);
}

TEST_F(StateMachineTest, AStateThatSwitchesWhileItIsEnteredIsLeftAtOnceAndTheNextOneTicks) {
    // The vehicles' end of a trip: entering "stop" sends the machine back to "walk".
    stop.onEnter = [this] { machine.SetState(walk); };
    bool atTheEnd = true;
    // True the first time it is asked and false from then on, so the machine isn't sent to stop
    // again once it is back in walk.
    machine.AddTransition(walk, stop, [&atTheEnd] { return std::exchange(atTheEnd, false); });
    machine.SetState(walk);
    machine.Tick(0.1f);
    // The inner switch finishes before the outer one returns, so the tick goes to walk, the state
    // current by then, and stop never ticks.
    EXPECT_EQ(log, (std::vector<std::string>{"walk.OnEnter", "walk.OnExit", "stop.OnEnter", "stop.OnExit",
                                             "walk.OnEnter", "walk.Tick"}));
    EXPECT_EQ(machine.CurrentState(), &walk);
}

}  // namespace
}  // namespace Tallgrass::Helpers::StateMachine
