/*
 * Decides whether analytics is on, then builds the event log and its wrapper and makes that
 * wrapper the running instance.
 */
#include "services/analytics/AnalyticsSetup.h"

#include "core/Clock.h"
#include "core/Servarium.h"
#include "persistence/PreferenceStore.h"

namespace Tallgrass::Helpers::Analytics {

bool AnalyticsWanted(const Persistence::PreferenceStore& preferences) {
    return preferences.GetInt(AnalyticsPreferenceKey, 1) != 0;
}

AnalyticsSetup StartAnalytics(const std::filesystem::path& dataDirectory, bool allowed) {
    bool wanted = allowed;
    // When the caller disallows analytics, the preferences are not read at all.
    if (wanted) {
        auto* registered = Servarium::RequestIfRegistered<Persistence::PreferenceStore>();
        wanted = registered ? AnalyticsWanted(*registered)
                            : AnalyticsWanted(Persistence::PreferenceStore(dataDirectory / Persistence::PreferenceStore::FileName));
    }
    AnalyticsSetup setup;
    setup.eventLog =
        std::make_unique<AnalyticsEventLog>(dataDirectory / AnalyticsEventLog::FileName, MakeSessionId(Now()));
    // The wrapper gets only a raw pointer to the log, so keep both in the setup, where the log is
    // declared first and therefore destroyed last.
    setup.analytics = std::make_unique<Analytics>(setup.eventLog.get());
    // On in our build; the player's machine may say no.
    setup.analytics->analyticsOn = wanted;
    // A second wrapper gives way to the one already running.
    if (!setup.analytics->Start()) return {};
    return setup;
}

}  // namespace Tallgrass::Helpers::Analytics
