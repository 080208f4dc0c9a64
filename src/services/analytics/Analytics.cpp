#include "services/analytics/Analytics.h"

#include "core/Log.h"

namespace Tallgrass::Helpers::Analytics {

// The wrapper is owned by whoever made it (the scene); it leaves this slot when it goes.
Analytics* Analytics::instance = nullptr;

Analytics::~Analytics() {
    if (instance == this) instance = nullptr;
}

Analytics* Analytics::Instance() {
    if (!instance) {
        Log::Error("Analytics does not have an instance right now!");
        return nullptr;
    }
    return instance->analyticsOn ? instance : nullptr;
}

bool Analytics::Start() {
    if (instance && instance != this) return false;
    instance = this;
    if (analyticsOn) isInitialized = true;
    return true;
}

void Analytics::LogProgression(TGProgressionStatus /*progressionStatus*/, const std::string& /*progression01*/,
                               const std::string& /*progression02*/, int /*score*/) {
    // The platform's analytics service joins here; until then events go nowhere.
}

}  // namespace Tallgrass::Helpers::Analytics
