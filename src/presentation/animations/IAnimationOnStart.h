#pragma once

#include "presentation/animations/AnimationType.h"

namespace Tallgrass::Engine {
class Transform;
}

namespace Tallgrass::Models::Animations {

// Implemented by a component that wants to hear when a helper animation starts; the
// sender is always the animated object, even when the listener sits elsewhere.
class IAnimationOnStart {
public:
    virtual ~IAnimationOnStart() = default;
    virtual void OnAnimationStart(Engine::Transform& senderTransform, AnimationType animationType) = 0;
};

}  // namespace Tallgrass::Models::Animations
