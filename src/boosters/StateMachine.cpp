/*
 * Looks for a due transition on each tick before ticking, so a newly entered state gets its first
 * Tick in the same step.
 */
#include "boosters/StateMachine.h"

#include <typeinfo>

namespace Tallgrass::Helpers::StateMachine {

const std::vector<StateMachine::Transition> StateMachine::EmptyTransitions;

void StateMachine::AddTransition(IState& from, IState& to, std::function<bool()> predicate) {
    // Through a reference to a polymorphic type, typeid gives the object's actual class, not
    // IState.
    _transitions[std::type_index(typeid(from))].emplace_back(to, std::move(predicate));
}

void StateMachine::AddAnyTransition(IState& to, std::function<bool()> predicate) {
    _anyTransitions.emplace_back(to, std::move(predicate));
}

void StateMachine::SetState(IState& state) {
    // Setting the current state again runs neither OnExit nor OnEnter.
    if (&state == _currentState) return;
    if (_currentState) _currentState->OnExit();
    _currentState = &state;
    const auto found = _transitions.find(std::type_index(typeid(state)));
    // Chosen once on entry: the first transition added for a class while its state is current
    // counts only from the next entry.
    _currentTransitions = found != _transitions.end() ? &found->second : &EmptyTransitions;
    // Stored before entering: an OnEnter that switches again leaves this state at once.
    state.OnEnter();
}

const StateMachine::Transition* StateMachine::GetTransition() const {
    // Within each list the transition added first wins.
    for (const Transition& transition : _anyTransitions)
        if (transition.Condition()) return &transition;
    for (const Transition& transition : *_currentTransitions)
        if (transition.Condition()) return &transition;
    return nullptr;
}

void StateMachine::Tick(float deltaTime) {
    if (const Transition* transition = GetTransition()) SetState(*transition->To);
    if (_currentState) _currentState->Tick(deltaTime);
}

}  // namespace Tallgrass::Helpers::StateMachine
