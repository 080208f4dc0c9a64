// `bonus collect` and `bonus collect3`: a player's hand on the bonus panel's buttons.
#include <functional>
#include <string>

#include "app/script/CommandTable.h"
#include "app/script/EngineScript.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/ads/AdsService.h"
#include "presentation/ads/RewardedAdsButton.h"
#include "presentation/panels/bonus/BonusOffering.h"
#include "presentation/panels/bonus/BonusUIController.h"
#include "services/ads/LocalAdProvider.h"

namespace Tallgrass::App {
namespace {

using Presentation::Panels::BonusUIController;

// Longer than the plain button's fade-in and the rewarded placement's first wait.
constexpr int MaxWaitFrames = 5 * 60;

BonusUIController* BonusPanel(ScriptContext& context) {
    Engine::Application* app = context.Session().GetEngine();
    if (!app) return nullptr;
    for (const auto& root : app->GetScene().Roots())
        if (auto* panel = root->GetComponentInChildren<BonusUIController>(true)) return panel;
    return nullptr;
}

// Shown in full (the panel's pop-up over, the button's fade-in too) and taking taps.
bool Pressable(const Engine::Button& button) {
    const Engine::SceneObject& object = button.Object();
    const Engine::Vector3 scale = object.GetTransform().LossyScale();
    return object.ActiveInHierarchy() && button.IsInteractable() && Engine::CanvasGroup::EffectiveBlocksRaycasts(object) &&
           Engine::CanvasGroup::EffectiveAlpha(object) > 0.99f && scale.x > 0.99f && scale.y > 0.99f;
}

// Runs frames until `done`, at most MaxWaitFrames; false when it never came.
bool RunUntil(ScriptContext& context, const std::function<bool()>& done) {
    for (int i = 0; i < MaxWaitFrames; ++i) {
        if (done()) return true;
        RunEngineFrames(context, 1);
    }
    return done();
}

void Click(ScriptContext& context, const Engine::Button& button) {
    std::size_t length = 0;
    const CommandHandler* click = context.Table().Find({"click"}, length);
    (*click)(context, {button.Object().Path()});
}

void CollectPlainly(ScriptContext& context, BonusUIController& panel) {
    if (!panel.collectButton || !RunUntil(context, [&] { return Pressable(*panel.collectButton); }))
        return context.Refuse("the bonus panel's collect button never became pressable");
    Click(context, *panel.collectButton);
}

void CollectTripled(ScriptContext& context, BonusUIController& panel) {
    Services::Ads::RewardedAdsButton* rewarded = panel.collectMultipliedButton;
    Engine::Button* button = rewarded ? rewarded->button : nullptr;
    auto* provider = dynamic_cast<Services::Ads::LocalAdProvider*>(Services::Ads::RegisteredAdProvider());
    // The button wakes with the panel and waits for its video to be ready.
    const auto ready = [&] { return button && Pressable(*button) && provider && provider->IsReady(rewarded->placementId); };
    if (!RunUntil(context, ready)) return context.Refuse("the bonus panel's video button never became pressable");
    // A player watches the video to its end, unless the script chose another ending.
    if (!provider->HasNextOutcome()) provider->SetNextOutcome(Services::Ads::ShowResult::Finished);
    Click(context, *button);
    if (!RunUntil(context, [&] { return !panel.IsOpen(); }))
        context.Refuse("the video did not finish: the bonus is still on offer");
}

void CollectBonus(ScriptContext& context, const ScriptArgs& args, bool tripled) {
    ExpectArgs(args, 0, 0, tripled ? "bonus collect3" : "bonus collect");
    BonusUIController* panel = BonusPanel(context);
    if (!panel) {
        // A run without the panel collects as the panel would.
        auto* offers = context.Session().Offers();
        if (!offers || !offers->Collect(tripled)) context.Refuse("no bonus is on offer");
        return;
    }
    if (!panel->IsOpen()) return context.Refuse("no bonus is on offer");
    if (tripled)
        CollectTripled(context, *panel);
    else
        CollectPlainly(context, *panel);
}

}  // namespace

void RegisterBonusCommands(CommandTable& table) {
    table.Add("bonus collect", {"bonus collect", "presses the bonus panel's collect button, waiting for it to fade in"},
              [](ScriptContext& context, const ScriptArgs& args) { CollectBonus(context, args, false); });
    table.Add("bonus collect3", {"bonus collect3", "presses the bonus panel's video button and watches the video"},
              [](ScriptContext& context, const ScriptArgs& args) { CollectBonus(context, args, true); });
}

}  // namespace Tallgrass::App
