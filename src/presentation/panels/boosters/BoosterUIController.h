#pragma once

#include <array>
#include <vector>

#include "boosters/BoosterState.h"
#include "boosters/MainBoosterType.h"
#include "core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/ClickEvent.h"
#include "presentation/animations/IAnimationOnComplete.h"
#include "presentation/animations/IAnimationOnStart.h"
#include "presentation/hud/IUIPanel.h"

namespace Tallgrass::Models {
class LevelManager;
}

namespace Tallgrass::Models::Boosters {
class MainBooster;
}

namespace Tallgrass::Engine {
class Button;
class Image;
class SceneObject;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Services::Ads {
class RewardedAdsButton;
}

namespace Tallgrass::Presentation::Panels {

class BoosterUIComponents;

// The booster drawer: it slides up over the bottom bar with a row per main booster
// (what it does, its next upgrade's price, its upgrade and use buttons, its cool-down
// with a countdown) and a video button that makes every booster ready. The running
// boosters' indicators beside the HUD empty as their effect runs out. The drawer's
// button stays hidden until the player's first level-up. It takes no dim layer, so
// the back key leaves it alone.
class BoosterUIController final : public Engine::Component,
                                  public Hud::IUIPanel,
                                  public Models::Animations::IAnimationOnStart,
                                  public Models::Animations::IAnimationOnComplete {
public:
    static constexpr Engine::Vector3 OpenPosition{0, 195, 0};
    static constexpr Engine::Vector3 ClosedPosition{0, -160, 0};
    static constexpr float MoveTime = 0.5f;
    // The reload video's own placement: a result of another button's video must not
    // make the boosters ready.
    static constexpr const char* ReloadVideoPlacement = "reloadBoostersVideo";

    // Indexed by booster type value.
    std::vector<Engine::Image*> boostindicators;
    Services::Ads::RewardedAdsButton* reloadBoostersButton = nullptr;
    Engine::SceneObject* boostersContainerGO = nullptr;
    // Indexed by booster type value.
    std::vector<BoosterUIComponents*> boosterUIComponentsArray;
    Engine::Button* openCloseBoosterPanelButton = nullptr;
    // The image of the open/close button that shows openCloseSprites.
    Engine::Image* openCloseImage = nullptr;
    // [0] while closed, [1] while open.
    std::array<Engine::SpritePtr, 2> openCloseSprites;

    // The rows' buttons; the argument is the booster type value.
    void UseBooster(int boosterType);
    void UpgradeBooster(int boosterType);
    // The reward of the reload video.
    void ReloadBoosters();

    void OpenPanel() override;
    void ClosePanel() override;
    bool IsUIActive() const { return isUIActive; }

    void OnAnimationStart(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;
    void OnAnimationComplete(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void OnCurrencyChanged(double hearts);
    void OnStateChanged(Models::Boosters::MainBoosterType type, Models::Boosters::BoosterState state);
    void OnLevelMaxed(Models::Boosters::MainBooster& booster);
    void OnLeveledUp();
    void RefreshTexts(const Models::Boosters::MainBooster& booster);
    void RefreshAllTexts();
    void ShowMaxed(Models::Boosters::MainBoosterType type);
    void WriteCoolDown(std::size_t index, const Models::Boosters::MainBooster& booster);
    void Slide(Engine::Vector3 to, bool open);
    BoosterUIComponents* Row(std::size_t index) const;

    int boosterTypesCount = 0;
    Models::LevelManager* levelManager = nullptr;
    bool isUIActive = false;
    // The open/close button's listener that opens or closes the drawer.
    Engine::ClickEvent::ListenerId openCloseAction = 0;
    // The whole seconds each row's countdown shows, so the text is written only when
    // they change.
    std::vector<int> shownCoolDown;
    // The income a second the passive booster's info was last written for.
    float shownIncomePerSecond = -1;
    ScopedConnection stateChanged;
    ScopedConnection levelMaxed;
    ScopedConnection upgraded;
    ScopedConnection currencyChanged;
    ScopedConnection appPaused;
    ScopedConnection leveledUp;
    ScopedConnection languageChanged;
    ScopedConnection numbersChanged;
};

}  // namespace Tallgrass::Presentation::Panels
