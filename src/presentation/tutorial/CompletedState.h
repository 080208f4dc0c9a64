#pragma once

#include "presentation/tutorial/HowToPlayStep.h"

namespace Tallgrass::Presentation::Tutorial {

// The end: the step is saved as completed and the tutorial goes.
class CompletedState final : public HowToPlayStep {
public:
    using HowToPlayStep::HowToPlayStep;

    void OnEnter() override;
};

}  // namespace Tallgrass::Presentation::Tutorial
