// A frame drawn from the last one (only the changed pixels) must equal the same frame
// drawn from nothing: the gallery animates, scrolls, pages and tweens, so it moves every
// kind of drawing the engine has.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "common/TallgrassTest.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/gallery/Gallery.h"

namespace {

using namespace Tallgrass::Engine;

class GalleryRedrawTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // A fixed window size matters here: Pixels takes its buffer and row length from the same
        // 540 by 960.
        app = Application::CreateHeadless({540, 960}, SpriteLibrary(TALLGRASS_SOURCE_DIR "/resources"));
        Tallgrass::Presentation::Gallery::BuildGallery(*app);
    }
    void TearDown() override {
        // The application goes before the base fixture takes down what it set up.
        app.reset();
        TallgrassTest::TearDown();
    }
    std::vector<unsigned char> Pixels() {
        // Four bytes for each pixel, with rows of 540 * 4 = 2160 bytes and no padding between
        // them.
        std::vector<unsigned char> pixels(540 * 960 * 4);
        EXPECT_TRUE(app->GetGraphics().ReadPixels(pixels.data(), 540 * 4));
        return pixels;
    }
    // Draws the frame from the last one, then again from nothing, and compares.
    void ExpectSameAsFullRedraw(const std::string& when) {
        SCOPED_TRACE(when);
        app->Render();
        const std::vector<unsigned char> incremental = Pixels();
        // The first picture must be read before this call, which makes the next Render start from
        // nothing. No scene frame runs between the two renders, so both show the same moment and
        // any difference comes from the drawing.
        app->GetGraphics().Invalidate();
        app->Render();
        const std::vector<unsigned char> full = Pixels();
        // The loop steps one pixel at a time and compares its first three bytes. The fourth is
        // left out, and a pixel with several differing bytes still counts once.
        std::size_t differing = 0;
        for (std::size_t i = 0; i < full.size(); i += 4)
            if (full[i] != incremental[i] || full[i + 1] != incremental[i + 1] || full[i + 2] != incremental[i + 2])
                ++differing;
        EXPECT_EQ(differing, 0u);
    }
    // A wrong path throws with its name, so a renamed gallery object ends the test with a clear
    // message and not with a null access.
    SceneObject& Find(const std::string& path) {
        SceneObject* object = app->GetScene().Find("GalleryCanvas/Sections/Content/" + path);
        if (!object) throw std::runtime_error("no " + path);
        return *object;
    }
    std::unique_ptr<Application> app;
};

TEST_F(GalleryRedrawTest, AnimatedFramesDrawnFromTheLastOneMatchAFullRedraw) {
    app->Frame(1 / 60.f);
    for (int frame = 0; frame < 40; ++frame) {
        app->GetScene().Frame(1 / 15.f);
        // Frames 7, 15, 23, 31 and 39 are compared. A comparison ends in a full redraw that would
        // wipe out earlier mistakes, so the seven frames between are only rendered, each over the
        // last, to let such mistakes add up.
        if (frame % 8 == 7) ExpectSameAsFullRedraw("animation frame " + std::to_string(frame));
        else app->Render();
    }
}

TEST_F(GalleryRedrawTest, ScrollingPagingAndTweensDrawnFromTheLastFrameMatchAFullRedraw) {
    app->Frame(1 / 60.f);
    auto* scroll = app->GetScene().Find("GalleryCanvas/Sections")->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.4f);
    // The scene runs a frame after the position is set, so the moved content is in place before it
    // is drawn.
    app->GetScene().Frame(1 / 60.f);
    ExpectSameAsFullRedraw("scrolled");
    scroll->SetVerticalNormalizedPosition(0.0f);
    app->GetScene().Frame(1 / 60.f);
    ExpectSameAsFullRedraw("scrolled to the end");

    // All buttons are pressed with no frame between them, so their tweens overlap. Twelve steps of
    // a twentieth of a second then follow the first 0.6 s.
    for (Button* button : Find("Tweens/Body/Buttons").GetComponentsInChildren<Button>()) button->onClick.Invoke();
    for (int frame = 0; frame < 12; ++frame) {
        app->GetScene().Frame(1 / 20.f);
        ExpectSameAsFullRedraw("tween frame " + std::to_string(frame));
    }
    if (auto* pages = Find("Pages/Body").GetComponentInChildren<PageScrollView>()) {
        // Ten steps of a twentieth of a second compare the pictures during the half second after
        // the page change is asked for.
        pages->GoToPage(2);
        for (int frame = 0; frame < 10; ++frame) {
            app->GetScene().Frame(1 / 20.f);
            ExpectSameAsFullRedraw("page frame " + std::to_string(frame));
        }
    }
}

}  // namespace
