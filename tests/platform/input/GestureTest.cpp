/*
 * Plays touches into a TouchManager with a drag and a pinch recogniser attached, and compares the
 * events they raise, as text, with an expected story. Each Frame makes its changes and then calls
 * EndFrame. Take hands over the events so far and clears them, so a test can skip its preparation.
 * The stories check the order between the manager and the recognisers as well as the values.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/TallgrassTest.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/input/TouchManager.h"
#include "platform/input/TwoFingerGesture.h"

namespace {

using namespace Tallgrass;
using namespace Tallgrass::Engine;

// Records what the recognisers and the touch manager say, one text per event, so a
// test reads as the story of a touch.
class GestureTest : public Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // Built here and not with the fixture, so that it comes after the base SetUp; a manager
        // registers itself as a service for as long as it lives.
        touches.emplace();
        touches->AddGesture(drag);
        touches->AddGesture(pinch);
        connections.emplace_back(drag.TransformStarted.Subscribe([this](const DragStep& s) { Note("drag started", s); }));
        connections.emplace_back(drag.Transformed.Subscribe([this](const DragStep& s) { Note("drag", s); }));
        connections.emplace_back(drag.TransformCompleted.Subscribe([this](const DragStep& s) { Note("drag completed", s); }));
        connections.emplace_back(pinch.TransformStarted.Subscribe([this](const PinchStep&) { events.push_back("pinch started"); }));
        connections.emplace_back(pinch.Transformed.Subscribe([this](const PinchStep& s) {
            // Keeps the first four characters of the ratio, which cuts and does not round:
            // 0.909091 becomes 0.90. The position is cut to whole numbers in the same way.
            events.push_back("pinch " + std::to_string(s.ScaleChange).substr(0, 4) + " at " + Text(s.ScreenPosition));
        }));
        connections.emplace_back(pinch.TransformCompleted.Subscribe([this](const PinchStep&) { events.push_back("pinch completed"); }));
        connections.emplace_back(touches->PointersPressed.Subscribe([this](const PointerList& l) { NoteList("pressed", l); }));
        connections.emplace_back(touches->PointersReleased.Subscribe([this](const PointerList& l) { NoteList("released", l); }));
    }

    static std::string Text(Vector2 v) { return std::to_string(int(v.x)) + "," + std::to_string(int(v.y)); }
    void Note(const std::string& what, const DragStep& s) {
        // Written as previous>current, so a step from (100, 100) to (120, 105) reads
        // 100,100>120,105.
        events.push_back(what + " " + Text(s.PreviousScreenPosition) + ">" + Text(s.ScreenPosition));
    }
    void NoteList(const std::string& what, const PointerList& list) {
        std::string text = what;
        // One text for the whole list: fingers reported together read "#1 #2", while separate
        // reports give separate entries.
        for (const Pointer& p : list) text += " #" + std::to_string(p.Id);
        events.push_back(text);
    }
    template <typename F>
    void Frame(F&& changes) {
        changes(*touches);
        touches->EndFrame();
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // Optional, so that a test can destroy the manager before the fixture ends.
    std::optional<TouchManager> touches;
    ScreenTransformGesture drag;
    TwoFingerGesture pinch;
    std::vector<ScopedConnection> connections;
    std::vector<std::string> events;
};

using Story = std::vector<std::string>;

TEST_F(GestureTest, OneFingerDragsFromItsPressPointAndCompletesOnLift) {
    // The press alone starts no drag. The start comes with the first movement and still names the
    // press point, so no distance is lost.
    Frame([](TouchManager& t) { t.Press(1, {100, 100}); });
    Frame([](TouchManager& t) {
        t.Move(1, {110, 100});
        t.Move(1, {120, 105});  // one frame, one step
    });
    // The finger lifts away from its last place, which gives one more step, 120 to 130. Completion
    // repeats that step, and the release is told last.
    Frame([](TouchManager& t) { t.Release(1, {130, 105}); });
    EXPECT_EQ(Take(), (Story{"pressed #1", "drag started 100,100>100,100", "drag 100,100>120,105",
                             "drag 120,105>130,105", "drag completed 120,105>130,105", "released #1"}));
}

TEST_F(GestureTest, ATapIsNoDrag) {
    Frame([](TouchManager& t) { t.Press(1, {100, 100}); });
    // A move that covers no distance does not start a drag.
    Frame([](TouchManager& t) { t.Move(1, {100, 100}); });
    Frame([](TouchManager& t) { t.Release(1, {100, 100}); });
    EXPECT_EQ(Take(), (Story{"pressed #1", "released #1"}));
}

TEST_F(GestureTest, PressAndReleaseInOneFrameStayInOrder) {
    // The id is used again within one frame. Merging the two presses would lose the tap, so the
    // changes are told in the order they were made.
    Frame([](TouchManager& t) {
        t.Press(1, {10, 10});
        t.Release(1, {10, 10});
        t.Press(1, {20, 20});
    });
    EXPECT_EQ(Take(), (Story{"pressed #1", "released #1", "pressed #1"}));
    EXPECT_EQ(touches->PointersCount(), 1);
}

TEST_F(GestureTest, FingersDownTogetherArePressedTogether) {
    Frame([](TouchManager& t) {
        t.Press(1, {10, 10});
        t.Press(2, {50, 10});
        t.Move(7, {0, 0});     // the mouse hovering: not a pointer
        t.Release(9, {0, 0});  // never pressed
    });
    // Both presses come in one list. The ids that were never pressed leave no trace, neither as a
    // move nor as a release.
    EXPECT_EQ(Take(), (Story{"pressed #1 #2"}));
}

TEST_F(GestureTest, PinchReportsSpreadRatioPerStepAboutTheCentre) {
    Frame([](TouchManager& t) { t.Press(1, {100, 100}); });
    Frame([](TouchManager& t) { t.Press(2, {200, 100}); });
    Frame([](TouchManager& t) {
        // The fingers go from 100 apart to 200, a ratio of 2.00, about the centre (50 + 250) / 2 =
        // 150.
        t.Move(1, {50, 100});
        t.Move(2, {250, 100});
    });
    // Measured against the step before, not the start: 200 apart becomes 100, so 0.50, about (50 +
    // 150) / 2 = 100.
    Frame([](TouchManager& t) { t.Move(2, {150, 100}); });
    Frame([](TouchManager& t) { t.Release(2, {150, 100}); });
    EXPECT_EQ(Take(), (Story{"pressed #1", "pressed #2", "pinch started", "pinch 2.00 at 150,100", "pinch 0.50 at 100,100",
                             "pinch completed", "released #2"}));
}

TEST_F(GestureTest, SecondFingerEndsTheDragAndTheLeftoverFingerNeverDrags) {
    Frame([](TouchManager& t) { t.Press(1, {100, 100}); });
    Frame([](TouchManager& t) { t.Move(1, {110, 100}); });
    Frame([](TouchManager& t) { t.Press(2, {200, 100}); });
    Frame([](TouchManager& t) { t.Move(2, {300, 100}); });
    Frame([](TouchManager& t) { t.Release(2, {300, 100}); });
    // Throws away the drag and the pinch that led here; what counts is how finger 1 behaves once
    // it is left alone.
    Take();
    Frame([](TouchManager& t) { t.Move(1, {150, 150}); });
    // A third finger joins and leaves without any movement while two are down, so no pinch starts
    // either.
    Frame([](TouchManager& t) { t.Press(3, {400, 100}); });
    Frame([](TouchManager& t) { t.Release(3, {400, 100}); });
    Frame([](TouchManager& t) { t.Move(1, {180, 150}); });
    EXPECT_EQ(Take(), (Story{"pressed #3", "released #3"}));
    // Lifting finger 1 clears its past: pressed again, it drags from its new press point.
    Frame([](TouchManager& t) { t.Release(1, {180, 150}); });
    Frame([](TouchManager& t) { t.Press(1, {100, 100}); });
    Frame([](TouchManager& t) { t.Move(1, {120, 100}); });
    EXPECT_EQ(Take(), (Story{"released #1", "pressed #1", "drag started 100,100>100,100", "drag 100,100>120,100"}));
}

TEST_F(GestureTest, DragCompletesBeforeThePinchOfTheSecondFingerStarts) {
    Frame([](TouchManager& t) { t.Press(1, {100, 100}); });
    Frame([](TouchManager& t) { t.Move(1, {110, 100}); });
    Take();
    // The drag ends before the new press is told, and completes with its last step, 100 to 110.
    // The pinch itself waits for a movement.
    Frame([](TouchManager& t) { t.Press(2, {210, 100}); });
    EXPECT_EQ(Take(), (Story{"drag completed 100,100>110,100", "pressed #2"}));
}

TEST_F(GestureTest, WheelPinchesAboutTheMouse) {
    // Each wheel event is a whole pinch, with start, step and completion in one frame. The values
    // fit a factor of 1.1 a notch: 1.1 x 1.1 = 1.21 for two up, and 1 / 1.1 = 0.909, cut to 0.90,
    // for one down.
    Frame([](TouchManager& t) { t.Wheel({300, 400}, 2); });
    Frame([](TouchManager& t) { t.Wheel({300, 400}, -1); });
    EXPECT_EQ(Take(), (Story{"pinch started", "pinch 1.21 at 300,400", "pinch completed", "pinch started",
                             "pinch 0.90 at 300,400", "pinch completed"}));
}

TEST_F(GestureTest, CancelledFingerEndsTheDragWithoutARelease) {
    Frame([](TouchManager& t) { t.Press(1, {100, 100}); });
    Frame([](TouchManager& t) { t.Move(1, {120, 100}); });
    Take();
    // The drag still completes, so whoever follows it is not left in mid-drag, but no release is
    // told that could be taken for a tap.
    Frame([](TouchManager& t) { t.Cancel(1, {120, 100}); });
    EXPECT_EQ(Take(), (Story{"drag completed 100,100>120,100"}));
    EXPECT_EQ(touches->PointersCount(), 0);
}

TEST_F(GestureTest, BackKeyIsReportedForItsFrameOnly) {
    int presses = 0;
    ScopedConnection c = touches->BackKeyPressed.Subscribe([&] { ++presses; });
    Frame([](TouchManager& t) { t.BackKey(); });
    EXPECT_TRUE(touches->BackKeyWentDown());
    // An empty frame is enough to clear the flag. The event is not raised again, so the count
    // stays at 1.
    Frame([](TouchManager&) {});
    EXPECT_FALSE(touches->BackKeyWentDown());
    EXPECT_EQ(presses, 1);
}

TEST_F(GestureTest, RegistersWhileItLives) {
    EXPECT_EQ(Servarium::Request<TouchManager>(), &*touches);
    // Destroying the manager takes its registration with it, so the service count falls back to
    // zero.
    touches.reset();
    EXPECT_EQ(Servarium::GetServicesCount<TouchManager>(), 0);
}

}  // namespace
