#pragma once

#include "platform/scene/Component.h"
#include "presentation/animations/AnimationCancelType.h"
#include "presentation/animations/IAnimationOnComplete.h"
#include "presentation/animations/IAnimationOnStart.h"
#include "presentation/hud/IUIPanel.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Presentation::Panels {

// What every modal panel does the same way: it takes the dim layer when it opens (so
// the one open before it closes, and the back key closes it), its visible part pops
// up, and on closing it lets go of the dim layer and fades out, with the button sound
// both times. While its part fades, the part takes no taps.
class PanelBase : public Engine::Component,
                  public Hud::IUIPanel,
                  public Models::Animations::IAnimationOnStart,
                  public Models::Animations::IAnimationOnComplete {
public:
    static constexpr float PopupTime = 0.5f;
    static constexpr float FadeOutTime = 0.3f;

    // The part that pops up and fades out; the panel's own object stays active.
    Engine::SceneObject* container = nullptr;

    bool IsOpen() const { return isOpen; }

    void OnAnimationStart(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;
    void OnAnimationComplete(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;

protected:
    using AnimationCancelType = Models::Animations::AnimationCancelType;

    // Sound, dim layer, pop-up of the container.
    void ShowPanel(AnimationCancelType popupCancel = AnimationCancelType::CancelIfPlaying, bool playSound = true);
    // Sound, dim layer released, fade-out of the container with this panel listening.
    void HidePanel();

    bool isOpen = false;
};

}  // namespace Tallgrass::Presentation::Panels
