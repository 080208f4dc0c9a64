#pragma once

#include "presentation/animations/AnimationType.h"

namespace Tallgrass::Engine {
class Transform;
}

namespace Tallgrass::Models::Animations {

// Per-step progress of a helper animation. Kept for listeners that declare it; the
// helpers themselves do not report steps.
class IAnimationOnUpdate {
public:
    virtual ~IAnimationOnUpdate() = default;
    virtual void OnAnimationUpdate(Engine::Transform& senderTransform, AnimationType type, float value) = 0;
};

}  // namespace Tallgrass::Models::Animations
