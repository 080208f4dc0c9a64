// The upgrade panel over the farm: the HUD's button and its badge, the rows as the
// animals are planted, upgraded and maxed, the pages and their banner, the language.
#include "common/FarmSceneTest.h"
#include "core/Extensions.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/farm/GeneratorController.h"
#include "presentation/hud/UIController.h"
#include "presentation/panels/plant/PlantUIController.h"
#include "presentation/panels/upgrade/HeaderComponent.h"
#include "presentation/panels/upgrade/UpgradeUIController.h"
#include "presentation/widgets/SpriteLookup.h"
#include "services/localization/L10n.h"

namespace {

using namespace Tallgrass;
using Helpers::Extensions::FormatCurrency;
using Presentation::Panels::UpgradeUIController;
using Services::Localization::L10n;

// Reaches the panel's parts by scene path. The tests change the game through its model or through
// taps, let frames run, then read the texts and active flags a player would see.
class UpgradePanelTest : public Testing::FarmSceneTest {
protected:
    // The trailing slash lets this serve as a prefix and also, unchanged, as the path of the
    // canvas object itself.
    static constexpr const char* Card = "Panels/UpgradePanel/canvas/";
    static std::string RowPath(const std::string& area, const std::string& animal) {
        return std::string(Card) + "scrollSnap/ContentPanel/" + area + "/" + animal + "/";
    }
    // Splits at the first slash: "Dog/goInfoPanel/txtName" becomes the Dog's row in the Home area
    // plus "goInfoPanel/txtName". The argument needs a slash; without one, npos + 1 wraps to 0 and
    // the animal's name would stand in the path twice.
    static std::string Home(const std::string& animalAndPart) {
        const auto slash = animalAndPart.find('/');
        return RowPath("Home", animalAndPart.substr(0, slash)) + animalAndPart.substr(slash + 1);
    }

    UpgradeUIController& Panel() { return Component<UpgradeUIController>("Panels/UpgradePanel"); }
    std::string TextAt(const std::string& path) { return Component<Engine::Text>(path).text; }
    // An object that is not found counts as inactive, and so does one under an inactive parent.
    // While the panel is closed this is therefore false for everything in it, and a row's own flag
    // has to be read with ActiveSelf.
    bool Active(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    bool Interactable(const std::string& path) { return Component<Engine::Button>(path).IsInteractable(); }
    bool BadgeShown() { return Active("HUD/BottomBar/btnUpgradePanel/imgNofity"); }

    // The first generator of the first area is the Dog. The frame afterwards lets the panel and
    // the badge catch up with the new balance.
    void PlantDog() {
        Game().PlantGenerator(GeneratorAt(0, 0), false);
        Frame();
    }
    // Opens it from the HUD and waits for the pop-up to end.
    void Open() {
        Click("HUD/BottomBar/btnUpgradePanel");
        Seconds(0.6f);
    }
};

TEST_F(UpgradePanelTest, TheHudButtonOpensThePanelOnTheDimLayerAndAnotherPanelOrTheBackKeyClosesIt) {
    Launch();
    ASSERT_TRUE(Active("HUD/BottomBar/btnUpgradePanel"));
    EXPECT_FALSE(Active(std::string(Card)));
    Open();
    EXPECT_TRUE(Panel().IsUIActive());
    EXPECT_EQ(Component<Presentation::Hud::UIController>("HUD").TopPanel(), &Panel().Object());
    EXPECT_EQ(TextAt(std::string(Card) + "upgradePanelTitleText"), "Animal Upgrades");
    // Raised directly, without a tap on the farm. The next check follows with no frame between, so
    // the upgrade panel has to close within the event itself.
    Presentation::Farm::GeneratorController::PlantClick.Raise(
        Component<Presentation::Farm::GeneratorController>("Farm/Home/Cat"));
    EXPECT_FALSE(Panel().IsUIActive());
    EXPECT_TRUE(Component<Presentation::Panels::PlantUIController>("Panels/PlantPanel").IsOpen());
    // The panel reports itself closed at once, but its card stays active until the fade has run
    // out.
    Seconds(0.4f);
    EXPECT_FALSE(Active(std::string(Card)));
    // Closes the plant panel, so that the upgrade panel can be opened again from the HUD and
    // closed by the back key this time.
    BackKey();
    Open();
    BackKey();
    EXPECT_FALSE(Panel().IsUIActive());
    EXPECT_EQ(Component<Presentation::Hud::UIController>("HUD").TopPanel(), nullptr);
    Seconds(0.4f);
    EXPECT_FALSE(Active(std::string(Card)));
}

// The badge follows the step from too few hearts to enough, not the mere fact that an upgrade can
// be paid. With a price of 10, the balance goes to 5 and back to 50 twice: first with the panel
// open, which leaves no badge, then with it closed, which brings one.
TEST_F(UpgradePanelTest, TheBadgeShowsWhatBecameUpgradableWhileThePanelWasClosedAndGoesWhenItOpens) {
    Launch();
    EXPECT_FALSE(BadgeShown());
    PlantDog();  // 20 hearts left, the next level costs 10
    EXPECT_TRUE(BadgeShown());
    Open();
    EXPECT_FALSE(BadgeShown());
    // What happens while it is open is not counted.
    SetHearts(5);
    Frame();
    SetHearts(50);
    Frame();
    BackKey();
    Seconds(0.4f);
    EXPECT_FALSE(BadgeShown());  // the Dog stayed affordable since it closed
    // Falling under the price makes the next rise count as news. The frame lets the panel see 5
    // before it sees 50.
    SetHearts(5);
    Frame();
    EXPECT_FALSE(BadgeShown());
    SetHearts(50);
    Frame();
    EXPECT_TRUE(BadgeShown());
}

TEST_F(UpgradePanelTest, OneLevelAndTenLevelsRewriteTheRowAndTheTenLevelButtonFollowsTheHearts) {
    Launch();
    PlantDog();
    SetHearts(1000);
    Frame();
    Open();
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtName")), "Dog");
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtLevel")), "Level 1/50");
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtHearts")), "1 hearts");
    EXPECT_EQ(TextAt(Home("Dog/btnUpgrade/Face/txtPrice/txtUpgradePrice")), "10");
    EXPECT_TRUE(Interactable(Home("Dog/btnUpgrade")));
    EXPECT_FALSE(Active(Home("Dog/btnx10Upgrade")));  // shown only once an upgrade finds ten levels affordable

    Click(Home("Dog/btnUpgrade"));
    Models::Generator& dog = GeneratorAt(0, 0);
    EXPECT_EQ(dog.Level(), 2);
    // The first upgrade costs the 10 shown on the button: 1000 - 10 = 990.
    EXPECT_DOUBLE_EQ(Game().MainCurrency(), 990);
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtLevel")), "Level 2/50");
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtHearts")), "2 hearts");
    EXPECT_EQ(TextAt(Home("Dog/btnUpgrade/Face/txtPrice/txtUpgradePrice")), "11");
    ASSERT_TRUE(Active(Home("Dog/btnx10Upgrade")));
    // Read before the click, because the ten levels it buys change the price that the same call
    // returns afterwards.
    const double tenLevels = dog.GetMultipliedUpgradePrice(10);
    EXPECT_EQ(TextAt(Home("Dog/btnx10Upgrade/Face/txtPrice/txtx10UpgradeAmount")), FormatCurrency(tenLevels));

    Seconds(0.2f);
    Click(Home("Dog/btnx10Upgrade"));
    EXPECT_EQ(dog.Level(), 12);
    // The ten levels are paid as one sum, the one the button showed, taken from the 990 left after
    // the first upgrade.
    EXPECT_DOUBLE_EQ(Game().MainCurrency(), 990 - tenLevels);
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtLevel")), "Level 12/50");
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtHearts")), "12 hearts");
    EXPECT_EQ(TextAt(Home("Dog/btnUpgrade/Face/txtPrice/txtUpgradePrice")), FormatCurrency(dog.UpgradeCost()));
    ASSERT_TRUE(Active(Home("Dog/btnx10Upgrade")));
    EXPECT_EQ(TextAt(Home("Dog/btnx10Upgrade/Face/txtPrice/txtx10UpgradeAmount")),
              FormatCurrency(dog.GetMultipliedUpgradePrice(10)));

    // One heart short of ten levels hides that button at once, while the single level is still
    // payable.
    SetHearts(dog.GetMultipliedUpgradePrice(10) - 1);
    Frame();
    EXPECT_FALSE(Active(Home("Dog/btnx10Upgrade")));
    EXPECT_TRUE(Interactable(Home("Dog/btnUpgrade")));
    SetHearts(1e6);
    Frame();
    EXPECT_FALSE(Active(Home("Dog/btnx10Upgrade")));  // back only with the next upgrade
    // One heart under the single price: the button stays in place but stops taking taps.
    SetHearts(dog.UpgradeCost() - 1);
    Frame();
    EXPECT_FALSE(Interactable(Home("Dog/btnUpgrade")));
}

// The top level is 50, so level 40 is the last one with room for ten more: 40 + 10 = 50. The Dog
// stays there and the Cat goes on to 41 and 42, with hearts for far more than either needs, so
// that the levels left decide and not the balance.
TEST_F(UpgradePanelTest, TheTenLevelButtonStaysAwayWithFewerThanTenLevelsLeftAndTheTopLevelShowsTheMark) {
    Launch();
    SetHearts(1e9);
    Game().PlantGenerator(GeneratorAt(0, 0), false);
    Game().PlantGenerator(GeneratorAt(0, 1), false);
    Models::Generator& dog = GeneratorAt(0, 0);
    Models::Generator& cat = GeneratorAt(0, 1);
    while (dog.Level() < 40) dog.Upgrade(1);
    while (cat.Level() < 40) cat.Upgrade(1);
    Frame();
    Open();
    EXPECT_TRUE(Active(Home("Dog/btnx10Upgrade")));  // exactly ten left
    cat.Upgrade(1);  // nine left
    Frame();
    EXPECT_FALSE(Active(Home("Cat/btnx10Upgrade")));
    // At level 42 another upgrade has rewritten the row, and eight levels left still keep the
    // button away.
    cat.Upgrade(1);
    Frame();
    EXPECT_FALSE(Active(Home("Cat/btnx10Upgrade")));
    EXPECT_TRUE(Active(Home("Cat/btnUpgrade")));
    EXPECT_FALSE(Active(Home("Cat/goMaxedInfo")));

    Click(Home("Dog/btnx10Upgrade"));
    EXPECT_EQ(dog.Level(), 50);
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtLevel")), "Level 50/50");
    EXPECT_FALSE(Active(Home("Dog/btnUpgrade")));
    EXPECT_FALSE(Active(Home("Dog/btnx10Upgrade")));
    EXPECT_TRUE(Active(Home("Dog/goMaxedInfo")));
    EXPECT_EQ(TextAt(Home("Dog/goMaxedInfo/txtMaxed")), "Max");
    // More hearts refresh the prices of the rows; a row at its top level must not get its button
    // back from that.
    SetHearts(1e12);
    Frame();
    EXPECT_FALSE(Active(Home("Dog/btnUpgrade")));
}

TEST_F(UpgradePanelTest, ABlockerCoversAnAnimalUntilItIsPlantedAndARestoredGameShowsItsRowsAsTheyWere) {
    Launch();
    // Bound at start, before the panel was ever opened.
    EXPECT_TRUE(Find(Home("Cat/goBlockerParent"))->ActiveSelf());
    EXPECT_FALSE(Find(Home("Cat/goInfoPanel"))->ActiveSelf());
    EXPECT_EQ(TextAt(Home("Cat/goBlockerParent/blockerText")), "Cat");
    EXPECT_EQ(TextAt(Home("Cat/goBlockerParent/txtBlocker")), "Plant to unlock");
    SetHearts(1e9);
    Game().PlantGenerator(GeneratorAt(0, 1), false);  // while the panel is closed
    Frame();
    Open();
    EXPECT_FALSE(Active(Home("Cat/goBlockerParent")));
    EXPECT_TRUE(Active(Home("Cat/goInfoPanel")));
    // Planting the Cat uncovers its own row and leaves the Dog's covered.
    EXPECT_TRUE(Active(Home("Dog/goBlockerParent")));

    Game().PlantGenerator(GeneratorAt(0, 0), false);
    while (GeneratorAt(0, 0).Level() < 50) GeneratorAt(0, 0).Upgrade(1);
    // Ends this run and starts a second one. Nothing after this line plants or upgrades, so the
    // levels and marks checked below can come only from the saved game.
    lifecycle->Quit();
    host->EndLaunch();
    Launch();
    EXPECT_FALSE(Active(std::string(Card)));
    Open();
    EXPECT_FALSE(Active(Home("Cat/goBlockerParent")));
    EXPECT_EQ(TextAt(Home("Cat/goInfoPanel/txtLevel")), "Level 1/50");
    EXPECT_TRUE(Active(Home("Cat/btnUpgrade")));
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtLevel")), "Level 50/50");
    EXPECT_TRUE(Active(Home("Dog/goMaxedInfo")));
    EXPECT_FALSE(Active(Home("Dog/btnUpgrade")));
    EXPECT_TRUE(Active(Home("Chicken/goBlockerParent")));
}

// The title and hints follow the language itself. The level and hearts texts are written when a
// row changes, so they keep the old language until the next upgrade.
TEST_F(UpgradePanelTest, ALanguageSwitchRewritesTheTitleAndEveryBlockerHintButNotTheLevelAndHeartsTexts) {
    Launch();
    PlantDog();
    L10n::SetLanguage("Español");
    Frame();
    EXPECT_EQ(TextAt(std::string(Card) + "upgradePanelTitleText"), "Mejoras de animales");
    // The first pair spells out its type, so the braced ones after it can convert to the same
    // pair. Each area is represented by one animal that is not planted yet.
    for (const auto& [area, animal] : {std::pair{"Home", "Cat"}, {"Barnyard", "Pig"}, {"Savanna", "Rhino"}}) {
        SCOPED_TRACE(animal);
        EXPECT_EQ(TextAt(RowPath(area, animal) + "goBlockerParent/txtBlocker"), "Consíguelo para desbloquear");
    }
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtLevel")), "Level 1/50");
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtHearts")), "1 hearts");
    // No frame runs before the next check, so the row has to be rewritten inside the upgrade call.
    GeneratorAt(0, 0).Upgrade(1);
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtLevel")), "Nivel 2/50");
    EXPECT_EQ(TextAt(Home("Dog/goInfoPanel/txtHearts")), "2 corazones");
}

TEST_F(UpgradePanelTest, ASwipeTurnsToTheNextAreaWhoseBannerTakesTheHeader) {
    Launch();
    Open();
    auto& header = Component<Presentation::Panels::HeaderComponent>(std::string(Card) + "headerComponent");
    EXPECT_EQ(header.txtEnvironmentName->text, "Home");
    // Asks whether a page is drawn through its canvas group: a page off screen has its alpha at 0
    // and is not deactivated.
    auto drawn = [this](const char* area) {
        return Component<Engine::CanvasGroup>(std::string(Card) + "scrollSnap/ContentPanel/" + area).alpha > 0;
    };
    EXPECT_TRUE(drawn("Home"));
    EXPECT_FALSE(drawn("Barnyard"));
    const auto window = app->WindowSize();
    // The swipe runs leftwards from 80% to 20% of the window's width. The stop at 40% has covered
    // 0.4 of the width, enough to have both pages in view.
    const Engine::Vector2 from{window.x * 0.8f, window.y * 0.6f};
    input->Press(from);
    input->Move({window.x * 0.6f, from.y});
    input->Move({window.x * 0.4f, from.y});
    // Half way, both pages are on screen; the others are not drawn at all.
    EXPECT_TRUE(drawn("Home"));
    EXPECT_TRUE(drawn("Barnyard"));
    EXPECT_FALSE(drawn("Pond"));
    input->Move({window.x * 0.2f, from.y});
    input->Release({window.x * 0.2f, from.y});
    // Leaves the page time to settle before its final place is read.
    Seconds(1);
    EXPECT_FALSE(drawn("Home"));
    EXPECT_TRUE(drawn("Barnyard"));
    // Pages count from 0, so 1 is the second area.
    EXPECT_EQ(Component<Engine::PageScrollView>(std::string(Card) + "scrollSnap").CurrentPage(), 1);
    EXPECT_EQ(header.txtEnvironmentName->text, "Barnyard");
    const Engine::SpritePtr banner = Presentation::Widgets::SpriteLookup::Find("Images/UI/Upgrade_Panel/1x/Headers/Barnyard");
    // Without this, a missing sprite would equal a missing banner in the next check, and the one
    // after it would dereference null.
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(header.banner->sprite, banner);
    EXPECT_EQ(header.backdrop->color, banner->background);
    // The Barnyard's first row stands where the Dog's stood.
    EXPECT_TRUE(app->WindowRectOf(*Find(RowPath("Barnyard", "Pig"))));
    // The Home page has moved out to the left, so the Dog's row now starts at a negative x.
    EXPECT_LT(app->WindowRectOf(*Find(RowPath("Home", "Dog")))->x, 0);
}

TEST_F(UpgradePanelTest, ThePriceSinksWhileHeldAndComesBackWhenTheFingerSlidesOffOrLifts) {
    Launch();
    PlantDog();
    SetHearts(1000);
    Frame();
    Open();
    auto& price = Component<Engine::RectTransform>(Home("Dog/btnUpgrade/Face/txtPrice"));
    const Engine::Vector2 rest = price.OffsetMin();
    // While pressed, the price sits 20 units lower than at rest.
    const Engine::Vector2 sunk = rest - Engine::Vector2{0, 20};
    const Engine::Rect button = *app->WindowRectOf(*Find(Home("Dog/btnUpgrade")));
    // Near the right edge, so sliding off stays short of a swipe.
    const Engine::Vector2 inside{button.x + button.width - 3, button.y + button.height / 2};
    // The inside point is 3 pixels short of the right edge, so 8 pixels further lies 5 pixels
    // outside the button.
    const Engine::Vector2 outside{inside.x + 8, inside.y};
    input->Press(inside);
    EXPECT_EQ(price.OffsetMin(), sunk);
    input->Move(outside);
    EXPECT_EQ(price.OffsetMin(), rest);
    input->Move(inside);
    EXPECT_EQ(price.OffsetMin(), sunk);
    input->Release(inside);
    EXPECT_EQ(price.OffsetMin(), rest);
    // Sliding off and back keeps the press alive: lifting inside the button still buys one level.
    EXPECT_EQ(GeneratorAt(0, 0).Level(), 2);

    // A button the hearts cannot pay does not sink; one that stops being payable under
    // the finger comes back up all the same.
    SetHearts(0);
    Frame();
    input->Press(inside);
    EXPECT_EQ(price.OffsetMin(), rest);
    input->Release(inside);
    SetHearts(1000);
    Frame();
    input->Press(inside);
    SetHearts(0);
    Frame();
    // Makes sure the button has really been switched off before the finger lifts; otherwise the
    // last check would only repeat the ordinary release.
    ASSERT_FALSE(Interactable(Home("Dog/btnUpgrade")));
    input->Release(inside);
    EXPECT_EQ(price.OffsetMin(), rest);
}

TEST_F(UpgradePanelTest, ClosingDuringThePopupStopsItAndFadesOutFromTheScaleItHadReached) {
    Launch();
    Click("HUD/BottomBar/btnUpgradePanel");
    Frames(5);
    Engine::SceneObject& card = *Find(std::string(Card));
    const float scale = card.GetTransform().localScale.x;
    // These two bounds prove that the pop-up is still under way after five frames. With the scale
    // near 0 or 1, the comparison after closing would show little.
    ASSERT_GT(scale, 0.1f);
    ASSERT_LT(scale, 0.95f);
    BackKey();
    Frames(3);
    // Three frames later the scale is the one read before closing, so the pop-up no longer drives
    // it; only the alpha goes down.
    EXPECT_FLOAT_EQ(card.GetTransform().localScale.x, scale);
    auto& group = Component<Engine::CanvasGroup>(std::string(Card));
    EXPECT_LT(group.alpha, 1);
    EXPECT_FALSE(group.blocksRaycasts);  // no taps while it fades
    Seconds(0.3f);
    EXPECT_FALSE(card.ActiveSelf());
    // Taps are let through to the card again once it is hidden, or the next opening would show a
    // panel that ignores them.
    EXPECT_TRUE(group.blocksRaycasts);
}

}  // namespace
