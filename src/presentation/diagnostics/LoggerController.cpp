#include "presentation/diagnostics/LoggerController.h"

#include "platform/scene/SceneObject.h"

void LoggerController::Start() { Object().Destroy(); }
