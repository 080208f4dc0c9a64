#pragma once

#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Presentation::Animations {

// Remembers where a plant arrow rests and which tweens move it. Arrows are shown again
// and again; each showing restarts the motion from the resting pose instead of piling
// a second bob and spin onto a moving arrow.
class IndicatorMotion : public Tallgrass::Engine::Component {
public:
    float restHeight = 0;
    Tallgrass::Engine::Quaternion restRotation;
    int bobId = 0;
    int spinId = 0;
};

}  // namespace Tallgrass::Presentation::Animations
