#pragma once

#include "presentation/tutorial/HowToPlayStep.h"

namespace Tallgrass::Presentation::Tutorial {

// No hint: the player plays on until an animal can be upgraded.
class WaitUpgradableState final : public HowToPlayStep {
public:
    using HowToPlayStep::HowToPlayStep;

    void OnEnter() override;
};

}  // namespace Tallgrass::Presentation::Tutorial
