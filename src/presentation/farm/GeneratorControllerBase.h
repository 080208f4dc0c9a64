#pragma once

#include "core/Event.h"
#include "platform/scene/Component.h"
#include "presentation/touch/IEndTouchHandler.h"

namespace Tallgrass::Models {
class GeneratorBase;
}

namespace Tallgrass::Presentation::Farm {

// The view of one animal slot: bound once to its model generator by the scene root,
// told when a finger lifts over it.
class GeneratorControllerBase : public Engine::Component, public Touch::IEndTouchHandler {
public:
    // Every tap of a planted animal.
    static inline StaticEvent<GeneratorControllerBase&> Clicked;

    Models::GeneratorBase* GeneratorBase() const { return generatorBase; }
    void SetGeneratorBase(Models::GeneratorBase* value) {
        generatorBase = value;
        OnSetGenerator();
    }

protected:
    virtual void OnSetGenerator() = 0;

    Models::GeneratorBase* generatorBase = nullptr;
};

}  // namespace Tallgrass::Presentation::Farm
