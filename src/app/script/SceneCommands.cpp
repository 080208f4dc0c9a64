// What the player sees of the game, in the "state" line: whether the game is ready,
// which panel is open and where the camera looks.
#include <typeinfo>

#include "app/script/CommandTable.h"
#include "app/script/EngineScript.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "core/Servarium.h"
#include "core/TypeName.h"
#include "platform/app/Application.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/hud/IUIPanel.h"
#include "presentation/hud/UIController.h"

namespace Tallgrass::App {
namespace {

// The name comes from the run-time type of the first component on the top panel's object that
// implements IUIPanel. The result is JSON null when no UI controller is registered, no panel is
// open or the object has no such component.
nlohmann::ordered_json OpenPanelName() {
    auto* ui = Servarium::RequestIfRegistered<Presentation::Hud::UIController>();
    const Engine::SceneObject* top = ui ? ui->TopPanel() : nullptr;
    if (!top) return nullptr;
    for (const auto& component : top->Components())
        if (auto* panel = dynamic_cast<Presentation::Hud::IUIPanel*>(component.get()))
            return ShortTypeName(typeid(*panel));
    return nullptr;
}

nlohmann::ordered_json CameraState(ScriptContext& context) {
    Engine::Application* app = context.Session().GetEngine();
    const Engine::Camera* camera = app ? app->GetScene().MainCamera() : nullptr;
    if (!camera) return nullptr;
    // A camera with a parent is reported by the parent's position, so x and z leave out the
    // camera's own offset from it.
    const Engine::Transform* parent = camera->GetTransform().Parent();
    const Engine::Vector3 rig = parent ? parent->Position() : camera->GetTransform().Position();
    // Keeps two decimals: 3.14159 becomes 314.159, then 314, then 3.14. The division is done in
    // double, so the JSON shows no float noise.
    auto round2 = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
    return {{"x", round2(rig.x)}, {"z", round2(rig.z)}, {"orthographicSize", round2(camera->orthographicSize)}};
}

void WriteSceneState(ScriptContext& context, nlohmann::ordered_json& state) {
    state["gameReady"] = context.Session().IsGameReady();
    state["openPanel"] = OpenPanelName();
    state["camera"] = CameraState(context);
}

}  // namespace

// Adds no command, only keys to the state line.
void RegisterSceneCommands(CommandTable& table) { table.AddStateWriter(WriteSceneState); }

}  // namespace Tallgrass::App
