/*
 * Drives one centred button with mouse and finger events and checks when it clicks, looks pressed
 * or is blocked. SetUp builds the canvas and counts clicks through a listener; each test then
 * queues input and runs frames, since it is the frame that hands queued events to the UI. Taps use
 * the 540 x 960 window, while the raycast queries use screen pixels at twice that scale. A second
 * canvas with a higher order serves the tests about what lies on top.
 */
#include <vector>

#include "common/EngineTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {

using namespace Tallgrass::Engine;

// A button in the middle of the screen: window rectangle (220, 455) to (320, 505).
class UIEventTest : public Tallgrass::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& canvas = CreateCanvas(GetScene(), "Canvas", 0);
        button = &CreateButton(canvas, "btnPlant", "Plant", Color::White());
        // The size is in canvas units, two to a window pixel here: 200 x 100 becomes 100 x 50
        // around the window's centre (270, 480).
        Place(button->Object(), {0.5f, 0.5f}, {200, 100});
        // This listener is added first, so it runs in every test until a test clears the list.
        button->onClick.AddListener([this] { ++clicks; });
        Frames();
    }

    // A second canvas above the first with a panel covering the whole screen.
    CanvasGroup& AddCoveringPanel() {
        // Order 5 against the button canvas's 0 is what puts the panel on top.
        SceneObject& top = CreateCanvas(GetScene(), "Popup", 5);
        SceneObject& panel = CreateUIObject(top, "Panel");
        Stretch(panel);
        AddPanel(panel, Color{0, 0, 0, 0.5f});
        // The group is returned so that a test can let taps through the panel without hiding it.
        return panel.AddComponent<CanvasGroup>();
    }

    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UIEventTest, AButtonClicksWhenReleasedOverItself) {
    Tap(270, 480);
    EXPECT_EQ(clicks, 1);
    // Pressed on it, released elsewhere: no click.
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    // The press gets frames of its own, so the button already holds it when the pointer moves
    // away.
    Frames();
    // The motion and the release are handled in the order they were queued, so the release is
    // judged at the new position.
    PushMouse(SDL_MOUSEMOTION, 100, 100);
    PushMouse(SDL_MOUSEBUTTONUP, 100, 100);
    Frames();
    EXPECT_EQ(clicks, 1);
    // Pressed elsewhere, released on it: no click either.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Frames();
    PushMouse(SDL_MOUSEMOTION, 270, 480);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 480);
    Frames();
    EXPECT_EQ(clicks, 1);
    // A finger works like the mouse; its position is a fraction of the window.
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 7;
    down.tfinger.x = 270.0f / 540.0f;
    down.tfinger.y = 480.0f / 960.0f;
    Application::PushEvent(down);
    Frames();
    // Copying the press keeps the finger's id and position, so the release belongs to the same
    // touch and lands on the button.
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    Application::PushEvent(up);
    Frames();
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIEventTest, ANonInteractableButtonDoesNotClick) {
    button->SetInteractable(false);
    Tap(270, 480);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Tap(270, 480);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventTest, AListenerMayRemoveItselfOrAllOthersDuringItsClick) {
    // The listener captures the id by reference because AddListener returns it only after the
    // lambda is made; by the first click it holds the real id.
    ClickEvent::ListenerId once = 0;
    int onceCalls = 0, laterCalls = 0;
    once = button->onClick.AddListener([&] {
        ++onceCalls;
        button->onClick.RemoveListener(once);
    });
    // It stands behind the listener that removes itself. Two calls in two taps show that the
    // removal during the first click did not make the list skip its neighbour.
    button->onClick.AddListener([&] { ++laterCalls; });
    Tap(270, 480);
    Tap(270, 480);
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(laterCalls, 2);
    EXPECT_EQ(clicks, 2);

    int afterClear = 0;
    // This drops the fixture's own counter too, so clicks can no longer tell whether the next tap
    // arrived; the empty list at the end does.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { button->onClick.RemoveAllListeners(); });
    // Still in the list when the click begins, but cleared by the listener before it, so it must
    // not run even in that same click.
    button->onClick.AddListener([&] { ++afterClear; });
    Tap(270, 480);
    EXPECT_EQ(afterClear, 0);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
}

TEST_F(UIEventTest, ACanvasGroupDecidesWhetherTapsReachWhatLiesBelow) {
    CanvasGroup& group = AddCoveringPanel();
    Frames();
    Tap(270, 480);
    EXPECT_EQ(clicks, 0);
    // The panel stays active and on top; only its group stops catching the pointer, and the same
    // tap now reaches the button.
    group.blocksRaycasts = false;
    Tap(270, 480);
    EXPECT_EQ(clicks, 1);
    // A group above the button that is not interactable turns it off.
    CanvasGroup& own = button->Object().AddComponent<CanvasGroup>();
    own.interactable = false;
    Tap(270, 480);
    EXPECT_EQ(clicks, 1);
    // The button's own flag was not touched: IsInteractable also takes the group into account.
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(UIEventTest, TheUIQueryListsElementsUnderAPointTopmostFirst) {
    AddCoveringPanel();
    // The point is in screen pixels: (540, 960) is the centre, the same spot as (270, 480) in the
    // window.
    const std::vector<UIRaycastResult> hits = app->GetEventSystem().RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "Panel");
    EXPECT_EQ(hits[1].object->Name(), "btnPlant");
    // The label is not a raycast target; outside the button only the panel is hit.
    EXPECT_EQ(app->GetEventSystem().RaycastAll({50, 50}).size(), 1u);
    // With the popup inactive nothing is left at (50, 50): the button's canvas covers that point
    // but does not count as UI under the pointer.
    GetScene().Find("Popup")->SetActive(false);
    EXPECT_FALSE(app->GetEventSystem().IsPointerOverUI({50, 50}));
    EXPECT_TRUE(app->GetEventSystem().IsPointerOverUI({540, 960}));
}

TEST_F(UIEventTest, PressedButtonsFollowThePointerInAndOut) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Frames();
    EXPECT_TRUE(button->IsPressed());
    PushMouse(SDL_MOUSEMOTION, 20, 20);
    Frames();
    EXPECT_FALSE(button->IsPressed());
    // A different point from the press, but still inside the button. Being over the same button
    // counts, not returning to the same pixel.
    PushMouse(SDL_MOUSEMOTION, 275, 482);
    Frames();
    EXPECT_TRUE(button->IsPressed());
    PushMouse(SDL_MOUSEBUTTONUP, 275, 482);
    Frames();
    EXPECT_FALSE(button->IsPressed());
    // Leaving and coming back before the release does not cancel the click, and it does not add a
    // second one.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
