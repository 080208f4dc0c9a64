#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Tallgrass::Helpers::StateMachine {

// One state of a StateMachine: ticked every step while current.
class IState {
public:
    virtual ~IState() = default;
    virtual void Tick(float deltaTime) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

// A small state machine for the vehicles and the tutorial. Transitions belong to a
// state's class, not to one state object: two states of one class share them. Each
// tick switches to the first state whose condition holds (the transitions from any
// state first) and then ticks the state that is current. A state's OnEnter may switch
// again; the machine does not own its states.
class StateMachine {
public:
    class Transition {
    public:
        Transition(IState& to, std::function<bool()> condition) : To(&to), Condition(std::move(condition)) {}

        IState* const To;
        const std::function<bool()> Condition;
    };

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void AddTransition(IState& from, IState& to, std::function<bool()> predicate);
    void AddAnyTransition(IState& to, std::function<bool()> predicate);
    void SetState(IState& state);
    void Tick(float deltaTime);

    IState* CurrentState() const { return _currentState; }

private:
    static const std::vector<Transition> EmptyTransitions;

    const Transition* GetTransition() const;

    IState* _currentState = nullptr;
    std::unordered_map<std::type_index, std::vector<Transition>> _transitions;
    const std::vector<Transition>* _currentTransitions = &EmptyTransitions;
    std::vector<Transition> _anyTransitions;
};

}  // namespace Tallgrass::Helpers::StateMachine
