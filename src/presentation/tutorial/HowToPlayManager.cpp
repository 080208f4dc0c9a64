/*
 * Runs the tutorial as a state machine whose steps are indexed by the saved HowToPlayState. Start
 * either removes the tutorial or builds the states, links them and resumes at the saved step. From
 * then on game events only update tapCount and isFirstGeneratorUpgradable, and the transition
 * conditions read these along with the game and the panels. RemoveTutorial ends everything once,
 * whether called from Start or from CompletedState.
 */
#include "presentation/tutorial/HowToPlayManager.h"

#include "core/Servarium.h"
#include "economy/GeneratorBase.h"
#include "game/Game.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/tutorial/BoosterPanelState.h"
#include "presentation/tutorial/CompletedState.h"
#include "presentation/tutorial/PlantState.h"
#include "presentation/tutorial/TapMoreState.h"
#include "presentation/tutorial/TapState.h"
#include "presentation/tutorial/UpgradeState.h"
#include "presentation/tutorial/WaitUpgradableState.h"

namespace Tallgrass::Presentation::Tutorial {

using Animations::AnimationsController;
using Models::HowToPlayState;

void HowToPlayManager::Start() {
    game = Servarium::RequestIfRegistered<Models::Game>();
    // On this early return no machine or states exist, which is why Update and OnDestroy test for
    // them.
    if (!game || !howToPlayActive || game->HowToPlayState == HowToPlayState::CompletedState) {
        RemoveTutorial();
        return;
    }
    stateMachine = std::make_unique<Helpers::StateMachine::StateMachine>();
    // The states come first because AddTransitions takes references to them, and both must be in
    // place before a state is set.
    CreateStates();
    AddTransitions();
    // A saved step outside the known ones cannot come from this game.
    const auto saved = static_cast<std::size_t>(game->HowToPlayState);
    // There are seven states, so a saved 7 or more, or a negative value made huge by the cast,
    // falls back to index 0, PlantState.
    stateMachine->SetState(*states.at(saved < states.size() ? saved : 0));
    clicked = Models::GeneratorBase::Clicked.Subscribe([this](Models::GeneratorBase&) { ++tapCount; });
    // The last report of any animal counts, also one made before its step began.
    upgradeStateChanged = Models::GeneratorBase::UpgradeStateChanged.Subscribe(
        [this](Models::GeneratorBase&, bool canUpgrade) { isFirstGeneratorUpgradable = canUpgrade; });
}

void HowToPlayManager::CreateStates() {
    // The order must match the numeric values of HowToPlayState, since StateOf uses them as
    // indexes; a new step belongs at the same position in both.
    states = {std::make_unique<PlantState>(*this),          std::make_unique<TapState>(*this),
              std::make_unique<TapMoreState>(*this),        std::make_unique<WaitUpgradableState>(*this),
              std::make_unique<UpgradeState>(*this),        std::make_unique<BoosterPanelState>(*this),
              std::make_unique<CompletedState>(*this)};
}

// The links form a single chain from planting to completion with no way back, so a step whose
// condition stays false holds the tutorial there.
void HowToPlayManager::AddTransitions() {
    auto& machine = *stateMachine;
    machine.AddTransition(StateOf(HowToPlayState::PlantState), StateOf(HowToPlayState::TapState),
                          [this] { return game->GeneratorCount() == 1; });
    machine.AddTransition(StateOf(HowToPlayState::TapState), StateOf(HowToPlayState::TapMoreState),
                          [this] { return tapCount > 0; });
    // Both tap steps read the same count: the first tap leaves TapState and the fifth leaves this
    // step, so four more taps are needed here.
    machine.AddTransition(StateOf(HowToPlayState::TapMoreState), StateOf(HowToPlayState::WaitUpgradableState),
                          [this] { return tapCount > 4; });
    machine.AddTransition(StateOf(HowToPlayState::WaitUpgradableState), StateOf(HowToPlayState::UpgradeState),
                          [this] { return isFirstGeneratorUpgradable; });
    // Without an upgrade panel assigned the condition stays false and the step does not end.
    machine.AddTransition(StateOf(HowToPlayState::UpgradeState), StateOf(HowToPlayState::BoosterState),
                          [this] { return upgradePanelCanvas && upgradePanelCanvas->ActiveInHierarchy(); });
    // The flag is set by BoosterPanelState when the press that dismisses its panel arrives.
    machine.AddTransition(StateOf(HowToPlayState::BoosterState), StateOf(HowToPlayState::CompletedState),
                          [this] { return IsBoosterStateEnded; });
}

Helpers::StateMachine::IState& HowToPlayManager::StateOf(HowToPlayState state) const {
    // Needs CreateStates to have run, as the entry is dereferenced unchecked; at() throws for an
    // index outside the array.
    return *states.at(static_cast<std::size_t>(state));
}

void HowToPlayManager::Update(float deltaTime) {
    // After RemoveTutorial the hands and the text have been given up for destruction, so the steps
    // that use them must not be ticked again.
    if (stateMachine && !removed) stateMachine->Tick(deltaTime);
}

void HowToPlayManager::PulseTapHand(float legTime) {
    if (imageTapHand)
        AnimationsController::PingPongScaleUI(*imageTapHand, 2, legTime, AnimationsController::Ease::Linear,
                                              AnimationsController::AnimationCancelType::DontCancel);
}

void HowToPlayManager::StopTapHand() {
    if (!imageTapHand) return;
    // Cancelling can leave the hand at a scale between 1 and 2, so the scale is reset, and only
    // afterwards, or the running animation could overwrite it.
    AnimationsController::CancelAnimation(*imageTapHand);
    imageTapHand->Object().GetTransform().localScale = {1, 1, 1};
}

void HowToPlayManager::ShowTapHint(bool hand, bool text) {
    if (imageTapHand) imageTapHand->Object().SetActive(hand);
    if (textTap) textTap->Object().SetActive(text);
}

void HowToPlayManager::RemoveTutorial() {
    if (removed) return;
    // Set before the teardown, so a further call returns at once instead of destroying the objects
    // twice.
    removed = true;
    clicked.Disconnect();
    upgradeStateChanged.Disconnect();
    for (Engine::RectTransform* hand : {imageTapHand, imageUpgradeHand}) {
        if (!hand) continue;
        // The animation is cancelled before its target is destroyed, so that it does not go on
        // scaling an object that is going away.
        AnimationsController::CancelAnimation(*hand);
        hand->Object().Destroy();
    }
    if (textTap) textTap->Object().Destroy();
    Object().Destroy();
}

void HowToPlayManager::OnDestroy() {
    // Repeated here for a manager destroyed without RemoveTutorial, as the lambdas capture this.
    clicked.Disconnect();
    upgradeStateChanged.Disconnect();
    // The entry is null when Start removed the tutorial before creating states. Otherwise the
    // button may still hold a listener that captures this state, which the manager owns, so it is
    // taken off before the state is freed. The cast relies on CreateStates putting a
    // BoosterPanelState at this index.
    if (states[static_cast<std::size_t>(HowToPlayState::BoosterState)])
        static_cast<BoosterPanelState&>(StateOf(HowToPlayState::BoosterState)).RemoveButtonAction();
}

}  // namespace Tallgrass::Presentation::Tutorial
