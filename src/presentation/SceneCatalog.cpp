#include "presentation/SceneCatalog.h"

#include <map>

#include "core/Servarium.h"
#include "platform/app/Application.h"
#include "platform/tween/TweenDriver.h"
#include "presentation/GameScene.h"
#include "presentation/diagnostics/FrameTimeOverlay.h"
#include "presentation/diagnostics/SpriteController.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/widgets/SpriteLookup.h"

namespace Tallgrass::Presentation {
namespace {

const std::map<std::string, SceneEntry>& Entries() {
    static const std::map<std::string, SceneEntry> entries = {
        {"game", {BuildGameScene, true}},
        {"gallery", {[](Engine::Application& app, const SceneSettings&) { Gallery::BuildGallery(app); }}},
    };
    return entries;
}

}  // namespace

const SceneEntry* FindScene(const std::string& name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

void OpenScene(Engine::Application& app, const std::string& name, const SceneSettings& settings) {
    Engine::Scene& scene = app.GetScene();
    const SceneEntry& entry = *FindScene(name);
    // The first object, so the game's update runs before every other update of a frame.
    Engine::SceneObject* driver = settings.lifecycle ? &scene.CreateObject("GameDriver") : nullptr;
    // Panels animate from their first frame, so the runner comes before the scene's own objects.
    if (Servarium::GetServicesCount<Tweening::TweenRunner>() == 0)
        scene.CreateObject("Tweens").AddComponent<Tweening::TweenDriver>();
    Models::SpriteController::Load(app.Sprites());
    scene.CreateObject("Sprites").AddComponent<Widgets::SpriteLookup>(app.Sprites());
    entry.build(app, settings);
    Diagnostics::AddFrameTimeOverlay(app, settings.showFrameTime);
    // Last, so the views that listen for the game's first events are awake when it loads.
    if (driver)
        driver->AddComponent<Session::GameDriver>(*settings.lifecycle, settings.notifications, !entry.hasLoadingScreen);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

}  // namespace Tallgrass::Presentation
