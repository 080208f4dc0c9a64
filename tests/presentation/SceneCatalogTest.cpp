/*
 * Opens scenes by name in a headless application, with the shipped resources, and checks the
 * services and diagnostics they come with. SetUp registers what the scenes read, Open builds the
 * application and runs one frame, and the tests then look into the live scene. The application
 * must go before the services it uses, which both TearDown and the loop over the scenes take care
 * of.
 */
#include "presentation/SceneCatalog.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"
#include "persistence/DataDirectory.h"
#include "core/ResourceLoader.h"
#include "core/Servarium.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/diagnostics/FPSDisplay.h"
#include "services/localization/L10n.h"

namespace Tallgrass::Presentation {
namespace {

class SceneCatalogTest : public Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        Servarium::Register<ResourceLoader>(&resources);
        // The game's scene reads the player's language from the data folder.
        Servarium::Register<Persistence::DataDirectory>(&data);
    }
    void Open(const std::string& name, SceneSettings settings) {
        app = Engine::Application::CreateHeadless({540, 960}, Engine::SpriteLibrary(TALLGRASS_SOURCE_DIR "/resources"));
        OpenScene(*app, name, settings);
        app->Frame(1 / 60.f);
    }
    // Throws when the label is missing, because googletest's fatal assertions cannot be used in a
    // function that returns a value.
    Helpers::FPSDisplay& FrameTime() {
        auto* object = app->GetScene().Find("Diagnostics/FrameTime");
        if (!object) throw std::runtime_error("no frame-time label");
        return *object->GetComponent<Helpers::FPSDisplay>();
    }
    // The event is only queued by PushEvent; the frame after it delivers the key to the scene.
    void PressKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        Engine::Application::PushEvent(event);
        app->Frame(1 / 60.f);
    }
    void TearDown() override {
        // The scene's objects are destroyed first, while the language instance and the registered
        // services still exist.
        app.reset();
        Services::Localization::L10n::ResetInstance();
        TallgrassTest::TearDown();
    }
    ResourceLoader resources{TALLGRASS_SOURCE_DIR "/resources"};
    Testing::TempDir folder;
    // Declared after the folder because it is built from the folder's path, and so it is also
    // destroyed before the folder.
    Persistence::DataDirectory data{folder.Path()};
    std::unique_ptr<Engine::Application> app;
};

TEST_F(SceneCatalogTest, EveryScenePutsTheTweenRunnerAndAHiddenFrameTimeLabelInPlace) {
    for (const std::string& name : SceneNames()) {
        SCOPED_TRACE(name);
        Open(name, {});
        EXPECT_EQ(Servarium::GetServicesCount<Tweening::TweenRunner>(), 1);
        EXPECT_FALSE(FrameTime().shown);
        // Without this reset, the next Open would create its application before the assignment
        // destroyed the old one, and two tween runners could be registered at once.
        app.reset();
    }
}

TEST_F(SceneCatalogTest, TheFrameTimeLabelShowsWithTheOptionAndF3TogglesIt) {
    Open("game", {.showFrameTime = true});
    EXPECT_TRUE(FrameTime().shown);
    PressKey(SDLK_F3);
    EXPECT_FALSE(FrameTime().shown);
    // Another key leaves the label as it was, so it is F3 that toggles it and not just any key
    // press.
    PressKey(SDLK_a);
    EXPECT_FALSE(FrameTime().shown);
    PressKey(SDLK_F3);
    EXPECT_TRUE(FrameTime().shown);
}

}  // namespace
}  // namespace Tallgrass::Presentation
