#pragma once

#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace Tallgrass::Presentation::Animations {

// What an element's shakes read (the curve of a turn and the pose it starts from),
// kept on the element: every few seconds a shake's tweens then capture this one
// pointer, and a shake allocates nothing.
class ShakeMotion : public Tallgrass::Engine::Component {
public:
    Tallgrass::Tweening::Curve curve;
    Tallgrass::Engine::Quaternion start;
};

}  // namespace Tallgrass::Presentation::Animations
