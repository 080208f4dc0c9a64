// Tab, Shift+Tab and Enter on the game's scene: the ring walks the buttons a tap could
// press, in reading order, and Enter presses the one in it.
#include "presentation/hud/KeyboardFocus.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/panels/SettingsFixture.h"
#include "presentation/panels/shop/ShopUIController.h"
#include "shop/ShopManager.h"

namespace {

using namespace Tallgrass;

class KeyboardFocusTest : public Testing::SettingsFixture {
protected:
    // A key goes down as the keyboard sends it, and a frame takes it in.
    void Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = key == SDLK_ESCAPE ? SDL_SCANCODE_ESCAPE : SDL_GetScancodeFromKey(key);
        event.key.keysym.mod = modifiers;
        Engine::Application::PushEvent(event);
        Frame();
    }
    void Tab(bool back = false) { Key(SDLK_TAB, back ? KMOD_LSHIFT : KMOD_NONE); }
    Presentation::Hud::KeyboardFocus& Focus() { return Component<Presentation::Hud::KeyboardFocus>("KeyboardFocus"); }
    std::string Focused() {
        Engine::Button* button = Focus().Focused();
        return button ? button->Object().Path() : "(none)";
    }
    std::string FocusedName() {
        Engine::Button* button = Focus().Focused();
        return button ? button->Object().Name() : "(none)";
    }
    bool RingShown() { return Shown("KeyboardFocus/FocusRing"); }
    Engine::Rect ScreenRectOf(const std::string& path) { return Component<Engine::RectTransform>(path).ScreenRect(); }
};

TEST_F(KeyboardFocusTest, TabWalksTheOpenPanelInReadingOrderAndEnterPressesTheButtonInTheRing) {
    Launch();
    OpenSettings();
    std::vector<std::string> walked;
    for (int i = 0; i < 9; ++i) {
        Tab();
        walked.push_back(FocusedName());
    }
    // The HUD under the dim layer is out of reach; the walk goes round.
    EXPECT_EQ(walked, (std::vector<std::string>{"btnClose", "btnSound", "btnMusic", "btnVibration", "btnReduceMotion",
                                                "btnLanguage", "btnOptions", "btnCredits", "btnClose"}));
    Tab(true);
    EXPECT_EQ(FocusedName(), "btnCredits");
    Tab(true);
    Tab(true);
    Tab(true);
    EXPECT_EQ(FocusedName(), "btnReduceMotion");

    // The ring stands round its button.
    ASSERT_TRUE(RingShown());
    const Engine::Rect ring = ScreenRectOf("KeyboardFocus/FocusRing");
    const Engine::Rect button = ScreenRectOf(std::string(Card) + "btnReduceMotion");
    EXPECT_LT(ring.x, button.x);
    EXPECT_LT(ring.y, button.y);
    EXPECT_GT(ring.XMax(), button.XMax());
    EXPECT_GT(ring.YMax(), button.YMax());

    Key(SDLK_RETURN);
    EXPECT_TRUE(Settings().IsReduceMotionOn());
    Key(SDLK_KP_ENTER);
    EXPECT_FALSE(Settings().IsReduceMotionOn());
    // Alt+Enter belongs to the window.
    Key(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(Settings().IsReduceMotionOn());
    EXPECT_EQ(FocusedName(), "btnReduceMotion");

    // Enter on the close button closes the panel, and the ring goes with it.
    for (int i = 0; i < 4; ++i) Tab();
    ASSERT_EQ(FocusedName(), "btnClose");
    Key(SDLK_RETURN);
    EXPECT_FALSE(Settings().IsOpen());
    EXPECT_EQ(Focused(), "(none)");
    EXPECT_FALSE(RingShown());
}

TEST_F(KeyboardFocusTest, WithNoPanelOpenTabWalksTheHudAndAPressOfTheMouseTakesTheRingAway) {
    Launch();
    std::vector<std::string> walked;
    for (Tab(); walked.empty() || Focused() != walked.front(); Tab()) {
        walked.push_back(Focused());
        ASSERT_LT(walked.size(), 30u);
    }
    EXPECT_NE(std::find(walked.begin(), walked.end(), "HUD/BottomBar/btnSettings"), walked.end());
    for (const std::string& path : walked) EXPECT_EQ(path.rfind("Panels/", 0), std::string::npos) << path;

    while (FocusedName() != "btnSettings") Tab();
    Key(SDLK_RETURN);
    EXPECT_TRUE(Settings().IsOpen());
    EXPECT_EQ(Focused(), "(none)");  // the panel on top changed
    Seconds(0.6f);
    Tab();
    EXPECT_EQ(FocusedName(), "btnClose");

    Click(std::string(Card) + "btnMusic");
    EXPECT_EQ(Focused(), "(none)");
    EXPECT_FALSE(RingShown());
    EXPECT_FALSE(Settings().IsMusicOn());  // the click itself still counts

    // Escape closes the panel as the back key does, and takes the ring along.
    Tab();
    ASSERT_TRUE(RingShown());
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Settings().IsOpen());
    Frame();
    EXPECT_FALSE(RingShown());
}

TEST_F(KeyboardFocusTest, AButtonOfTheShopsListScrolledOutOfViewIsScrolledInWhenItTakesTheRing) {
    Launch();
    auto& shop = Component<Presentation::Panels::ShopUIController>("ShopPanel/shopContainer");
    shop.OpenPanel();
    Seconds(0.6f);
    Engine::ScrollRect& list = *shop.ScrollView();
    const Engine::Rect view = list.Object().GetComponent<Engine::RectTransform>()->ScreenRect();
    int inList = 0;
    bool scrolled = false;
    std::string first;
    for (Tab(); first.empty() || Focused() != first; Tab()) {
        if (first.empty()) first = Focused();
        ASSERT_LT(inList, 40);
        Engine::Button& button = *Focus().Focused();
        if (!button.Object().IsChildOf(list.Object())) continue;
        ++inList;
        scrolled = scrolled || list.VerticalNormalizedPosition() < 1;
        const Engine::Vector2 centre = button.Object().GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        EXPECT_TRUE(view.Contains(centre)) << Focused();
    }
    EXPECT_EQ(inList, static_cast<int>(Game().Shop().NonStoreProductCatalog().size()));
    EXPECT_TRUE(scrolled);

    // A card that goes while its button is in the ring takes the ring with it, and Enter
    // then presses nothing.
    while (Focused().find("Special-Harvest/btnPurchase") == std::string::npos) Tab();
    shop.RemoveProductUI("Special-Harvest");
    Key(SDLK_RETURN);
    Frame();
    EXPECT_EQ(Focused(), "(none)");
    EXPECT_FALSE(RingShown());
    EXPECT_FALSE(Shown("ShopPanel/shopContainer/Scroll/ScrollContent/Special"));
}

}  // namespace
