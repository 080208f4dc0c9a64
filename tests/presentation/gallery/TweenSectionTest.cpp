/*
 * Presses the gallery's tween buttons and checks where the animated samples stand part way, at
 * rest and after being stopped. The fixture builds the whole gallery in a headless application and
 * runs one frame so that its components are ready. From then on the test invokes onClick directly
 * and steps only the scene by twentieths of a second, so the moment of each check is fixed. The
 * checks build on one another: a later press starts from the state an earlier tween left.
 */
#include "presentation/gallery/TweenSection.h"

#include <gtest/gtest.h>

#include <string>

#include "common/TallgrassTest.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "presentation/gallery/Gallery.h"

namespace {

using namespace Tallgrass::Engine;

class TweenSectionTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        app = Application::CreateHeadless({540, 960}, SpriteLibrary(TALLGRASS_SOURCE_DIR "/resources"));
        Tallgrass::Presentation::Gallery::BuildGallery(*app);
        app->Frame(1 / 60.f);
    }
    void TearDown() override {
        app.reset();
        TallgrassTest::TearDown();
    }
    SceneObject& Find(const std::string& path) {
        SceneObject* object = app->GetScene().Find("GalleryCanvas/Sections/Content/Tweens/Body/" + path);
        if (!object) throw std::runtime_error("no " + path);
        return *object;
    }
    void Click(const std::string& button) { Find("Buttons/" + button).GetComponent<Button>()->onClick.Invoke(); }
    // Scene frames only: drawing plays no part in what the buttons do.
    void Seconds(float s) {
        // The product is cut to a whole number of steps: 0.25 s is five frames and 0.6 s is
        // twelve.
        for (int i = 0; i < static_cast<int>(s * 20); ++i) app->GetScene().Frame(1 / 20.f);
    }
    std::unique_ptr<Application> app;
};

TEST_F(TweenSectionTest, EveryButtonAnimatesItsSample) {
    SceneObject& panel = Find("Stage/SamplePanel");
    // The fade ends with the panel switched off, so the popup that follows has to switch it on
    // again as well as bring it to full scale.
    Click("Row0/btnFadeOut");
    Seconds(0.5f);
    EXPECT_FALSE(panel.ActiveSelf());
    Click("Row0/btnPopup");
    Seconds(0.6f);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(panel.GetTransform().localScale, (Vector3{1, 1, 1}));

    Click("Row1/btnSlide");
    Click("Row1/btnPingPongMove");
    Click("Row1/btnPingPongScale");
    Click("Row2/btnBonusFlight");
    Click("Row2/btnIndicator");
    Click("Row2/btnShake");
    // A quarter of a second catches the collected amount while it is visible and the pulse away
    // from its normal size. One second later the amount is hidden again and the drawer has come to
    // rest.
    Seconds(0.25f);
    EXPECT_TRUE(Find("Stage/CollectedAmount").ActiveSelf());
    EXPECT_NE(Find("Stage/Pulse").GetTransform().localScale, (Vector3{1, 1, 1}));
    Seconds(1.f);
    EXPECT_EQ(Find("Stage/Drawer").GetTransform().localPosition, (Vector3{0, -30, 0}));
    EXPECT_FALSE(Find("Stage/CollectedAmount").ActiveSelf());
    EXPECT_NE(Find("Stage/Arrow").GetTransform().localRotation, Quaternion::Identity());

    // A second press stops the endless ones.
    Click("Row1/btnPingPongScale");
    // No frame has run since the press, so the stop itself must restore the scale. The check after
    // another half second shows that no tween is still changing it.
    EXPECT_EQ(Find("Stage/Pulse").GetTransform().localScale, (Vector3{1, 1, 1}));
    Seconds(0.5f);
    EXPECT_EQ(Find("Stage/Pulse").GetTransform().localScale, (Vector3{1, 1, 1}));
}

}  // namespace
