#pragma once

#include "presentation/tutorial/HowToPlayStep.h"

namespace Tallgrass::Presentation::Tutorial {

// The first step: the tap hand pulses over the first pen until an animal is planted.
class PlantState final : public HowToPlayStep {
public:
    using HowToPlayStep::HowToPlayStep;

    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Tallgrass::Presentation::Tutorial
