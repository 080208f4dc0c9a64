#pragma once

#include "presentation/animations/AnimationType.h"

namespace Tallgrass::Engine {
class Transform;
}

namespace Tallgrass::Models::Animations {

// Implemented by a component that wants to hear when a helper animation has finished
// (never when it was stopped).
class IAnimationOnComplete {
public:
    virtual ~IAnimationOnComplete() = default;
    virtual void OnAnimationComplete(Engine::Transform& senderTransform, AnimationType animationType) = 0;
};

}  // namespace Tallgrass::Models::Animations
