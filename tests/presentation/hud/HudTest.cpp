// The HUD over the farm: the one open panel and the back key, the splash's gate, the
// plant arrows.
#include "common/FarmSceneTest.h"
#include "common/GameTest.h"
#include "economy/LevelManager.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIFactory.h"
#include "presentation/animations/OpenerAnimationListener.h"
#include "presentation/farm/GeneratorController.h"
#include "presentation/hud/LoadingManager.h"
#include "presentation/hud/UIController.h"
#include "presentation/panels/bonus/BonusUIController.h"
#include "presentation/panels/plant/PlantUIController.h"

namespace {

using namespace Tallgrass;
using Presentation::Hud::UIController;

class HudTest : public Testing::FarmSceneTest {
protected:
    UIController& Ui() { return Component<UIController>("HUD"); }
    Presentation::Panels::PlantUIController& PlantPanel() {
        return Component<Presentation::Panels::PlantUIController>("Panels/PlantPanel");
    }
    Presentation::Panels::BonusUIController& BonusPanel() {
        return Component<Presentation::Panels::BonusUIController>("Panels/BonusPanel");
    }
    // False both for an arrow that is hidden and for one that has been removed. Tests that need it
    // gone for good look for a null object instead.
    bool ArrowShown(const std::string& pen) {
        Engine::SceneObject* arrow = Find("Farm/Home/" + pen + "/Arrow");
        return arrow && arrow->ActiveSelf();
    }
};

TEST_F(HudTest, TheBackKeyClosesTheOpenPanelAndASecondPressDoesNothing) {
    Launch();
    // The dog's pen is still empty after a first launch, so a tap on it opens the plant panel.
    Click("Farm/Home/Dog");
    ASSERT_TRUE(PlantPanel().IsOpen());
    EXPECT_EQ(Ui().TopPanel(), &PlantPanel().Object());
    EXPECT_TRUE(Find("Dim/dimPanel")->ActiveSelf());
    BackKey();
    EXPECT_FALSE(PlantPanel().IsOpen());
    EXPECT_EQ(Ui().TopPanel(), nullptr);
    EXPECT_FALSE(Find("Dim/dimPanel")->ActiveSelf());
    // The panel counts as closed and the dimming goes at once, but its container is checked only
    // after 0.4 s, which leaves time for the closing animation.
    Seconds(0.4f);
    EXPECT_FALSE(Find("Panels/PlantPanel/plantUIContainer")->ActiveSelf());
    BackKey();
    EXPECT_EQ(Ui().TopPanel(), nullptr);
}

TEST_F(HudTest, OpeningThePlantPanelOverTheBonusPanelClosesTheBonusPanelWhichPaysIt) {
    Launch();
    Game().LevelManager().UpdateLevel();
    Frame();
    ASSERT_TRUE(BonusPanel().IsOpen());
    // Read while the bonus is still unpaid, so the later difference is the 500 that closing the
    // panel pays.
    const double hearts = Game().MainCurrency();
    // The event is raised directly and not by a tap, so the request reaches the HUD while the
    // bonus panel is still open.
    Presentation::Farm::GeneratorController::PlantClick.Raise(
        Component<Presentation::Farm::GeneratorController>("Farm/Home/Cat"));
    EXPECT_FALSE(BonusPanel().IsOpen());
    EXPECT_TRUE(PlantPanel().IsOpen());
    EXPECT_EQ(Ui().TopPanel(), &PlantPanel().Object());
    EXPECT_DOUBLE_EQ(Game().MainCurrency(), hearts + 500);
}

TEST_F(HudTest, TheBonusPanelsPlainButtonTakesNoTapInItsFirstSecondAndAHalf) {
    Launch();
    Game().LevelManager().UpdateLevel();
    // The two taps fall on either side of the limit: the first after about 1.4 s is ignored, the
    // second after about 1.7 s closes the panel.
    Seconds(1.4f);
    Click("Panels/BonusPanel/BonusPanelContainer/collectButton");
    EXPECT_TRUE(BonusPanel().IsOpen());
    Seconds(0.3f);
    const double hearts = Game().MainCurrency();
    Click("Panels/BonusPanel/BonusPanelContainer/collectButton");
    EXPECT_FALSE(BonusPanel().IsOpen());
    // Only a lower bound is checked here, unlike the exact sum in the test before.
    EXPECT_GE(Game().MainCurrency(), hearts + 500);
}

TEST_F(HudTest, ArrowsShowOverWhatCanBePlantedHideForItsPanelAndGoForGoodOnPlanting) {
    Launch();
    EXPECT_TRUE(ArrowShown("Dog"));  // 10 of the 30 starting hearts
    EXPECT_FALSE(ArrowShown("Cat"));
    // The cat cannot be afforded with the starting 30 hearts but can with 60, so this change
    // brings up its arrow.
    SetHearts(60);
    Frame();
    EXPECT_TRUE(ArrowShown("Cat"));
    Click("Farm/Home/Cat");
    EXPECT_FALSE(ArrowShown("Cat"));
    BackKey();
    Frame();
    EXPECT_FALSE(ArrowShown("Cat"));  // back only with the next change to affordable
    // Staying at 60 hearts is no change. Falling to 5 and rising to 60 again makes the cat newly
    // affordable, which brings the arrow back.
    SetHearts(5);
    Frame();
    SetHearts(60);
    Frame();
    EXPECT_TRUE(ArrowShown("Cat"));
    Game().PlantGenerator(GeneratorAt(0, 1), false);
    Frames(2);
    EXPECT_EQ(Find("Farm/Home/Cat/Arrow"), nullptr);
    // Plenty of hearts after the planting must not create the arrow anew.
    SetHearts(500);
    Frame();
    EXPECT_EQ(Find("Farm/Home/Cat/Arrow"), nullptr);
}

TEST_F(HudTest, WithTheSplashTheGameIsReadyOnlyOnceItHasFadedAway) {
    int ready = 0;
    // Subscribed before the launch, so a signal sent too early would be counted and fail the first
    // check.
    ScopedConnection c = Models::GameBase::GameReady.Subscribe([&] { ++ready; });
    Launch(true);
    EXPECT_TRUE(lifecycle->IsLoaded());
    EXPECT_EQ(ready, 0);
    // The game has loaded but is not ready at 2.3 s, and it is ready by 2.6 s, so the signal waits
    // for the splash and not for the load.
    Seconds(2.3f);
    EXPECT_EQ(ready, 0);
    Seconds(0.3f);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Find("Splash/openerGo"), nullptr);
}

// The gate alone, with the game loading after the splash has gone.
class LoadingGateTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The splash fades by tweens, which move only while a driver runs in the same scene.
        scene.CreateObject("Tweens").AddComponent<Tweening::TweenDriver>();
        Engine::SceneObject& canvas = Engine::CreateCanvas(scene, "Splash", 100);
        opener = &Engine::CreateUIObject(canvas, "openerGo");
        opener->AddComponent<Engine::CanvasGroup>();
        opener->AddComponent<Presentation::Animations::OpenerAnimationListener>();
        loader = &scene.CreateObject("Loading").AddComponent<Presentation::Hud::LoadingManager>();
        // Set before any frame runs, so the loader knows its splash by the time it starts.
        loader->openerGo = opener;
        connection = Models::GameBase::GameReady.Subscribe([this] { ++ready; });
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) scene.Frame(1.0f / 60);
    }
    Engine::Scene scene;
    Engine::SceneObject* opener = nullptr;
    Presentation::Hud::LoadingManager* loader = nullptr;
    int ready = 0;
    // Declared last and so destroyed first: the handler is disconnected while the counter it
    // changes still exists.
    ScopedConnection connection;
};

TEST_F(LoadingGateTest, ALoadAfterTheSplashIsReadyAtOnceAndWithoutASplashTheLoadAloneDecides) {
    // Three seconds outlast the splash, leaving the load as the only thing still awaited. The
    // signal then comes inside OnGameLoaded, with no further frame.
    Run(3);
    EXPECT_EQ(ready, 0);
    game->OnGameLoaded();
    EXPECT_EQ(ready, 1);
    // A second load must not announce the game again.
    game->OnGameLoaded();
    EXPECT_EQ(ready, 1);
}

TEST_F(LoadingGateTest, WithoutTheSplashTheGameIsReadyWhenItLoadsAndTheSplashIsGone) {
    // Must be set before the first frame, when the loader starts. The splash object is then gone
    // within six frames, but the game is not ready until it loads.
    loader->showOpener = false;
    Run(0.1f);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(scene.Find("Splash/openerGo"), nullptr);
    game->OnGameLoaded();
    EXPECT_EQ(ready, 1);
}

}  // namespace
