/*
 * Takes its whole object out of the scene on Start, not just itself.
 */
#include "presentation/diagnostics/LoggerController.h"

#include "platform/scene/SceneObject.h"

namespace Tallgrass::Presentation::Diagnostics {

void LoggerController::Start() { Object().Destroy(); }

}  // namespace Tallgrass::Presentation::Diagnostics
