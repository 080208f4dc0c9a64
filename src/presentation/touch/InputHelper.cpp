/*
 * Asks the touch manager's UI what lies under a point; with no registered manager, or a manager
 * without a UI, the answer is false and the touch counts as the scene's.
 */
#include "presentation/touch/InputHelper.h"

#include "core/Servarium.h"
#include "platform/input/TouchManager.h"
#include "platform/ui/EventSystem.h"

namespace Tallgrass::Helpers {

std::vector<Engine::UIRaycastResult> InputHelper::results;

bool InputHelper::IsPointerOverUIObject(Engine::Vector2 screenPos) {
    if (Servarium::GetServicesCount<Engine::TouchManager>() == 0) return false;
    const Engine::EventSystem* ui = Servarium::Request<Engine::TouchManager>()->UI();
    if (!ui) return false;
    ui->RaycastAll(screenPos, results);
    return !results.empty();
}

}  // namespace Tallgrass::Helpers
