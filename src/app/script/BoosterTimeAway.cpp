/*
 * Listens for the app's pause event and, on each resume, has the boosters' timers recalculated.
 * The connection is a member, so the subscription ends with the object.
 */
#include "app/script/BoosterTimeAway.h"

#include <memory>

#include "app/GameSession.h"
#include "boosters/MainBooster.h"
#include "boosters/TimedSideBoost.h"
#include "game/GameBase.h"
#include "core/Servarium.h"

namespace Tallgrass::App {

BoosterTimeAway::BoosterTimeAway() {
    appPaused = GameSession::AppPaused.Subscribe([](bool paused) {
        // Going into the background changes nothing; the work is done on return.
        if (paused) return;
        auto& game = *Servarium::Request<Models::GameBase>();
        for (const auto& booster : game.MainBoosters)
            if (!booster->IsPassive()) booster->CalculateRemainingTime();
        // A snapshot: the time-away step only shortens timers, yet the list is the game's.
        const auto running = game.SideBoosters;
        // Side boosters without a timer fail the cast and are passed over.
        for (const auto& booster : running)
            if (auto* timed = dynamic_cast<Models::Boosters::TimedSideBoost*>(booster.get()))
                timed->CalculateRemainingTime();
    });
}

}  // namespace Tallgrass::App
