/*
 * Collects the callbacks that empty the per-type service lists and runs them together.
 */
#include "core/Servarium.h"

namespace Tallgrass::Detail {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Created on first use, so registration works even during static initialisation.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void RegisterServiceTypeReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAllServiceTypes() {
    for (auto& reset : Resets()) reset();
}

}  // namespace Tallgrass::Detail
