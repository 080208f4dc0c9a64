#include "presentation/SceneCatalog.h"

#include <map>

#include "core/Servarium.h"
#include "platform/app/Application.h"
#include "platform/tween/TweenDriver.h"
#include "presentation/GameScene.h"
#include "presentation/diagnostics/FrameTimeOverlay.h"
#include "presentation/diagnostics/SpriteController.h"
#include "presentation/gallery/Gallery.h"

namespace Tallgrass::Presentation {
namespace {

const std::map<std::string, SceneBuilder>& Builders() {
    static const std::map<std::string, SceneBuilder> builders = {
        {"game", BuildGameScene},
        {"gallery", Gallery::BuildGallery},
    };
    return builders;
}

}  // namespace

const SceneBuilder* FindScene(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

void OpenScene(Engine::Application& app, const std::string& name, const SceneSettings& settings) {
    Engine::Scene& scene = app.GetScene();
    // Panels animate from their first frame, so the runner comes before the scene's own objects.
    if (Servarium::GetServicesCount<Tweening::TweenRunner>() == 0)
        scene.CreateObject("Tweens").AddComponent<Tweening::TweenDriver>();
    Models::SpriteController::Load(app.Sprites());
    (*FindScene(name))(app);
    Diagnostics::AddFrameTimeOverlay(app, settings.showFrameTime);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

}  // namespace Tallgrass::Presentation
