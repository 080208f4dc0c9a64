/*
 * Exercises the scrolling list and the pager through a running application, using simulated drags
 * and wheel events as well as direct calls. The helpers build the widgets and run frames so that
 * layout is settled before a test reads it. Input is queued first and takes effect in the frames
 * that follow, so each check comes after enough of them. Positions are read as a scrollbar value
 * for the list and as a page number for the pager.
 */
#include <string>
#include <vector>

#include "common/EngineTest.h"
#include "core/Servarium.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"

namespace {

using namespace Tallgrass::Engine;

// A full-screen vertical list of 20 rows of 200 (4000 tall in a 1920 viewport) and a
// full-screen pager of three pages, each on its own canvas so one test can use either.
class ScrollViewTest : public Tallgrass::Testing::EngineTest {
protected:
    ScrollRect& MakeList() {
        SceneObject& canvas = CreateCanvas(GetScene(), "ListCanvas");
        SceneObject& view = CreateUIObject(canvas, "List");
        Stretch(view);
        AddPanel(view, Color::White());
        ScrollRect& scroll = view.AddComponent<ScrollRect>();
        SceneObject& content = CreateUIObject(view, "Content");
        RectTransform& rt = RectOf(content);
        // Anchored along the view's top edge with the pivot on top, the content grows downwards as
        // the layout sets its height, and its first row stays at the top.
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, 0};
        auto& layout = content.AddComponent<VerticalLayoutGroup>();
        layout.fitContent = true;
        for (int i = 0; i < 20; ++i) {
            SceneObject& row = CreateUIObject(content, "Row" + std::to_string(i));
            RectOf(row).sizeDelta = {0, 200};
            AddPanel(row, Color::Black());
        }
        scroll.content = &rt;
        // The content's height comes from the layout, so a frame must run before scroll positions
        // mean anything.
        Frames();
        return scroll;
    }
    PageScrollView& MakePager() {
        SceneObject& canvas = CreateCanvas(GetScene(), "PagerCanvas");
        SceneObject& view = CreateUIObject(canvas, "Pager");
        Stretch(view);
        AddPanel(view, Color::White());
        PageScrollView& pages = view.AddComponent<PageScrollView>();
        SceneObject& content = CreateUIObject(view, "Content");
        for (int i = 0; i < 3; ++i) AddPanel(CreateUIObject(content, "Page" + std::to_string(i)), Color::Black());
        pages.content = &RectOf(content);
        // Collects page changes in order, which lets the tests notice a missing report as well as
        // a repeated one.
        pages.PageChanged.Subscribe([this](int page) { reported.push_back(page); });
        Frames();
        return pages;
    }
    std::vector<int> reported;
};

TEST_F(ScrollViewTest, TheScrollbarValueIsOneAtTheTopAndZeroAtTheBottom) {
    ScrollRect& scroll = MakeList();
    EXPECT_FLOAT_EQ(scroll.ScrollableHeight(), 4000 - 1920);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    SceneObject& lastRow = *GetScene().Find("ListCanvas/List/Content/Row19");
    // Row 19 begins 3800 units below the top of a view of 1920, so its upper edge is at -1880.
    EXPECT_LT(RectOf(lastRow).ScreenRect().YMax(), 0);  // below the screen

    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
    EXPECT_NEAR(RectOf(lastRow).ScreenRect().y, 0, 1e-3f);  // the last row sits on the bottom edge
    // Values outside 0 to 1 are clamped, so the list cannot be pushed past its end.
    scroll.SetVerticalNormalizedPosition(-3);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);

    scroll.SetVerticalNormalizedPosition(1);
    // The wheel moves the list; turning it up at the top changes nothing.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    // The event carries the turn both as a whole number and as a fraction; both are filled in, as
    // for a real wheel.
    wheel.wheel.preciseY = -2;
    Application::PushEvent(wheel);
    Frames();
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 1);
    wheel.wheel.y = 50;
    wheel.wheel.preciseY = 50;
    Application::PushEvent(wheel);
    Frames();
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, DraggingUpScrollsDownAndAFlickGlidesOn) {
    ScrollRect& scroll = MakeList();
    // 300 window pixels up is 600 canvas units.
    Drag(270, 700, 270, 400, 6);
    const float afterDrag = scroll.VerticalNormalizedPosition();
    EXPECT_LT(afterDrag, 1);
    // Velocity is positive while the content moves up, towards the later rows.
    EXPECT_GT(scroll.Velocity(), 0);
    Frames(10);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), afterDrag);
    Frames(600);
    // The comparison is exact: the glide has to come to a real stop and not merely fade towards
    // zero.
    EXPECT_EQ(scroll.Velocity(), 0);
}

TEST_F(ScrollViewTest, ThePagerSnapsToThePageInViewAndReportsIt) {
    PageScrollView& pages = MakePager();
    EXPECT_EQ(pages.PageCount(), 3);
    EXPECT_EQ(pages.CurrentPage(), 0);
    // A slow drag past half a page turns it.
    Drag(400, 480, 100, 480, 30);
    Frames(60);
    EXPECT_EQ(pages.CurrentPage(), 1);
    // The drag and the snap after it lead to a single report, not one for each frame in which the
    // page was in view.
    EXPECT_EQ(reported, (std::vector<int>{1}));
    EXPECT_NEAR(RectOf(*GetScene().Find("PagerCanvas/Pager/Content/Page1")).ScreenRect().x, 0, 0.5f);
    // A short slow drag springs back.
    Drag(300, 480, 250, 480, 30);
    Frames(60);
    EXPECT_EQ(pages.CurrentPage(), 1);
    pages.GoToPage(2, false);
    // Without animation the report arrives during the call itself, since no frame has run in
    // between.
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
    pages.GoToPage(7, false);
    // A page beyond the last is clamped to it, here from 7 to 2.
    EXPECT_EQ(pages.CurrentPage(), 2);
}

TEST_F(ScrollViewTest, ADragOverAButtonInAListScrollsInsteadOfClicking) {
    ScrollRect& scroll = MakeList();
    SceneObject& row = *GetScene().Find("ListCanvas/List/Content/Row2");
    int clicks = 0;
    Button& button = row.AddComponent<Button>();
    button.onClick.AddListener([&] { ++clicks; });
    Drag(270, 300, 270, 200, 5);
    // The press began as a possible click, but once the pointer has moved this far the list takes
    // over the gesture.
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, TheWheelTurnsAPageForEveryWholeNotchDownOrRight) {
    struct Case {
        const char* name;
        std::vector<Vector2> notches;  // wheel (x, y) per event; y > 0 is up
        int page;
    };
    // Fractions in one direction add up: three of 0.4 make 1.2, which is one page. A change of
    // direction drops what was gathered, so 0.6 down, 0.3 up and 0.6 down never reach a whole
    // notch.
    const Case cases[] = {
        {"one notch down", {{0, -1}}, 1},
        {"two notches down at once", {{0, -2}}, 2},
        {"past the last page", {{0, -1}, {0, -1}, {0, -1}, {0, -1}}, 2},
        {"down then up", {{0, -1}, {0, 1}}, 0},
        {"a touchpad's fractions add up", {{0, -0.4f}, {0, -0.4f}, {0, -0.4f}}, 1},
        {"fractions that turn back start over", {{0, -0.6f}, {0, 0.3f}, {0, -0.6f}}, 0},
        {"sideways to the right", {{1, 0}}, 1},
    };
    PageScrollView& pages = MakePager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one pager, so each begins by jumping back to the first page without
        // animation.
        pages.GoToPage(0, false);
        for (Vector2 notch : c.notches) {
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            // The whole-number fields stay zero here, so the pages must turn by the precise
            // values.
            wheel.wheel.preciseX = notch.x;
            wheel.wheel.preciseY = notch.y;
            Application::PushEvent(wheel);
            Frames();
        }
        // Lets the page animation finish before the result is read.
        Frames(60);
        EXPECT_EQ(pages.CurrentPage(), c.page);
    }
}

TEST_F(ScrollViewTest, WithMotionReducedThePagerLandsOnItsPageAtOnce) {
    Tallgrass::Tweening::TweenRunner tweens;
    // The pager is given no runner directly; registering this one is how the reduced-motion
    // setting reaches it.
    Tallgrass::Servarium::Register<Tallgrass::Tweening::TweenRunner>(&tweens);
    tweens.SetReduceMotion(true);
    PageScrollView& pages = MakePager();
    pages.GoToPage(2, true);
    // Animation was asked for, yet a single frame has to be enough to arrive.
    Frames();
    EXPECT_EQ(pages.CurrentPage(), 2);
    EXPECT_NEAR(RectOf(*GetScene().Find("PagerCanvas/Pager/Content/Page2")).ScreenRect().x, 0, 0.5f);
    // The runner is a local variable, so it must be taken out of the registry before it goes out
    // of scope.
    Tallgrass::Servarium::Unregister<Tallgrass::Tweening::TweenRunner>(&tweens);
}

TEST_F(ScrollViewTest, ScrollingARowIntoViewMovesTheListTheLeastWay) {
    ScrollRect& scroll = MakeList();
    const RectTransform& view = RectOf(*GetScene().Find("ListCanvas/List"));
    struct Case {
        const char* name;
        float startAt;  // the scrollbar value before
        int row;
        const char* edge;  // where the row ends up: "top", "bottom" or "unmoved"
    };
    // Row 15 spans 3000 to 3200 from the top, so the least move is 3200 - 1920 = 1280, which
    // brings its lower edge to the view's. Coming from the end, row 2 needs the offset to fall
    // from 2080 to 400, where its upper edge meets the view's. Row 3 spans 600 to 800 and is
    // already visible at the top.
    const Case cases[] = {
        {"a row below the view comes up to the bottom edge", 1, 15, "bottom"},
        {"a row above the view comes down to the top edge", 0, 2, "top"},
        {"a row in view stays", 1, 3, "unmoved"},
        {"the last row stops the list at its end", 1, 19, "bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll.SetVerticalNormalizedPosition(c.startAt);
        Frames();
        const RectTransform& row = RectOf(*GetScene().Find("ListCanvas/List/Content/Row" + std::to_string(c.row)));
        const Rect before = row.ScreenRect();
        scroll.ScrollIntoView(row);
        // Read without running a frame, so the scroll has to take effect within the call.
        const Rect after = row.ScreenRect();
        const std::string edge = c.edge;
        if (edge == "top") {
            EXPECT_NEAR(after.YMax(), view.ScreenRect().YMax(), 1e-2f);
        } else if (edge == "bottom") {
            EXPECT_NEAR(after.y, view.ScreenRect().y, 1e-2f);
        } else {
            // Exact equality, because a row already in view must not shift the list even slightly.
            EXPECT_EQ(after, before);
        }
    }
}

}  // namespace
