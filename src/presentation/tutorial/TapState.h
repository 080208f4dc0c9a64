#pragma once

#include "presentation/tutorial/HowToPlayStep.h"

namespace Tallgrass::Presentation::Tutorial {

// "Tap" beside the hand over the pen, until the first tap on an animal.
class TapState final : public HowToPlayStep {
public:
    using HowToPlayStep::HowToPlayStep;

    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Tallgrass::Presentation::Tutorial
