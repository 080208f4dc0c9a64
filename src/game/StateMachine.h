#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Tallgrass::Helpers::StateMachine {

// A state of a StateMachine, ticked while it is current.
class IState {
public:
    virtual ~IState() = default;
    virtual void Tick(float deltaTime) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

// The small machine behind the tutorial's steps and the vehicles' routes. Transitions
// are declared for a state's class, not for one state object, so two states of one
// class leave by the same roads. A tick takes the first transition whose condition
// holds (those from any state first), then ticks the state it lands in. The machine
// keeps pointers to its states and owns none of them.
class StateMachine {
public:
    class Transition {
    public:
        Transition(IState& to, std::function<bool()> condition) : To(to), Condition(std::move(condition)) {}

        IState& To;
        const std::function<bool()> Condition;
    };

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void AddTransition(IState& from, IState& to, std::function<bool()> predicate);
    void AddAnyTransition(IState& to, std::function<bool()> predicate);
    // Leaves the current state and enters `state`; the current state again does nothing.
    void SetState(IState& state);
    void Tick(float deltaTime);

    IState* CurrentState() const { return _currentState; }

private:
    static const std::vector<Transition> EmptyTransitions;

    void SetCurrentTransitions();
    const Transition* FindTransition() const;

    IState* _currentState = nullptr;
    std::unordered_map<std::type_index, std::vector<Transition>> _transitions;
    const std::vector<Transition>* _currentTransitions = &EmptyTransitions;
    std::vector<Transition> _anyTransitions;
};

}  // namespace Tallgrass::Helpers::StateMachine
