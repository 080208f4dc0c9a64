#pragma once

#include "presentation/tutorial/HowToPlayStep.h"

namespace Tallgrass::Presentation::Tutorial {

// "Tap More" and a quicker pulse, until five taps in all.
class TapMoreState final : public HowToPlayStep {
public:
    using HowToPlayStep::HowToPlayStep;

    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Tallgrass::Presentation::Tutorial
