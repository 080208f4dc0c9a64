#pragma once

#include <array>
#include <memory>

#include "core/Event.h"
#include "game/HowToPlayState.h"
#include "boosters/StateMachine.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Models {
class Game;
}

namespace Tallgrass::Engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Tutorial {

// Walks a new player through the game in seven steps, one state of a small state
// machine each: plant the first animal, tap it, tap it more, wait until an upgrade is
// affordable, open the upgrade panel, open the booster drawer and read what boosters
// do. A step shows its hint and moves on by itself once the player has done what it
// asks; none of the hints takes a touch. The step reached is saved with the game, so
// the tutorial resumes there and, once completed, is gone for good.
class HowToPlayManager final : public Engine::Component {
public:
    Engine::Button* boosterPanelButton = nullptr;
    Engine::Text* textTap = nullptr;
    Engine::RectTransform* imageTapHand = nullptr;
    Engine::RectTransform* imageUpgradeHand = nullptr;
    Engine::SceneObject* howToPlayBoosterPanel = nullptr;
    // The upgrade panel's part that is active while the panel is open.
    Engine::SceneObject* upgradePanelCanvas = nullptr;
    bool howToPlayActive = true;

    // Set by the booster step once the player has read the explanation.
    bool IsBoosterStateEnded = false;

    Models::Game& Game() const { return *game; }

    // The tap hand's pulse: twice its size and back, `legTime` seconds each way.
    void PulseTapHand(float legTime);
    // Stops the pulse where it is and gives the hand its own size back.
    void StopTapHand();
    // Shows or hides the tap hand and the hint text.
    void ShowTapHint(bool hand, bool text);
    // Destroys the manager and the hints; the booster overlay stays, fading out.
    void RemoveTutorial();

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void CreateStates();
    void AddTransitions();
    Helpers::StateMachine::IState& StateOf(Models::HowToPlayState state) const;

    Models::Game* game = nullptr;
    std::unique_ptr<Helpers::StateMachine::StateMachine> stateMachine;
    // In the order of HowToPlayState.
    std::array<std::unique_ptr<Helpers::StateMachine::IState>, 7> states;
    int tapCount = 0;
    bool isFirstGeneratorUpgradable = false;
    bool removed = false;
    ScopedConnection clicked;
    ScopedConnection upgradeStateChanged;
};

}  // namespace Tallgrass::Presentation::Tutorial
