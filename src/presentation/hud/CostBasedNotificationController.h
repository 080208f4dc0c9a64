#pragma once

#include <cstdint>
#include <set>

#include "core/IService.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Models {
class GameBase;
class GeneratorBase;
}  // namespace Tallgrass::Models

namespace Tallgrass::Presentation::Hud {

// What the badges share: the set of animals that are worth a notice right now, kept
// from the model's affordability events, and whether that set is empty.
class CostBasedNotificationController : public Engine::Component, public IService {
public:
    ~CostBasedNotificationController() override = default;

    // An animal's price became affordable (true) or not.
    void OnGeneratorCostStateChanged(Models::GeneratorBase& generatorBase, bool canBeUpgraded);
    std::size_t NotifierCount() const { return notifiers.size(); }
    bool Notified() const { return notified; }

protected:
    void SetNotified(bool value);
    virtual void OnNotifyStateChanged(bool /*state*/) {}
    virtual void OnNotifiersSetChanged(Models::GeneratorBase& /*generatorBase*/, bool /*added*/) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::set<std::int32_t> notifiers;
    Models::GameBase* gameBase = nullptr;
    bool isUIVisible = false;
    bool registeredAsBase = false;

private:
    bool notified = false;
};

}  // namespace Tallgrass::Presentation::Hud
