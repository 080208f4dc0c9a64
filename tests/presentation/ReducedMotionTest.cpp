// The game's attention loops that run on their own rather than on tweens (the offer
// buttons' pulse, the sparkles of a waiting vehicle, the animals' bob) stand still while
// the player has motion reduced, and go on when it comes back.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "common/TallgrassTest.h"
#include "core/Servarium.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenDriver.h"
#include "presentation/farm/AnimalLook.h"
#include "presentation/vehicles/OfferPulse.h"
#include "presentation/vehicles/SparkleIndicator.h"

namespace {

using namespace Tallgrass;
using Engine::SceneObject;

class ReducedMotionTest : public Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        driver = &scene.CreateObject("Tweens").AddComponent<Tweening::TweenDriver>();
    }
    void TearDown() override {
        scene.Clear();
        TallgrassTest::TearDown();
    }
    // The looks seen over `frames` frames, and whether any frame asked to keep animating.
    std::set<std::string> Looks(const std::function<std::string()>& look, int frames, bool& animating) {
        std::set<std::string> seen;
        animating = false;
        for (int i = 0; i < frames; ++i) {
            scene.Frame(1.0f / 60.0f);
            seen.insert(look());
            animating = animating || scene.Animating();
        }
        return seen;
    }

    Engine::Scene scene;
    Tweening::TweenDriver* driver = nullptr;
};

TEST_F(ReducedMotionTest, LoopsOfTheirOwnStandStillWithMotionReducedAndGoOnWhenItReturns) {
    struct Case {
        const char* name;
        // Builds the looping thing and returns what it looks like now.
        std::function<std::function<std::string()>(Engine::Scene&)> build;
        std::string still;
    };
    const Case cases[] = {
        {"offer pulse",
         [](Engine::Scene& s) {
             SceneObject& icon = s.CreateObject("Icon");
             icon.AddComponent<Presentation::Vehicles::OfferPulse>();
             return std::function<std::string()>([&icon] { return std::to_string(icon.GetTransform().localScale.x); });
         },
         std::to_string(1.0f)},
        {"animal bob",
         [](Engine::Scene& s) {
             SceneObject& animal = s.CreateObject("Animal");
             SceneObject& body = s.CreateObject("Body", &animal);
             body.AddComponent<Engine::Animator>().SetBool("move", true);
             animal.AddComponent<Presentation::Farm::AnimalLook>().body = &body.GetTransform();
             return std::function<std::string()>([&body] { return std::to_string(body.GetTransform().localPosition.y); });
         },
         std::to_string(0.0f)},
        {"sparkles",
         [](Engine::Scene& s) {
             auto& sparkles = s.CreateObject("Van").AddComponent<Presentation::Vehicles::SparkleIndicator>();
             sparkles.Play();
             // What they draw follows their clock, which only runs while they ask to animate.
             return std::function<std::string()>([&s] { return std::string(s.Animating() ? "twinkling" : "still"); });
         },
         "still"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver->Runner().SetReduceMotion(false);
        const auto look = c.build(scene);
        bool animating = false;
        EXPECT_NE(Looks(look, 30, animating), std::set<std::string>{c.still});
        EXPECT_TRUE(animating);

        driver->Runner().SetReduceMotion(true);
        EXPECT_EQ(Looks(look, 30, animating), std::set<std::string>{c.still});
        EXPECT_FALSE(animating);  // the window may rest

        driver->Runner().SetReduceMotion(false);
        EXPECT_NE(Looks(look, 30, animating), std::set<std::string>{c.still});
    }
}

}  // namespace
