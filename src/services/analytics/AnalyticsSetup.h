#pragma once

#include <filesystem>
#include <memory>

#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsEventLog.h"

namespace Tallgrass::Persistence {
class PreferenceStore;
}

namespace Tallgrass::Helpers::Analytics {

// The preference that switches analytics off on this machine: the integer 0 under
// this key. Missing, or any other value, leaves analytics on.
inline constexpr const char* AnalyticsPreferenceKey = "analytics";

bool AnalyticsWanted(const Persistence::PreferenceStore& preferences);

// The analytics of one run: the local event log in the data directory and the
// wrapper in front of it, switched on unless the preference says otherwise.
struct AnalyticsSetup {
    std::unique_ptr<AnalyticsEventLog> eventLog;
    std::unique_ptr<Analytics> analytics;

    void FollowAppPause(Event<bool>& appPaused) {
        if (analytics) analytics->FollowAppPause(appPaused);
    }
};

// Builds and starts the run's analytics, switched on unless `allowed` is false or the
// preference says no; empty when a wrapper is already running. The preference store is the registered one when there is one,
// else the file in the data directory.
AnalyticsSetup StartAnalytics(const std::filesystem::path& dataDirectory, bool allowed = true);

}  // namespace Tallgrass::Helpers::Analytics
