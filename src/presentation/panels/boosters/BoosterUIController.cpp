/*
 * Connects the main booster models with their rows in the drawer. Start shows the present state
 * once and then subscribes, so later changes arrive as events, while Update writes only what moves
 * with time: the indicators and the cool-downs. A click goes to the model, and the row changes
 * when the model's event comes back. Rows, indicators and shown seconds share one index, the
 * booster type's value. Slide carries out both opening and closing, and the animation callbacks
 * show or hide the container around it.
 */
#include "presentation/panels/boosters/BoosterUIController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "boosters/MainBooster.h"
#include "boosters/MainBoosterManager.h"
#include "core/Extensions.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "economy/LevelManager.h"
#include "game/GameBase.h"
#include "game/GameControllerBase.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ads/RewardedAdsButton.h"
#include "presentation/animations/AnimationsController.h"
#include "presentation/hud/UIController.h"
#include "presentation/panels/boosters/BoosterNotifierController.h"
#include "presentation/panels/boosters/BoosterTimeAway.h"
#include "presentation/panels/boosters/BoosterUIComponents.h"
#include "services/audio/IAudio.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation::Panels {

using Animations::AnimationsController;
using Models::Boosters::BoosterState;
using Models::Boosters::MainBooster;
using Models::Boosters::MainBoosterManager;
using Models::Boosters::MainBoosterType;

namespace {

// Dark grey for the clock's sweep while the booster is in use or cooling down.
constexpr Engine::Color CoolingTint{0.3f, 0.3f, 0.3f, 1};

std::size_t IndexOf(MainBoosterType type) { return static_cast<std::size_t>(type); }

void PlayClick() { Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick); }

}  // namespace

// Without a registered game it leaves early: nothing is subscribed, and the booster count stays 0,
// which keeps Update idle as well.
void BoosterUIController::Start() {
    auto* game = Servarium::RequestIfRegistered<Models::GameBase>();
    if (!game) return;
    boosterTypesCount = static_cast<int>(game->MainBoosters.size());
    levelManager = Servarium::RequestIfRegistered<Models::LevelManager>();
    // -1 can't be a real countdown value, as WriteCoolDown clamps at 0, so the first write to each
    // row goes through.
    shownCoolDown.assign(static_cast<std::size_t>(boosterTypesCount), -1);

    // LevelMaxed tells only of a level reached from now on; boosters already at their top level at
    // the start need their mark set here.
    for (const auto& booster : game->MainBoosters)
        if (booster->Level() == booster->MaxLevel()) ShowMaxed(booster->Type());
    // Events report changes only, so the handlers are called by hand once to give the buttons,
    // texts and overlays their first state.
    OnCurrencyChanged(game->MainCurrency());
    for (const auto& booster : game->MainBoosters) {
        RefreshTexts(*booster);
        OnStateChanged(booster->Type(), booster->State());
    }

    if (reloadBoostersButton) reloadBoostersButton->onAdCompleted.AddListener([this] { ReloadBoosters(); });
    // The events are static and shared by all main boosters; the type or booster passed along
    // selects the row.
    stateChanged = MainBooster::StateChanged.Subscribe(
        [this](MainBoosterType type, BoosterState state) { OnStateChanged(type, state); });
    levelMaxed = MainBooster::LevelMaxed.Subscribe([this](MainBooster& booster) { OnLevelMaxed(booster); });
    upgraded = MainBooster::Upgraded.Subscribe([this](MainBooster& booster) { RefreshTexts(booster); });
    currencyChanged = Models::GameBase::MainCurrencyChanged.Subscribe([this](double hearts) { OnCurrencyChanged(hearts); });
    appPaused = Models::GameControllerBase::AppPaused.Subscribe([](bool paused) {
        if (!paused) BoosterTimeAway::CatchUpMainBoosters();
    });
    // Otherwise a language switch would leave the rows' "sec" and "hearts" in the old
    // language until the next upgrade.
    languageChanged = Services::Localization::L10n::LanguageChanged.Subscribe([this] { RefreshAllTexts(); });
    numbersChanged = Helpers::NumberDisplay::Changed.Subscribe([this] { RefreshAllTexts(); });

    // The listener's id is kept because Slide needs it to take off exactly this listener.
    if (openCloseBoosterPanelButton)
        openCloseAction = openCloseBoosterPanelButton->onClick.AddListener([this] { OpenPanel(); });
    if (openCloseImage) openCloseImage->sprite = openCloseSprites[0];
    // At level 1 the button is hidden and one level-up is awaited. From level 2 on it is left as
    // it is and no subscription is made.
    if (levelManager && levelManager->Level() == 1) {
        // The drawer waits for the first level-up.
        leveledUp = Models::LevelManager::LeveledUp.Subscribe([this](std::int32_t) { OnLeveledUp(); });
        if (openCloseBoosterPanelButton) openCloseBoosterPanelButton->Object().SetActive(false);
    }
}

// The handlers that capture this hang on static events, which can outlive the drawer, so they are
// cut here.
void BoosterUIController::OnDestroy() {
    stateChanged.Disconnect();
    levelMaxed.Disconnect();
    upgraded.Disconnect();
    currencyChanged.Disconnect();
    // These two as well: a drawer gone with the scene must not hear the next return.
    appPaused.Disconnect();
    leveledUp.Disconnect();
    languageChanged.Disconnect();
    numbersChanged.Disconnect();
    if (reloadBoostersButton) reloadBoostersButton->onAdCompleted.RemoveAllListeners();
}

void BoosterUIController::OnLeveledUp() {
    // Works once: after the first level-up the button stays available and later ones are not
    // heard.
    leveledUp.Disconnect();
    if (openCloseBoosterPanelButton) openCloseBoosterPanelButton->Object().SetActive(true);
}

// Gives null both for an index past the end and for an empty slot, so callers need a single check.
BoosterUIComponents* BoosterUIController::Row(std::size_t index) const {
    return index < boosterUIComponentsArray.size() ? boosterUIComponentsArray[index] : nullptr;
}

void BoosterUIController::RefreshAllTexts() {
    if (auto* g = Servarium::RequestIfRegistered<Models::GameBase>())
        for (const auto& booster : g->MainBoosters) RefreshTexts(*booster);
}

void BoosterUIController::RefreshTexts(const MainBooster& booster) {
    BoosterUIComponents* row = Row(IndexOf(booster.Type()));
    if (!row) return;
    if (row->txtInfo) row->txtInfo->text = booster.GetInfo();
    if (row->txtPrice) row->txtPrice->text = Helpers::Extensions::FormatCurrency(booster.UpgradeCost());
}

// Does two jobs at different rates: the upgrade buttons are checked on each call, while the
// passive boosters' texts are rewritten only when the income differs from the last one shown.
void BoosterUIController::OnCurrencyChanged(double hearts) {
    auto* game = Servarium::RequestIfRegistered<Models::GameBase>();
    if (!game) return;
    // The passive booster's info follows the income a second; hearts change nearly
    // every frame, the income only with a planting or an upgrade.
    const bool incomeChanged = game->MainCurrencyPerSecond() != shownIncomePerSecond;
    shownIncomePerSecond = game->MainCurrencyPerSecond();
    for (const auto& booster : game->MainBoosters) {
        BoosterUIComponents* row = Row(IndexOf(booster->Type()));
        // Having exactly the price is enough: with a cost of 50, 50 hearts enable the button and
        // 49.9 do not.
        if (row && row->btnUpgrade) row->btnUpgrade->SetInteractable(hearts >= booster->UpgradeCost());
        if (booster->IsPassive() && incomeChanged) RefreshTexts(*booster);
    }
}

void BoosterUIController::OnStateChanged(MainBoosterType type, BoosterState state) {
    const std::size_t index = IndexOf(type);
    if (BoosterUIComponents* row = Row(index)) {
        // Using and CoolDown look the same in the row, since the button can't be pressed in
        // either. A state other than these two and Ready leaves the row untouched.
        const bool cooling = state == BoosterState::Using || state == BoosterState::CoolDown;
        if (cooling || state == BoosterState::Ready) {
            if (row->coolDownGO) row->coolDownGO->SetActive(cooling);
            if (row->imgCoolDown) row->imgCoolDown->color = cooling ? CoolingTint : Engine::Color::White();
        }
    }
    // Checked after the row is updated, so a missing indicator slot does not keep the overlay from
    // changing.
    if (index >= boostindicators.size()) {
        Log::Error("BoosterUIController::Booster_OnStateChanged::BoosterType length does not match with indicator length?");
        return;
    }
    // The indicator stands for the running effect alone: it goes out when Using ends, even though
    // the overlay stays through the cool-down.
    const MainBooster& booster = MainBoosterManager::GetMainBoosterOfType(type);
    if (!booster.IsPassive() && boostindicators[index])
        boostindicators[index]->Object().SetActive(state == BoosterState::Using);
}

void BoosterUIController::OnLevelMaxed(MainBooster& booster) {
    Log::Info(booster.Name() + " - LevelMaxed");
    ShowMaxed(booster.Type());
}

// Goes one way: no code in this controller brings the upgrade button back. Calling it twice does
// no harm.
void BoosterUIController::ShowMaxed(MainBoosterType type) {
    BoosterUIComponents* row = Row(IndexOf(type));
    if (!row) return;
    if (row->btnUpgrade) row->btnUpgrade->Object().SetActive(false);
    if (row->maxedInfo) row->maxedInfo->SetActive(true);
}

void BoosterUIController::Update(float /*deltaTime*/) {
    if (boosterTypesCount == 0) return;
    // The back key closes the drawer. TakeBackKey is asked last, so the key is not taken while the
    // drawer is closed.
    if (isUIActive)
        if (auto* ui = Servarium::RequestIfRegistered<Hud::UIController>(); ui && ui->TakeBackKey()) ClosePanel();
    bool moving = false;
    for (std::size_t i = 0; i < boostindicators.size(); ++i) {
        Engine::Image* indicator = boostindicators[i];
        // Only indicators switched on by OnStateChanged are moved; the count check keeps a surplus
        // indicator from asking for a booster that does not exist.
        if (!indicator || !indicator->Object().ActiveSelf() || i >= static_cast<std::size_t>(boosterTypesCount)) continue;
        // The value is a fraction from 0 to 1 despite its name: with 0.25 of the time used, the
        // indicator is 0.75 full.
        indicator->fillAmount = 1 - MainBoosterManager::GetMainBoosterOfType(static_cast<int>(i)).GetUsingTimeAsPercent();
        moving = true;
    }
    // Countdowns are written only while the container is shown. After reopening, the remembered
    // second differs from the current one and the text catches up.
    if (boostersContainerGO && boostersContainerGO->ActiveSelf()) {
        for (int i = 0; i < boosterTypesCount; ++i) {
            const MainBooster& booster = MainBoosterManager::GetMainBoosterOfType(i);
            if (booster.State() == BoosterState::Ready) continue;
            WriteCoolDown(static_cast<std::size_t>(i), booster);
            moving = true;
        }
    }
    if (moving) KeepAnimating();
}

void BoosterUIController::WriteCoolDown(std::size_t index, const MainBooster& booster) {
    BoosterUIComponents* row = Row(index);
    if (!row) return;
    // Rounded up, as a countdown reads: 05:00 at the use, 00:01 in the last second.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, booster.CurrentCoolDown())));
    // The index must be below the booster count, the size of shownCoolDown; Update's loop ensures
    // it. With 4.2 seconds left, 5 is shown until the value reaches 4.
    if (row->txtCoolDown && seconds != shownCoolDown[index]) {
        shownCoolDown[index] = seconds;
        row->txtCoolDown->text = Helpers::Extensions::FormatTimer(seconds, "mm:ss");
    }
    // Set on each call, not once a second, so the clock moves smoothly between text changes.
    if (row->imgCoolDown) row->imgCoolDown->fillAmount = 1 - booster.GetCoolDownAsPercent();
}

void BoosterUIController::UseBooster(int boosterType) {
    PlayClick();
    MainBoosterManager::GetMainBoosterOfType(boosterType).Use();
}

void BoosterUIController::UpgradeBooster(int boosterType) {
    PlayClick();
    MainBoosterManager::GetMainBoosterOfType(boosterType).Upgrade();
}

// Resets all main boosters, whatever their state.
void BoosterUIController::ReloadBoosters() {
    auto* game = Servarium::RequestIfRegistered<Models::GameBase>();
    if (!game) return;
    for (const auto& booster : game->MainBoosters) booster->ResetBooster();
}

// Starts from the current position and cancels a slide under way, so a tap in mid-move turns the
// drawer round where it is.
void BoosterUIController::Slide(Engine::Vector3 to, bool open) {
    Engine::Transform& panel = GetTransform();
    AnimationsController::MoveLocal(panel, panel.localPosition, to, AnimationsController::AnimationCancelType::CancelIfPlaying,
                                    MoveTime, 0, &panel);
    PlayClick();
    if (auto* notifier = Servarium::RequestIfRegistered<BoosterNotifierController>())
        notifier->OnBoosterPanelVisibleStateChanged(open);
    if (openCloseBoosterPanelButton) {
        // Only the drawer's own action is swapped: others listen to this button too (the
        // tutorial's booster step).
        openCloseBoosterPanelButton->onClick.RemoveListener(openCloseAction);
        // With the old action gone, one of the two is added, so a click always does the opposite
        // of the last slide.
        if (open)
            openCloseAction = openCloseBoosterPanelButton->onClick.AddListener([this] { ClosePanel(); });
        else
            openCloseAction = openCloseBoosterPanelButton->onClick.AddListener([this] { OpenPanel(); });
    }
    if (openCloseImage) openCloseImage->sprite = openCloseSprites[open ? 1 : 0];
    // OnAnimationComplete reads this to decide whether the container stays visible.
    isUIActive = open;
}

void BoosterUIController::OpenPanel() { Slide(OpenPosition, true); }

void BoosterUIController::ClosePanel() { Slide(ClosedPosition, false); }

void BoosterUIController::OnAnimationStart(Engine::Transform& /*senderTransform*/, Models::Animations::AnimationType /*type*/) {
    // Shown for both directions: opening needs the rows before they slide in, closing needs them
    // until they are out of sight.
    if (boostersContainerGO) boostersContainerGO->SetActive(true);
}

void BoosterUIController::OnAnimationComplete(Engine::Transform& /*senderTransform*/,
                                              Models::Animations::AnimationType /*type*/) {
    // After closing, this hides the rows, which also ends Update's countdown writing.
    if (boostersContainerGO) boostersContainerGO->SetActive(isUIActive);
}

}  // namespace Tallgrass::Presentation::Panels
