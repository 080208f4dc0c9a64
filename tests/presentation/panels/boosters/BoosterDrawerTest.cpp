// The booster drawer over the farm: its button from the first level-up, its rows'
// upgrade, use and cool-down, the running boosters' indicators, the reload video, the
// badge, the description popup and the catch-up on return to the app.
#include "boosters/MainBoosterManager.h"
#include "boosters/SideBoosterManager.h"
#include "boosters/TimedSideBoost.h"
#include "common/FarmSceneTest.h"
#include "economy/LevelManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ads/AdsService.h"
#include "presentation/hud/UIController.h"
#include "presentation/panels/boosters/BoosterNotifierController.h"
#include "presentation/panels/boosters/BoosterUIController.h"
#include "services/ads/LocalAdProvider.h"
#include "services/localization/L10n.h"

namespace {

using namespace Tallgrass;
using Models::Boosters::BoosterState;
using Models::Boosters::MainBooster;
using Models::Boosters::MainBoosterManager;
using Models::Boosters::MainBoosterType;
using Presentation::Panels::BoosterUIController;

// Fixture that plays the launched game through its scene: clicks, the back key and elapsed frames
// go in, and texts, sprites, activity and booster state come out. It keeps no state of its own, so
// each test starts with its own launch.
class BoosterDrawerTest : public Testing::FarmSceneTest {
protected:
    static constexpr const char* Button = "HUD/BottomBar/openCloseBoosterPanelButton";
    // Ends with a slash so that a row name can follow at once, as in "Food/btnUse". Button has no
    // slash at its end, so its children are added as "/imgNofity".
    static constexpr const char* Drawer = "HUD/BoosterPanel/boostersContainerGO/";

    // The level-up bonus offered and collected with the back key.
    void LevelUp() {
        // The level is raised directly, the frame lets the bonus come up before the back key is
        // sent, and the wait lets it go before the next click.
        Game().LevelManager().UpdateLevel();
        Frame();
        BackKey();
        Seconds(0.4f);
    }
    // A player past the first level-up, the drawer open and still.
    void LaunchAtLevel2WithTheDrawerOpen() {
        // The order matters: the button is hidden until the first level-up, so LevelUp must come
        // before the click. The 0.6 seconds outlast the slide, which at 0.3 seconds is still under
        // way.
        Launch();
        LevelUp();
        Click(Button);
        Seconds(0.6f);
    }
    BoosterUIController& Controller() { return Component<BoosterUIController>("HUD/BoosterPanel"); }
    // Gives a reference to the live booster, so a test reads its current state and can also
    // upgrade or reset it without the drawer.
    MainBooster& Booster(MainBoosterType type) { return MainBoosterManager::GetMainBoosterOfType(type); }
    std::string TextAt(const std::string& path) { return Component<Engine::Text>(path).text; }
    // False both for a path that is not in the scene and for an object that is inactive itself or
    // under an inactive parent.
    bool Shown(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    float Fill(const std::string& path) { return Component<Engine::Image>(path).fillAmount; }
    bool BadgeShown() { return Shown(std::string(Button) + "/imgNofity"); }
    // Needs a LocalAdProvider to be the registered provider: for another type the pointer cast
    // gives null.
    Services::Ads::LocalAdProvider& Ads() {
        return *dynamic_cast<Services::Ads::LocalAdProvider*>(Services::Ads::RegisteredAdProvider());
    }
};

TEST_F(BoosterDrawerTest, ALevelOnePlayerSeesNoDrawerButtonUntilTheFirstLevelUp) {
    Launch();
    EXPECT_FALSE(Shown(Button));
    LevelUp();
    EXPECT_TRUE(Shown(Button));
    Click(Button);
    Seconds(0.6f);
    EXPECT_TRUE(Controller().IsUIActive());
    EXPECT_TRUE(Shown(std::string(Drawer) + "Food/btnUse"));
    // The second launch has no level-up of its own, so a button shown there must follow from the
    // level that the first one reached.
    lifecycle->Quit();
    host->EndLaunch();
    Launch();
    EXPECT_TRUE(Shown(Button));
}

TEST_F(BoosterDrawerTest, TheDrawerSlidesOpenAndShutAndItsContentGoesOnlyAtTheEndOfClosing) {
    LaunchAtLevel2WithTheDrawerOpen();
    // The transform is looked up once and read again after closing, so both positions belong to
    // the same panel object.
    Engine::Transform& panel = Find("HUD/BoosterPanel")->GetTransform();
    EXPECT_FLOAT_EQ(panel.localPosition.y, BoosterUIController::OpenPosition.y);
    // Sprite 1 is the button's picture while the drawer is open and sprite 0 the one while it is
    // shut.
    EXPECT_EQ(Component<Engine::Image>(std::string(Button) + "/Face/Icon").sprite, Controller().openCloseSprites[1]);
    Click(Button);
    // Halfway through the slide the content must still be there. Hiding it at the click would
    // empty the drawer while it is still in view.
    Seconds(0.3f);
    EXPECT_TRUE(Shown("HUD/BoosterPanel/boostersContainerGO"));
    Seconds(0.3f);
    EXPECT_FALSE(Shown("HUD/BoosterPanel/boostersContainerGO"));
    EXPECT_FLOAT_EQ(panel.localPosition.y, BoosterUIController::ClosedPosition.y);
    EXPECT_EQ(Component<Engine::Image>(std::string(Button) + "/Face/Icon").sprite, Controller().openCloseSprites[0]);
    EXPECT_FALSE(Controller().IsUIActive());
}

TEST_F(BoosterDrawerTest, TheUpgradeButtonTakesExactlyTheHeartsOfThePrice) {
    LaunchAtLevel2WithTheDrawerOpen();
    const std::string upgrade = std::string(Drawer) + "Food/btnUpgrade";
    // The limit from both sides: 500 hearts for a price of 500 enable the button and 499 do not.
    // Each change is followed by a frame before the button is read.
    SetHearts(500);
    Frame();
    EXPECT_EQ(TextAt(upgrade + "/Face/txtPrice"), "500");
    EXPECT_TRUE(Component<Engine::Button>(upgrade).IsInteractable());
    SetHearts(499);
    Frame();
    EXPECT_FALSE(Component<Engine::Button>(upgrade).IsInteractable());
    SetHearts(500);
    Frame();
    // Spends all 500 hearts, so the next price of 1399 is out of reach and the button is disabled
    // again. Level 2 lengthens Food from 10 to 11 seconds.
    Click(upgrade);
    EXPECT_EQ(Booster(MainBoosterType::Food).Level(), 2);
    EXPECT_EQ(TextAt(std::string(Drawer) + "Food/txtInfo"), "11 sec");
    EXPECT_EQ(TextAt(upgrade + "/Face/txtPrice"), "1399");
    EXPECT_FALSE(Component<Engine::Button>(upgrade).IsInteractable());
    // The passive booster's info follows the income.
    EXPECT_EQ(TextAt(std::string(Drawer) + "Vaccine/txtInfo"), "1\nhearts");
    // The income is set by hand, with no upgrade or click in between. One frame is enough for the
    // Vaccine row to go from 1 to 9 hearts.
    Game().SetMainCurrencyPerSecond(100);
    SetHearts(10);
    Frame();
    EXPECT_EQ(TextAt(std::string(Drawer) + "Vaccine/txtInfo"), "9\nhearts");
}

TEST_F(BoosterDrawerTest, FoodAtItsTopLevelShowsTheMaxedMarkAndStartsMaxedNextTime) {
    LaunchAtLevel2WithTheDrawerOpen();
    // So large a balance keeps prices out of the way. The loop upgrades the model up to level 49,
    // one below the top, and leaves the last step to the button, so that the click itself brings
    // the maxed mark.
    SetHearts(1e30);
    MainBooster& food = Booster(MainBoosterType::Food);
    while (food.Level() < food.MaxLevel() - 1) food.Upgrade();
    Frame();
    EXPECT_TRUE(Shown(std::string(Drawer) + "Food/btnUpgrade"));
    Click(std::string(Drawer) + "Food/btnUpgrade");
    EXPECT_EQ(food.Level(), 50);
    EXPECT_FALSE(Shown(std::string(Drawer) + "Food/btnUpgrade"));
    EXPECT_TRUE(Shown(std::string(Drawer) + "Food/maxedInfo"));
    // Exactly one log entry: neither the upgrades made before the click nor a repeated notice may
    // add another.
    EXPECT_EQ(log.Count("Food - LevelMaxed"), 1u);
    EXPECT_TRUE(Shown(std::string(Drawer) + "Petting/btnUpgrade"));
    // After the restart no upgrade happens, so the maxed mark must come from the saved level when
    // the row is set up. Only scene paths are used from here on, not the food reference taken
    // before.
    lifecycle->Quit();
    host->EndLaunch();
    Launch();
    Click(Button);
    Seconds(0.6f);
    EXPECT_FALSE(Shown(std::string(Drawer) + "Food/btnUpgrade"));
    EXPECT_TRUE(Shown(std::string(Drawer) + "Food/maxedInfo"));
    EXPECT_FALSE(Shown(std::string(Drawer) + "Petting/maxedInfo"));
}

TEST_F(BoosterDrawerTest, UsedFoodShowsItsIndicatorEmptyingOverTenSecondsAndItsCountdownFromFourFiftyNine) {
    LaunchAtLevel2WithTheDrawerOpen();
    const std::string row = std::string(Drawer) + "Food/";
    EXPECT_FALSE(Shown(row + "coolDownGO"));
    EXPECT_FALSE(Shown("HUD/boostindicators/Food"));
    Click(row + "btnUse");
    EXPECT_EQ(Booster(MainBoosterType::Food).State(), BoosterState::Using);
    EXPECT_EQ(Game().multiplier, 3);
    EXPECT_TRUE(Shown("HUD/boostindicators/Food"));
    EXPECT_FALSE(Shown("HUD/boostindicators/Petting"));
    EXPECT_TRUE(Shown(row + "coolDownGO"));
    Seconds(1);
    // The cool-down counts from the moment of use, not from the end of the effect: one second in,
    // 299 of 300 seconds are left while Food is still running. The indicator measures the 10
    // second effect, so it stands at 1 - 1/10 = 0.9.
    EXPECT_EQ(TextAt(row + "coolDownGO/txtCoolDown"), "04:59");
    EXPECT_NEAR(Fill("HUD/boostindicators/Food"), 0.9f, 0.01f);
    Seconds(4);
    EXPECT_NEAR(Fill("HUD/boostindicators/Food"), 0.5f, 0.01f);
    // The same five seconds are half of the effect but only a sixtieth of the cool-down, so the
    // clock picture still stands near 0.983.
    EXPECT_NEAR(Fill(row + "coolDownGO/Clock/imgCoolDown"), 1 - 5.0f / 300, 0.001f);
    // Brings the total to 10.1 seconds, just past the effect's end. The indicator goes, while the
    // row's overlay stays for the rest of the cool-down.
    Seconds(5.1f);
    EXPECT_EQ(Booster(MainBoosterType::Food).State(), BoosterState::CoolDown);
    EXPECT_FALSE(Shown("HUD/boostindicators/Food"));
    EXPECT_TRUE(Shown(row + "coolDownGO"));
    Seconds(1);
    // About 11.1 seconds after the use some 288.9 are left, shown as 04:49.
    EXPECT_EQ(TextAt(row + "coolDownGO/txtCoolDown"), "04:49");
    // A use while cooling down is not possible: the overlay lies over the button.
    Click(row + "btnUse");
    EXPECT_EQ(Booster(MainBoosterType::Food).State(), BoosterState::CoolDown);
}

TEST_F(BoosterDrawerTest, TheReloadVideosRewardMakesEveryBoosterReadyAndNoOtherVideoDoes) {
    LaunchAtLevel2WithTheDrawerOpen();
    Click(std::string(Drawer) + "Petting/btnUse");
    Seconds(6);  // Petting cools down, Food runs
    // Used six seconds after Petting, so that the reward later meets two boosters in different
    // states, one cooling down and one running.
    Click(std::string(Drawer) + "Food/btnUse");
    ASSERT_EQ(Booster(MainBoosterType::Petting).State(), BoosterState::CoolDown);
    ASSERT_EQ(Booster(MainBoosterType::Food).State(), BoosterState::Using);

    // The bonus panel's tripled collect is a video of another placement.
    Game().LevelManager().UpdateLevel();
    Seconds(0.6f);
    // Sets how the next video ends, so it must come before the click that shows it.
    Ads().SetNextOutcome(Services::Ads::ShowResult::Finished);
    Click("Panels/BonusPanel/BonusPanelContainer/collectMultipliedButton");
    // The frames give the reward time to arrive. Only then does a Food that is still running prove
    // that this video left the boosters alone.
    Frames(2);
    EXPECT_EQ(Booster(MainBoosterType::Food).State(), BoosterState::Using);
    // Lets the bonus panel go before the drawer is clicked. Little more than a second has passed
    // since Food was used, so it cannot have run out by itself.
    Seconds(0.5f);

    Ads().SetNextOutcome(Services::Ads::ShowResult::Finished);
    Click(std::string(Drawer) + "reloadBoostersButton");
    // Petting and both multipliers are already reset when the click returns. Food's state, the
    // overlays and the indicator are read two frames later.
    EXPECT_EQ(Booster(MainBoosterType::Petting).State(), BoosterState::Ready);
    EXPECT_EQ(Game().multiplier, 1);
    EXPECT_EQ(Game().timeMultiplier, 1);
    Frames(2);
    EXPECT_EQ(Booster(MainBoosterType::Food).State(), BoosterState::Ready);
    EXPECT_FALSE(Shown(std::string(Drawer) + "Food/coolDownGO"));
    EXPECT_FALSE(Shown(std::string(Drawer) + "Petting/coolDownGO"));
    EXPECT_FALSE(Shown("HUD/boostindicators/Food"));
}

TEST_F(BoosterDrawerTest, TheBadgeShowsABoosterReadyWhileTheDrawerWasClosedUntilItOpens) {
    LaunchAtLevel2WithTheDrawerOpen();
    Click(std::string(Drawer) + "Petting/btnUse");
    // Makes Petting ready without waiting for its cool-down. With the drawer open this must not
    // raise the badge.
    Booster(MainBoosterType::Petting).ResetBooster();
    Frames(2);
    ASSERT_EQ(Booster(MainBoosterType::Petting).State(), BoosterState::Ready);
    EXPECT_FALSE(BadgeShown());
    Click(std::string(Drawer) + "Petting/btnUse");
    Click(Button);
    Seconds(0.6f);
    // The same reset, now with the drawer shut, is what raises the badge. The wait before it makes
    // sure that closing has finished.
    Booster(MainBoosterType::Petting).ResetBooster();
    Frames(2);
    EXPECT_TRUE(BadgeShown());
    EXPECT_TRUE(Component<Presentation::Panels::BoosterNotifierController>("HUD/BoosterPanel").Notified());
    // No time passes after this click: the badge goes when the drawer starts to open, not when the
    // slide ends.
    Click(Button);
    EXPECT_FALSE(BadgeShown());
}

TEST_F(BoosterDrawerTest, ThePictureTellsTheShortDescriptionAndTheQuestionMarkTheLongOneAndBackClosesOneAtATime) {
    LaunchAtLevel2WithTheDrawerOpen();
    const std::string popup = "Panels/BoosterDescription/DescriptionContainer/";
    Click(std::string(Drawer) + "Food/btnDescription");
    EXPECT_EQ(TextAt(popup + "txtDetail"), "Triples your income for 10 sec");
    EXPECT_EQ(TextAt(popup + "txtName"), "Food");
    // The popup has to be the HUD's top panel for the back key to reach it before the drawer.
    EXPECT_NE(Component<Presentation::Hud::UIController>("HUD").TopPanel(), nullptr);
    BackKey();
    Seconds(0.4f);
    EXPECT_FALSE(Shown(popup));
    Click(std::string(Drawer) + "Vaccine/btnDetailedDescription");
    EXPECT_EQ(TextAt(popup + "txtDetail"), Services::Localization::L10n::t()["VaccineSpecDesc"]);
    Seconds(0.6f);
    // The close button frees the top panel at once, without waiting for an animation, and leaves
    // the drawer open below.
    Click(popup + "btnClose");
    EXPECT_EQ(Component<Presentation::Hud::UIController>("HUD").TopPanel(), nullptr);
    EXPECT_TRUE(Controller().IsUIActive());
    // With no popup left over it, the back key slides the drawer shut.
    BackKey();
    Seconds(0.6f);
    EXPECT_FALSE(Controller().IsUIActive());
}

TEST_F(BoosterDrawerTest, OnReturnToTheAppTheTimeAwayComesOffEachBoostersTimerOnce) {
    LaunchAtLevel2WithTheDrawerOpen();
    Click(std::string(Drawer) + "Food/btnUse");
    // Outlasts Food's 10 second effect, so that only its cool-down is running when the app is
    // paused.
    Seconds(11);
    auto side = Models::Boosters::SideBoosterManager::GetSideBoosterOfType("Multiplier-2");
    ASSERT_TRUE(side);
    // The side booster is made ready and used directly, with no purchase. The frame after it lets
    // the timer start before its value is noted.
    side->GetReady();
    side->Use();
    Frame();
    auto& timed = dynamic_cast<Models::Boosters::TimedSideBoost&>(*side);
    const float food = Booster(MainBoosterType::Food).CurrentCoolDown();
    const float multiplier = timed.CurrentUsingTime();
    // The clock moves 15 seconds without a single frame, so only the catch-up on return can
    // shorten the timers. Taking the time off twice would give 30 seconds, far outside the
    // tolerance of 1.
    lifecycle->Pause(true);
    clock.Advance(15);
    lifecycle->Pause(false);
    // The save keeps its time to the second.
    EXPECT_NEAR(Booster(MainBoosterType::Food).CurrentCoolDown(), food - 15, 1);
    EXPECT_NEAR(timed.CurrentUsingTime(), multiplier - 15, 1);
}

}  // namespace
