/*
 * Writes the two currencies into the HUD and manages the dim layer with the panel that stands on
 * it. The counters are filled once in Start and then follow the currency events. Panels enter the
 * stack through AttachDimPanel and leave it through DetachDimPanel or when another panel replaces
 * them. The back key goes to the open panel in Update, or to whoever calls TakeBackKey when none
 * is open.
 */
#include "presentation/hud/UIController.h"

#include <string>

#include "core/Extensions.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "game/GameBase.h"
#include "platform/input/TouchManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Text.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/farm/GameController.h"
#include "presentation/hud/IUIPanel.h"

namespace Tallgrass::Presentation::Hud {

using Animations::AnimationsController;
using Models::Animations::AnimationCancelType;

void UIController::Awake() {
    Servarium::Register<UIController>(this);
    registered = true;
}

void UIController::OnDestroy() {
    heartsChanged.Disconnect();
    gemsChanged.Disconnect();
    numbersChanged.Disconnect();
    if (registered) Servarium::Unregister<UIController>(this);
    registered = false;
}

void UIController::Start() {
    gameBase = Servarium::RequestIfRegistered<Models::GameBase>();
    touches = Servarium::RequestIfRegistered<Engine::TouchManager>();
    panelStack.clear();
    if (gameBase) {
        ShowHearts(gameBase->MainCurrency());
        if (secCurrencyText) secCurrencyText->text = std::to_string(gameBase->SecCurrency());
    }
    heartsChanged = Models::GameBase::MainCurrencyChanged.Subscribe([this](double hearts) { ShowHearts(hearts); });
    // The way numbers are written can change without the amount changing. The gems are plain
    // integers and need no such refresh.
    numbersChanged = Helpers::NumberDisplay::Changed.Subscribe([this] {
        if (gameBase) ShowHearts(gameBase->MainCurrency());
    });
    gemsChanged = Models::GameBase::SecCurrencyChanged.Subscribe([this](std::int64_t gems) {
        if (secCurrencyText) secCurrencyText->text = std::to_string(gems);
    });
    // The container is optional, and so is the farm's controller; the pool is seeded only when
    // both are there.
    if (auto* root = Servarium::RequestIfRegistered<Farm::GameController>(); root && produceInfoContainer)
        root->ProduceInfoPool().Seed(*produceInfoContainer);
}

void UIController::Update(float /*deltaTime*/) {
    if (!touches || !touches->BackKeyWentDown() || panelStack.empty()) return;
    // One press closes one panel: the shop beneath a confirmation stays open.
    touches->ConsumeBackKey();
    // This does not pop the stack itself; the entry stays until the panel calls DetachDimPanel.
    ClosePanelOf(*panelStack.back());
}

// For uses of the back key outside panels. It requires an empty stack where Update requires a
// filled one, so the two don't compete, and consuming the key means one press serves one caller.
bool UIController::TakeBackKey() {
    if (!touches || !touches->BackKeyWentDown() || !panelStack.empty()) return false;
    touches->ConsumeBackKey();
    return true;
}

void UIController::ShowHearts(double hearts) {
    if (currHeartText) currHeartText->text = Helpers::Extensions::FormatCurrency(hearts);
}

void UIController::ClosePanelOf(Engine::SceneObject& panel) {
    // Closes through the first component that implements IUIPanel and returns at once, as closing
    // may change the list being walked. An object without such a component is left as it is.
    for (const auto& component : panel.Components())
        if (auto* ui = dynamic_cast<IUIPanel*>(component.get())) {
            ui->ClosePanel();
            return;
        }
}

void UIController::AttachDimPanel(Engine::SceneObject& panel) {
    if (!panelStack.empty()) {
        // Attaching the panel that is already on top changes nothing and doesn't restart the fade.
        if (panelStack.back() == &panel) return;
        Engine::SceneObject* previous = panelStack.back();
        // Popped before it is closed, because its ClosePanel may call DetachDimPanel. That call
        // then finds the stack empty and only hides the dim layer, which the fade below brings
        // back for the new panel.
        panelStack.pop_back();
        ClosePanelOf(*previous);
    }
    panelStack.push_back(&panel);
    if (dimPanel)
        AnimationsController::FadeIn(*dimPanel, Tweening::Ease::InSine, AnimationCancelType::DontCancel, nullptr, 0.3f, 0);
}

void UIController::DetachDimPanel(Engine::SceneObject& /*panel*/) {
    // An empty stack is a normal case here, when AttachDimPanel has already taken the closing
    // panel off. The top entry is popped whichever panel is passed.
    if (!panelStack.empty()) {
        panelStack.pop_back();
        if (!panelStack.empty()) Log::Warning("This shouldn't happened");
    }
    // Goes off at once, without a fade to match the 0.3 seconds of its coming.
    if (dimPanel) dimPanel->SetActive(false);
}

}  // namespace Tallgrass::Presentation::Hud
