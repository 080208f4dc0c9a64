#pragma once

#include "presentation/tutorial/HowToPlayStep.h"

namespace Tallgrass::Presentation::Tutorial {

// The hand bobbing over the upgrade button, until the upgrade panel opens.
class UpgradeState final : public HowToPlayStep {
public:
    using HowToPlayStep::HowToPlayStep;

    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Tallgrass::Presentation::Tutorial
