#pragma once

#include "core/Event.h"
#include "platform/scene/Component.h"
#include "presentation/animations/IAnimationOnComplete.h"

namespace Tallgrass::Presentation::Animations {

// Sits on the opening splash screen and reports when its fade-out has finished, which
// is what the loading screen waits for before the game counts as ready.
class OpenerAnimationListener : public Tallgrass::Engine::Component,
                                public Tallgrass::Models::Animations::IAnimationOnComplete {
public:
    // Raised when the splash has faded away; the loading manager listens.
    static Tallgrass::StaticEvent<> OpenerAnimationFinished;

    void OnAnimationComplete(Tallgrass::Engine::Transform& senderTransform,
                             Tallgrass::Models::Animations::AnimationType animationType) override;
};

}  // namespace Tallgrass::Presentation::Animations
