// The gem shop: its buttons, its cards and sections, the confirmation, the scroll to the
// gem bundles, and the products' updates while it is open.
#include <cmath>
#include <fstream>

#include "common/FarmSceneTest.h"
#include "core/Extensions.h"
#include "economy/LevelManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/hud/UIController.h"
#include "presentation/panels/shop/ProductCardUI.h"
#include "presentation/panels/shop/PurchaseApproveUIContainer.h"
#include "presentation/panels/shop/ShopUIController.h"
#include "services/localization/L10n.h"
#include "shop/ExpirableShopProduct.h"
#include "shop/ShopManager.h"

namespace {

using namespace Tallgrass;
using Presentation::Panels::PurchaseApproveUIContainer;
using Presentation::Panels::ShopUIController;

// Ends with a slash, so a section name can follow directly. The other paths have none.
constexpr const char* List = "ShopPanel/shopContainer/Scroll/ScrollContent/";
constexpr const char* Approve = "Panels/approveUIContainer";
constexpr const char* BottomButton = "HUD/BottomBar/shopButtonGO";
constexpr const char* TopButton = "HUD/TopBar/topShopButtonGo";

// Fixture that opens the shop, buys from its cards and moves the clock. What it reads comes from
// the scene, the shop controller and the game's own products.
class ShopPanelTest : public Testing::FarmSceneTest {
protected:
    ShopUIController& Shop() { return Component<ShopUIController>("ShopPanel/shopContainer"); }
    PurchaseApproveUIContainer& Confirmation() { return Component<PurchaseApproveUIContainer>(Approve); }
    Engine::ScrollRect& Scroll() { return *Shop().ScrollView(); }
    // Builds a card's path from its section and product id: "Gem" and "Gem-Starter" give
    // "ShopPanel/shopContainer/Scroll/ScrollContent/Gem/Content/Gem-Starter".
    static std::string Card(const std::string& section, const std::string& id) {
        return std::string(List) + section + "/Content/" + id;
    }
    std::string TextAt(const std::string& path) { return Component<Engine::Text>(path).text; }
    // A removed object and a hidden one both give false. Tests that need to know that a card is
    // really gone ask Find for null instead.
    bool Shown(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    // Opens the panel through its controller, so it works below level 5 too, where the shop
    // buttons are hidden. The wait lets the opening animation end before a card is clicked.
    void OpenShop() {
        Shop().OpenPanel();
        Seconds(0.6f);
    }
    // Only presses the card's button. For a product the player can afford this opens the
    // confirmation, and nothing is spent until that is answered.
    void Buy(const std::string& section, const std::string& id) { Click(Card(section, id) + "/btnPurchase"); }
    // A level-up and its bonus, collected.
    void LevelUp() {
        Game().LevelManager().UpdateLevel();
        Frame();
        BackKey();
        Seconds(0.4f);
    }
    // Needs "Special-Harvest" in the catalog as an expirable product: a reference cast to a wrong
    // type throws.
    Models::Shop::ExpirableShopProduct& Offer() {
        return dynamic_cast<Models::Shop::ExpirableShopProduct&>(*Game().Shop().GetNonStoreProduct("Special-Harvest"));
    }
    // The offer ends ten seconds from now.
    void LaunchBeforeTheOfferEnds() {
        // The clock is set before the launch, so the offer is loaded with this time as its
        // present.
        clock.Set(LocalDateTime::FromCivil(2027, 3, 31, 23, 59, 49));
        Launch();
    }
    // Upper edge in screen coordinates, where y grows upwards: YMax is the top of a rectangle and
    // y its bottom.
    float SectionTop(const std::string& section) { return Component<Engine::RectTransform>(List + section).ScreenRect().YMax(); }
    float ViewportTop() { return Component<Engine::RectTransform>("ShopPanel/shopContainer/Scroll").ScreenRect().YMax(); }
};

TEST_F(ShopPanelTest, TheShopButtonsWaitForLevelFiveAndAGameThatHasItShowsThemAtOnce) {
    Launch();
    EXPECT_FALSE(Shown(BottomButton));
    EXPECT_FALSE(Shown(TopButton));
    // Only a level-up to 5 shows them.
    Models::LevelManager::LeveledUp.Raise(6);
    // The event was raised by hand and the game's own level did not move, so the level-ups below
    // still start from 1.
    Frame();
    EXPECT_FALSE(Shown(BottomButton));
    // Three level-ups lead from 1 to 4, one short of the limit. The single one after the check
    // reaches 5.
    for (int level = 2; level <= 4; ++level) LevelUp();
    EXPECT_FALSE(Shown(BottomButton));
    LevelUp();
    ASSERT_EQ(Game().LevelManager().Level(), 5);
    EXPECT_TRUE(Shown(BottomButton));
    EXPECT_TRUE(Shown(TopButton));

    // In the new launch nobody levels up, so the buttons must be shown from the saved level and
    // not by the event.
    lifecycle->Quit();
    Launch();
    EXPECT_TRUE(Shown(BottomButton));
    EXPECT_TRUE(Shown(TopButton));
    Click(TopButton);
    EXPECT_TRUE(Shop().IsUIActive());
}

TEST_F(ShopPanelTest, EveryProductHasItsCardInTheSectionOfItsKindInCatalogOrder) {
    Launch();
    OpenShop();
    const auto& catalog = Game().Shop().NonStoreProductCatalog();
    std::map<std::string, std::vector<std::string>> bySection;
    for (const Models::Shop::ShopProduct* product : catalog) {
        // The section is the id up to its first dash: "Multiplier-2x-4h" belongs to "Multiplier".
        // An id without a dash would be its own section.
        const std::string kind = product->Id().substr(0, product->Id().find('-'));
        bySection[kind].push_back(product->Id());
        EXPECT_NE(Shop().ProductCard(product->Id()), nullptr) << product->Id();
    }
    // The map sorts the sections by name, so only the order of cards within a section is compared,
    // not the order of the sections in the list.
    for (const auto& [section, ids] : bySection) {
        SCOPED_TRACE(section);
        Engine::SceneObject* content = Find(std::string(List) + section + "/Content");
        ASSERT_NE(content, nullptr);
        // Stops the test on a wrong count, which keeps Child(i) in range below and also rules out
        // extra cards.
        ASSERT_EQ(content->ChildCount(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(content->Child(i).Name(), ids[i]);
    }
    struct Shows {
        const char* path;
        const char* text;
    };
    // One or two samples per kind of card, with paths relative to the list. They cover amounts,
    // names, prices and a bundle's contents, which take one line per payout.
    const Shows shows[] = {
        {"Multiplier/Content/Multiplier-2x-4h/txtProductAmount", "4h"},
        {"Multiplier/Content/Multiplier-2x-4h/txtProductName", "Income x2"},
        {"Multiplier/Content/Multiplier-10x-1h/btnPurchase/Face/txtProductPrice", "35"},
        {"TimeJump/Content/TimeJump-12h/txtProductName", "Time Jump 12h"},
        {"Special/Content/Special-Harvest/txtTitle", "Harvest Festival"},
        {"Special/Content/Special-Harvest/btnPurchase/Face/txtProductPrice", "15"},
        {"Gem/Content/Gem-Farmer/txtContents", "Income x4, 8h\nTime Jump 6h\n+10 gems"},
    };
    for (const Shows& expected : shows) {
        SCOPED_TRACE(expected.path);
        EXPECT_EQ(TextAt(std::string(List) + expected.path), expected.text);
    }
    const auto& picture = Component<Engine::Image>(Card("Multiplier", "Multiplier-2x-4h") + "/imgMultiplier");
    ASSERT_NE(picture.sprite, nullptr);
    // The picture goes by the factor alone: the 4h card shows "Multiplier-2", without its
    // duration.
    EXPECT_EQ(picture.sprite->name, "Multiplier-2");
    EXPECT_NE(Component<Engine::Image>(Card("TimeJump", "TimeJump-12h") + "/imgTime").sprite, nullptr);
}

TEST_F(ShopPanelTest, TheConfirmationUsesTheProductOnlyWhenThePlayerSaysSoAndTheCardStays) {
    Launch();
    OpenShop();
    Buy("Multiplier", "Multiplier-2x-4h");
    ASSERT_TRUE(Confirmation().IsOpen());
    // Being the HUD's top panel is what puts the confirmation ahead of the shop for the back key.
    EXPECT_EQ(Component<Presentation::Hud::UIController>("HUD").TopPanel(), &Confirmation().Object());
    // The two spaces are part of the expected text: the question and the product's description are
    // joined as they are.
    EXPECT_EQ(TextAt(std::string(Approve) + "/questionText"), "Would you like to use  Income x2 for 4 hours");
    Seconds(0.6f);
    Click(std::string(Approve) + "/btnClose");
    Seconds(0.4f);
    // Closing without an answer costs nothing: the 50 gems and the multiplier of 1 are as before.
    EXPECT_EQ(Game().SecCurrency(), 50);
    EXPECT_EQ(Game().multiplier, 1);

    // The same card again, which shows that a refused question leaves nothing behind that would
    // block the next one.
    Buy("Multiplier", "Multiplier-2x-4h");
    Seconds(0.6f);
    Click(std::string(Approve) + "/useButton");
    // The price of 10 leaves 40 of 50 gems. The booster is kept under "Multiplier-2", the factor
    // without the duration.
    EXPECT_EQ(Game().SecCurrency(), 40);
    EXPECT_EQ(Game().multiplier, 2);
    EXPECT_EQ(Game().SideBoosterDict.count("Multiplier-2"), 1u);
    // The confirmation counts as closed as soon as the button is pressed. The wait after it shows
    // that its closing does not take the shop or the card along.
    EXPECT_FALSE(Confirmation().IsOpen());
    Seconds(0.4f);
    EXPECT_TRUE(Shop().IsUIActive());
    EXPECT_TRUE(Shown(Card("Multiplier", "Multiplier-2x-4h")));
}

TEST_F(ShopPanelTest, TheBackKeyClosesTheConfirmationFirstAndThenTheShop) {
    Launch();
    OpenShop();
    Buy("Multiplier", "Multiplier-2x-4h");
    Seconds(0.6f);
    BackKey();
    Seconds(0.4f);
    EXPECT_FALSE(Confirmation().IsOpen());
    EXPECT_TRUE(Shop().IsUIActive());

    // With the confirmation gone the same key now reaches the shop. The gems are still 50, so
    // neither press counted as a yes.
    BackKey();
    Seconds(0.4f);
    EXPECT_FALSE(Shop().IsUIActive());
    EXPECT_EQ(Game().SecCurrency(), 50);
}

TEST_F(ShopPanelTest, ACardPricedAboveTheGemsScrollsSmoothlyToTheGemSectionAndSnapsOntoIt) {
    Launch();
    OpenShop();
    // A normalized position of 1 is the top of the list and 0 its end, so scrolling down makes the
    // value fall.
    ASSERT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), 1);
    Shop().ProductCard("TimeJump-12h")->PurchaseButtonClick();  // 60 gems of 50
    EXPECT_FALSE(Confirmation().IsOpen());
    Frame();
    EXPECT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), 1);  // the first frame waits
    float last = 1;
    int frames = 0;
    // The limit of 600 frames keeps a scroll that never ends from hanging the test. Every frame
    // has to move the list further down, so the scroll must also stop in the frame in which it
    // arrives, without a standing frame at the end.
    for (; Shop().IsScrolling() && frames < 600; ++frames) {
        Frame();
        const float now = Scroll().VerticalNormalizedPosition();
        ASSERT_LT(now, last) << "frame " << frames;
        last = now;
    }
    // More than ten frames tell a smooth movement from a jump.
    EXPECT_GT(frames, 10);
    // The bundles are the list's last section: the list ends there, exactly.
    EXPECT_EQ(Scroll().VerticalNormalizedPosition(), 0.0f);
    // The section's top lies above the viewport's bottom edge and not above its top edge, so its
    // heading is in view.
    EXPECT_GT(SectionTop("Gem"), Component<Engine::RectTransform>("ShopPanel/shopContainer/Scroll").ScreenRect().y);
    EXPECT_LE(SectionTop("Gem"), ViewportTop());

    // A section that the list's end does not hold back stops at the list's top.
    Shop().ScrollToContainer("TimeJump");
    // This time the list moves back up from its end. The top of TimeJump has to meet the
    // viewport's top to within one unit.
    for (frames = 0; Shop().IsScrolling() && frames < 600; ++frames) Frame();
    EXPECT_GT(Scroll().VerticalNormalizedPosition(), 0);
    EXPECT_NEAR(SectionTop("TimeJump"), ViewportTop(), 1);
}

TEST_F(ShopPanelTest, RemovingTheLastCardOfASectionRemovesTheSectionAndTheScrollGoesNowhere) {
    Launch();
    Shop().RemoveProductUI("Gem-Starter");
    // The scene is searched one frame after the removal. With one bundle left the section has to
    // stay.
    Frame();
    EXPECT_EQ(Find(Card("Gem", "Gem-Starter")), nullptr);
    EXPECT_NE(Find(std::string(List) + "Gem"), nullptr);
    Shop().RemoveProductUI("Gem-Farmer");
    // Removing a card that is already gone must do nothing, even though the first call emptied the
    // section.
    Shop().RemoveProductUI("Gem-Farmer");
    Frame();
    EXPECT_EQ(Find(std::string(List) + "Gem"), nullptr);
    EXPECT_EQ(Shop().ProductCard("Gem-Farmer"), nullptr);

    OpenShop();
    // At 60 gems this is more than the 50 in hand, which would normally start the scroll to the
    // gem section. With that section removed the list stays at 1 and no confirmation opens.
    Buy("TimeJump", "TimeJump-12h");
    Seconds(1);
    EXPECT_FALSE(Shop().IsScrolling());
    EXPECT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), 1);
    EXPECT_FALSE(Confirmation().IsOpen());
}

TEST_F(ShopPanelTest, AKindWithoutACardIsLoggedAndSectionsWithoutProductsAreGone) {
    // Works on a copy of the resources next to the data directory, so the catalog the other tests
    // read is left untouched.
    const auto resources = options.dataDir.parent_path() / (options.dataDir.filename().string() + "-resources");
    std::filesystem::copy(*options.resources, resources, std::filesystem::copy_options::recursive);
    // The stream is a temporary that closes at the end of this statement, so the catalog is fully
    // written before the new host reads it.
    std::ofstream(resources / "NonStoreProductCatalog.json") << R"([
        {"Id": "Multiplier-2x-4h", "PaymentMethod": {"Amount": 10}, "Payouts": [{"Type": "Multiplier", "Data": "4:00-2"}]},
        {"Id": "Mystery-1", "PaymentMethod": {"Amount": 5}, "Payouts": [{"Type": "Gem", "Data": "1"}]}
    ])";
    options.resources = resources;
    // The old host is destroyed first. With the assignment alone, the new one would be built while
    // the old one was still alive. The changed resource path in options has to be set before that.
    host.reset();
    host = std::make_unique<App::GameHost>(options, clock);
    Launch();
    // The unknown kind is logged and skipped, and the Multiplier card of the same catalog is still
    // made.
    EXPECT_TRUE(log.Contains("ShopUIController::CreateNonStoreProducts(): UI of Mystery is not exist yet."));
    EXPECT_EQ(Shop().ProductCard("Mystery-1"), nullptr);
    EXPECT_NE(Find(Card("Multiplier", "Multiplier-2x-4h")), nullptr);
    for (const char* gone : {"TimeJump", "Special", "Gem"}) EXPECT_EQ(Find(std::string(List) + gone), nullptr) << gone;
    // With an error code remove_all reports a failure there instead of throwing, so a leftover
    // folder cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(resources, ignored);
}

TEST_F(ShopPanelTest, TheOffersCountdownRunsWhileOpenAndItsCardGoesInTheFrameItEnds) {
    LaunchBeforeTheOfferEnds();
    const std::string timer = Card("Special", "Special-Harvest") + "/Countdown/txtExpireDateTimer";
    OpenShop();
    EXPECT_TRUE(Shown(timer));
    // Ten seconds at launch, less the 0.6 spent on opening, leave about 9.4, shown as 9. Two
    // seconds later it shows 7.
    EXPECT_EQ(TextAt(timer), "00:00:09");
    Seconds(2);
    EXPECT_EQ(TextAt(timer), "00:00:07");
    int frames = 0;
    // The section has to exist before each frame in which the offer still runs. The loop ends
    // right after the frame that expires it, and no further frame is run, so the checks below hold
    // only if the card went in that same frame. At most 1200 frames are tried.
    while (Offer().ExpireState() != Models::Shop::ExpireState::Expired && frames++ < 60 * 20) {
        ASSERT_NE(Find(std::string(List) + "Special"), nullptr);
        Frame();
    }
    EXPECT_EQ(Find(std::string(List) + "Special"), nullptr);
    EXPECT_EQ(Shop().ProductCard("Special-Harvest"), nullptr);
}

TEST_F(ShopPanelTest, WhileTheShopIsClosedNothingCountsAndAnOfferThatEndedMeanwhileGoesOnOpening) {
    LaunchBeforeTheOfferEnds();
    EXPECT_FALSE(Offer().ShouldUpdate());  // not even before the first opening
    OpenShop();
    EXPECT_TRUE(Offer().ShouldUpdate());
    Shop().ClosePanel();
    Seconds(0.4f);
    // The rule holds for all updatable products of the shop, not just for the offer.
    for (Models::IUpdatable* product : Game().Shop().UpdatableProducts()) EXPECT_FALSE(product->ShouldUpdate());
    // Nothing may count while the shop is closed, so the value is compared exactly. The 12 seconds
    // are longer than what was left, so the offer is over by the clock while its card is still in
    // the list.
    const double left = Offer().CurrentTime();
    Seconds(12);
    EXPECT_EQ(Offer().CurrentTime(), left);
    EXPECT_NE(Find(std::string(List) + "Special"), nullptr);
    Shop().OpenPanel();
    // A single frame after reopening is enough to notice the end and take the section away.
    Frame();
    EXPECT_EQ(Find(std::string(List) + "Special"), nullptr);
}

// The clock runs on while the app is in the background: an open shop comes back with
// the time that is left, and without an offer that ended meanwhile.
TEST_F(ShopPanelTest, BackFromTheBackgroundTheOfferShowsTheTimeLeftOrIsGone) {
    clock.Set(LocalDateTime::FromCivil(2027, 3, 31, 22, 59, 49));  // an hour and ten seconds left
    Launch();
    const std::string timer = Card("Special", "Special-Harvest") + "/Countdown/txtExpireDateTimer";
    OpenShop();
    EXPECT_EQ(TextAt(timer), "01:00:09");

    app->Paused.Raise(true);
    // Half an hour passes without a frame, so 01:00:09 must become 00:30:09 in the first frame
    // after the return.
    clock.Advance(1800);
    app->Paused.Raise(false);
    Frame();
    EXPECT_EQ(TextAt(timer), "00:30:09");

    app->Paused.Raise(true);
    // Another hour is more than the 30 minutes and 9 seconds that are left, so the offer ended in
    // the background.
    clock.Advance(3600);
    app->Paused.Raise(false);
    Frame();
    EXPECT_EQ(Find(std::string(List) + "Special"), nullptr);
    EXPECT_EQ(Shop().ProductCard("Special-Harvest"), nullptr);
}

TEST_F(ShopPanelTest, ATimeJumpShowsWhatItPaysNowWhileTheShopIsOpenAndStandsStillWhileClosed) {
    Launch();
    Game().PlantGenerator(GeneratorAt(0, 0), false);
    Frame();
    const std::string amount = Card("TimeJump", "TimeJump-1h") + "/Amount/txtProductAmount";
    // What one hour pays at the moment of the call. The income is rounded down before it is
    // multiplied: 2.9 per second would give 7200, not 10440.
    auto paysNow = [this] { return Helpers::Extensions::FormatCurrency(3600 * std::floor(Game().MainCurrencyPerSecond())); };
    OpenShop();
    EXPECT_EQ(TextAt(amount), paysNow());
    SetHearts(1e6);
    GeneratorAt(0, 0).Upgrade(10);
    Frame();
    // Kept as text, because paysNow() changes with the next upgrade and the closed shop has to go
    // on showing this older amount.
    const std::string afterUpgrade = paysNow();
    EXPECT_EQ(TextAt(amount), afterUpgrade);
    Shop().ClosePanel();
    Seconds(0.4f);
    // Raises the income behind the closed shop. The second that follows gives the card time to
    // change if it were still updating.
    GeneratorAt(0, 0).Upgrade(10);
    Seconds(1);
    EXPECT_EQ(TextAt(amount), afterUpgrade);
    Shop().OpenPanel();
    Frame();
    EXPECT_EQ(TextAt(amount), paysNow());
    // Confirms that the second upgrade really changed the amount. Without it the check on the
    // closed shop would prove nothing.
    EXPECT_NE(paysNow(), afterUpgrade);
}

TEST_F(ShopPanelTest, OpeningTwiceRestartsNothingAndReopeningWhileItFadesKeepsTheShopOpen) {
    Launch();
    Engine::SceneObject& card = Shop().Object();
    Shop().OpenPanel();
    Seconds(0.25f);
    // The card's size in the middle of its opening. After the second call it may not be smaller,
    // as it would be if the animation began again.
    const float growing = card.GetTransform().localScale.x;
    Shop().OpenPanel();
    Frame();
    EXPECT_GE(card.GetTransform().localScale.x, growing);
    Seconds(0.5f);
    Shop().ClosePanel();
    // Six frames are only part of the closing, so the shop is reopened while it is still fading.
    Frames(6);
    Shop().OpenPanel();
    // Long enough for both animations to end. An end of the closing that still took effect would
    // show here as a hidden, shrunk, transparent or unresponsive panel.
    Seconds(1);
    EXPECT_TRUE(card.ActiveSelf());
    EXPECT_FLOAT_EQ(card.GetTransform().localScale.x, 1);
    EXPECT_FLOAT_EQ(card.GetComponent<Engine::CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(card.GetComponent<Engine::CanvasGroup>()->blocksRaycasts);
    EXPECT_TRUE(Scroll().Enabled());
}

TEST_F(ShopPanelTest, TheShopOpeningOverTheFarmDrawnFromTheLastFrameMatchesAFullRedraw) {
    Launch();
    auto pixels = [this] {
        // Four bytes for each pixel of a 540 by 960 picture, read in rows of 540 * 4 = 2160 bytes.
        std::vector<unsigned char> read(540 * 960 * 4);
        EXPECT_TRUE(app->GetGraphics().ReadPixels(read.data(), 540 * 4));
        return read;
    };
    // Draws the farm once before the opening, so that the shop's first picture builds on an
    // earlier frame.
    app->Render();
    Shop().OpenPanel();
    // The opening frame changes hundreds of calls at once, then the pop-up moves them all.
    for (int frame = 0; frame < 40; frame += 3) {
        SCOPED_TRACE(frame);
        Frames(3);
        app->Render();
        // The order matters: first the picture built on the frames before, then Invalidate and a
        // full redraw. No frame is run between the two, so both show the same moment of the
        // animation and have to match byte for byte.
        const auto incremental = pixels();
        app->GetGraphics().Invalidate();
        app->Render();
        EXPECT_TRUE(incremental == pixels());
    }
}

TEST_F(ShopPanelTest, ALanguageSwitchRewritesTheCardsAndTheQuestion) {
    using Services::Localization::L10n;
    Launch();
    // Switched after the launch, when the cards already exist, so their texts have to be rewritten
    // and not just created in the new language.
    L10n::SetLanguage("Español");
    Frame();
    OpenShop();
    EXPECT_EQ(TextAt(Card("Special", "Special-Harvest") + "/txtTitle"), L10n::t()["Special-Harvest"]);
    // Guards the check above: if the switch had no effect, both sides would still be English and
    // equal.
    EXPECT_NE(L10n::t()["Special-Harvest"], "Harvest Festival");
    EXPECT_EQ(TextAt(Card("Multiplier", "Multiplier-2x-4h") + "/txtProductName"), L10n::t()["Multiplier-2"]);
    Buy("Multiplier", "Multiplier-2x-4h");
    // The question joins two entries with different keys: the general question and the text of the
    // full product id, while the card's name uses the shorter "Multiplier-2".
    EXPECT_EQ(TextAt(std::string(Approve) + "/questionText"),
              L10n::t()["useProductQuestion"] + L10n::t()["Multiplier-2x-4h"]);
}

}  // namespace
