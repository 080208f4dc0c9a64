#pragma once

#include <cstdint>

#include "core/Event.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Presentation::Hud {

// One plant arrow: it bobs and spins whenever it shows, and goes for good when its
// animal is planted.
class PlantNotifierIndicatorController final : public Engine::Component {
public:
    std::int32_t GeneratorIdentifier = 0;
    // Raised as the arrow goes, so whoever keeps a pointer to it lets go.
    Event<PlantNotifierIndicatorController&> Removed;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    ScopedConnection planted;
};

}  // namespace Tallgrass::Presentation::Hud
