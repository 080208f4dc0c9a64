#pragma once

#include <memory>

#include "boosters/BoosterState.h"
#include "core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Image;
class ObjectPool;
class Text;
}  // namespace Tallgrass::Engine
namespace Tallgrass::Models::Boosters {
class TimedSideBoost;
}

namespace Tallgrass::Presentation::Vehicles {

// The countdown of one running timed side booster: its icon and the time left,
// written about once a second. It goes back to its pool when its booster ends.
class SideBoosterUsageUIContainer final : public Engine::Component {
public:
    static constexpr float WaitTimeForUpdate = 1.0f;
    // What a pooled display is called while no booster uses it.
    static constexpr const char* FreeName = "boostUsageContainer";

    Engine::Image* imgIcon = nullptr;
    Engine::Text* txtTime = nullptr;
    // The pool it came from.
    Engine::ObjectPool* pool = nullptr;

    void SetIcon(Engine::SpritePtr sprite);
    // The booster it counts down; its time shows at the next frame.
    void SetSideBooster(std::shared_ptr<Models::Boosters::TimedSideBoost> booster);
    const Models::Boosters::TimedSideBoost* SideBooster() const { return sideBooster.get(); }

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void OnStateChanged(const std::string& type, Models::Boosters::BoosterState state);

    std::shared_ptr<Models::Boosters::TimedSideBoost> sideBooster;
    float currWaitTimeForUpdate = 0;
    ScopedConnection stateChanged;
};

}  // namespace Tallgrass::Presentation::Vehicles
