#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/TweenRunner.h"

namespace Tallgrass::Tweening {

// The scene's tween runner: registers it while the component lives and advances it once
// per frame, after the frame's updates and routines, before the UI is laid out.
class TweenDriver : public Engine::Component {
public:
    TweenRunner& Runner() { return runner; }

protected:
    void Awake() override;
    void LateUpdate(float deltaTime) override;
    void OnDestroy() override;

private:
    TweenRunner runner;
};

}  // namespace Tallgrass::Tweening
