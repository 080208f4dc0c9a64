#include "platform/input/Gesture.h"

#include "core/Servarium.h"
#include "platform/input/TouchManager.h"

namespace Tallgrass::Engine {

void Gesture::OnEnable() {
    if (Servarium::GetServicesCount<TouchManager>() == 0) return;
    manager = Servarium::Request<TouchManager>();
    manager->AddGesture(*this);
}

void Gesture::OnDisable() {
    // The touch manager may be gone already at shutdown.
    if (manager && Servarium::HasRegistered<TouchManager>(manager)) manager->RemoveGesture(*this);
    manager = nullptr;
}

}  // namespace Tallgrass::Engine
