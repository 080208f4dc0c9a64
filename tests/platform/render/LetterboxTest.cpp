/*
 * Checks how a 1080 x 1920 canvas is fitted into windows of other shapes, first by the mapping
 * alone and then through a headless application. The application tests push SDL events, run frames
 * by hand and read what the button or the subscribers received. Events wait in SDL's queue until a
 * frame takes them, so each test empties the queue before it begins.
 */
#include "common/EngineTest.h"
#include "platform/render/Letterbox.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFactory.h"

namespace {

using namespace Tallgrass::Engine;

struct Case {
    Vector2 window;
    Rect viewport;  // where the canvas lands, window pixels
};

TEST(LetterboxTest, TheCanvasIsScaledUniformlyAndCentred) {
    // The smaller of the two ratios sets the scale. For 1080 x 1080 that is 1080 / 1920 = 0.5625,
    // giving a width of 607.5 and bars of (1080 - 607.5) / 2 = 236.25. For 540 x 1200 it is 0.5,
    // giving a height of 960 and bars of 120.
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},        // the same shape: no bars
        {{1080, 1080}, {236.25f, 0, 607.5f, 1080}},  // wide: bars left and right
        {{540, 1200}, {0, 120, 540, 960}},     // tall: bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        const Letterbox box({1080, 1920}, c.window);
        const Rect v = box.Viewport();
        EXPECT_NEAR(v.x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-3f);
        EXPECT_NEAR(v.width, c.viewport.width, 1e-3f);
        // The window's top-left corner of the canvas is the screen's top-left (0, 1920).
        const Vector2 topLeft = box.WindowToScreen({v.x, v.y});
        EXPECT_NEAR(topLeft.x, 0, 1e-3f);
        EXPECT_NEAR(topLeft.y, 1920, 1e-3f);
        const Vector2 bottomRight = box.WindowToScreen({v.XMax(), v.YMax()});
        EXPECT_NEAR(bottomRight.x, 1080, 1e-2f);
        EXPECT_NEAR(bottomRight.y, 0, 1e-2f);
        // There and back must give the same point even in a bar: in the wide window x = 123 lies
        // left of the canvas, which begins at 236.25.
        const Vector2 back = box.ScreenToWindow(box.WindowToScreen({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-2f);
        EXPECT_NEAR(back.y, 456, 1e-2f);
    }
}

class LetterboxedAppTest : public Tallgrass::Testing::TallgrassTest {};

TEST_F(LetterboxedAppTest, ATapInAWideWindowLandsOnTheCanvasPoint) {
    auto app = Application::CreateHeadless({1080, 1080});
    // SDL's event queue is shared by the whole process, so events left from before would otherwise
    // reach this application's first frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SceneObject& canvas = CreateCanvas(app->GetScene(), "Canvas");
    Button& corner = CreateButton(canvas, "Corner", "", Color::White());
    Place(corner.Object(), {0, 1}, {100, 100}, {}, {0, 1});  // the canvas's top-left corner
    int clicks = 0;
    corner.onClick.AddListener([&] { ++clicks; });
    const auto rect = app->WindowRectOf(corner.Object());
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->x, 236.25f, 1e-2f);
    EXPECT_NEAR(rect->y, 0, 1e-2f);
    // The button is 56.25 window pixels wide, from 236.25 to 292.5, so the tap at (250, 20) falls
    // inside it.
    EXPECT_NEAR(rect->width, 100 * 1080.0f / 1920.0f, 1e-2f);
    // Press and release come in separate frames, as from a real tap, and together make one click.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 250;
        e.button.y = 20;
        Application::PushEvent(e);
        app->Frame(1 / 60.0f);
    }
    EXPECT_EQ(clicks, 1);
    // The bar left of the canvas is nothing.
    EXPECT_LT(app->GetInput().WindowPointToScreen({100, 20}).x, 0);
}

TEST_F(LetterboxedAppTest, PauseResumeAndQuitArriveAsNotifications) {
    auto app = Application::CreateHeadless({540, 960});
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::vector<bool> pauses;
    int quits = 0;
    app->Paused.Subscribe([&](bool paused) { pauses.push_back(paused); });
    app->QuitRequested.Subscribe([&] { ++quits; });
    app->Frame(1 / 60.0f);
    app->Frame(1 / 60.0f);
    // Two quiet frames give a single notification that the application is not paused; it is not
    // repeated each frame.
    EXPECT_EQ(pauses, (std::vector<bool>{false}));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Application::PushEvent(e);
    // Only the type changes; losing focus and going to the background in one frame must add a
    // single pause, not two.
    e.type = SDL_APP_WILLENTERBACKGROUND;
    Application::PushEvent(e);
    app->Frame(1 / 60.0f);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    Application::PushEvent(e);
    e.type = SDL_QUIT;
    Application::PushEvent(e);
    app->Frame(1 / 60.0f);
    EXPECT_EQ(pauses, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app->QuitWasRequested());
}

TEST_F(LetterboxedAppTest, EscapeAndTheAndroidBackKeyAreBack) {
    auto app = Application::CreateHeadless({540, 960});
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int backs = 0;
    app->GetInput().Back.Subscribe([&] { ++backs; });
    // The A key is the one that must not count, so three key presses in one frame give two backs.
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_A}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        Application::PushEvent(e);
    }
    app->Frame(1 / 60.0f);
    EXPECT_EQ(backs, 2);
    // The flag lasts for the frame that read the keys; the next frame, without any, clears it.
    EXPECT_TRUE(app->GetInput().BackPressed());
    app->Frame(1 / 60.0f);
    EXPECT_FALSE(app->GetInput().BackPressed());
}

}  // namespace
