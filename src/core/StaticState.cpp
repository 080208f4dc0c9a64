/*
 * Keeps one list of reset callbacks for static events and caches, and runs it in registration
 * order before emptying the service lists.
 */
#include "core/StaticState.h"

#include <functional>
#include <vector>

#include "core/Event.h"
#include "core/Servarium.h"

namespace Tallgrass {
namespace {
std::vector<std::function<void()>>& EventResets() {
    // A local static exists by the first registration, even one made during static initialisation.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void Detail::RegisterStaticEventReset(std::function<void()> reset) { EventResets().push_back(std::move(reset)); }

void StaticState::RegisterReset(std::function<void()> reset) { EventResets().push_back(std::move(reset)); }

void StaticState::ResetAllForTests() {
    for (auto& reset : EventResets()) reset();
    Detail::ResetAllServiceTypes();
}

}  // namespace Tallgrass
