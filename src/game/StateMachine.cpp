/*
 * Picks and performs state changes: AddTransition files conditions by class, SetState points the
 * machine at the list for the new state's class, and Tick tests the conditions before ticking
 * whichever state is then current.
 */
#include "game/StateMachine.h"

#include <typeinfo>

namespace Tallgrass::Helpers::StateMachine {

const std::vector<StateMachine::Transition> StateMachine::EmptyTransitions;

void StateMachine::AddTransition(IState& from, IState& to, std::function<bool()> predicate) {
    // typeid on a polymorphic reference gives the object's concrete class, so the key is never
    // IState itself.
    _transitions[std::type_index(typeid(from))].emplace_back(to, std::move(predicate));
}

void StateMachine::AddAnyTransition(IState& to, std::function<bool()> predicate) {
    _anyTransitions.emplace_back(to, std::move(predicate));
}

void StateMachine::SetState(IState& state) {
    if (&state == _currentState) return;
    if (_currentState) _currentState->OnExit();
    // Current before it is entered, so an OnEnter that switches again leaves it properly.
    _currentState = &state;
    SetCurrentTransitions();
    state.OnEnter();
}

void StateMachine::SetCurrentTransitions() {
    const auto found = _transitions.find(std::type_index(typeid(*_currentState)));
    // The pointer stays valid while other classes are added, because an unordered_map does not
    // move its elements when it rehashes.
    _currentTransitions = found != _transitions.end() ? &found->second : &EmptyTransitions;
}

const StateMachine::Transition* StateMachine::FindTransition() const {
    for (const Transition& transition : _anyTransitions)
        if (transition.Condition()) return &transition;
    for (const Transition& transition : *_currentTransitions)
        if (transition.Condition()) return &transition;
    return nullptr;
}

void StateMachine::Tick(float deltaTime) {
    // Works without a current state too: the list is then empty, and a transition from any state
    // can start the machine.
    if (const Transition* transition = FindTransition()) SetState(transition->To);
    if (_currentState) _currentState->Tick(deltaTime);
}

}  // namespace Tallgrass::Helpers::StateMachine
