/*
 * Shows the time left on one timed side booster and hands the display back when that booster ends.
 * SetSideBooster supplies the booster that both the frame update and the state handler work from;
 * while there is none, both do nothing.
 */
#include "presentation/vehicles/SideBoosterUsageUIContainer.h"

#include "boosters/TimedSideBoost.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tallgrass::Presentation::Vehicles {

using Models::Boosters::BoosterState;
using Models::Boosters::SideBoosterBase;

void SideBoosterUsageUIContainer::OnEnable() {
    // The subscription outlives a stay in the pool, since only OnDestroy drops it, so a later
    // enable keeps the one it has.
    if (stateChanged.Connected()) return;
    stateChanged = SideBoosterBase::StateChanged.Subscribe(
        [this](const std::string& type, BoosterState state) { OnStateChanged(type, state); });
}

void SideBoosterUsageUIContainer::OnDestroy() { stateChanged.Disconnect(); }

void SideBoosterUsageUIContainer::SetIcon(Engine::SpritePtr sprite) {
    if (imgIcon) imgIcon->sprite = std::move(sprite);
}

void SideBoosterUsageUIContainer::SetSideBooster(std::shared_ptr<Models::Boosters::TimedSideBoost> booster) {
    sideBooster = std::move(booster);
    // A display taken again from the pool shows its new booster's time at once.
    currWaitTimeForUpdate = 0;
}

void SideBoosterUsageUIContainer::Update(float deltaTime) {
    if (!sideBooster) return;
    // The frame that writes does not count down: with frames of 0.25 s the text is rewritten every
    // fifth frame.
    if (currWaitTimeForUpdate <= 0) {
        if (txtTime) txtTime->text = sideBooster->GetRemainingTime();
        currWaitTimeForUpdate = WaitTimeForUpdate;
    } else {
        currWaitTimeForUpdate -= deltaTime;
    }
}

void SideBoosterUsageUIContainer::OnStateChanged(const std::string& type, BoosterState state) {
    if (state != BoosterState::Ended || !sideBooster || sideBooster->Type() != type) return;
    // Once the booster is let go, a pooled display ignores later events of the same type.
    sideBooster.reset();
    Object().SetName(FreeName);
    if (pool) pool->Despawn(Object());
}

}  // namespace Tallgrass::Presentation::Vehicles
