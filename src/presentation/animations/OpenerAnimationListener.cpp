/*
 * Turns the end of a fade-out it is told about into one static event, so whoever waits needs no
 * pointer to this component; other animation types are ignored.
 */
#include "presentation/animations/OpenerAnimationListener.h"

namespace Tallgrass::Presentation::Animations {

Tallgrass::StaticEvent<> OpenerAnimationListener::OpenerAnimationFinished;

void OpenerAnimationListener::OnAnimationComplete(Tallgrass::Engine::Transform& /*senderTransform*/,
                                                  Tallgrass::Models::Animations::AnimationType animationType) {
    if (animationType == Tallgrass::Models::Animations::AnimationType::Fadeout) OpenerAnimationFinished.Raise();
}

}  // namespace Tallgrass::Presentation::Animations
