#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DateTime.h"
#include "services/analytics/IAnalyticsService.h"

namespace Tallgrass::Helpers::Analytics {

// Our analytics service: every event becomes one JSON object on its own line of a
// local file, written and flushed at once, so a crash loses nothing that was sent.
// Each line names its kind, carries the call's fields, the local time and the run's
// session id. Nothing is sent anywhere.
//
// Timers measure local time between start and stop, leaving out the time they spent
// paused, and write their duration when stopped.
class AnalyticsEventLog final : public IAnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    AnalyticsEventLog(std::filesystem::path file, std::string sessionId);

    void Initialize() override;
    void ProgressionEvent(TGProgressionStatus status, const std::string& progression01,
                          const std::string& progression02, int score) override;
    void AdEvent(TGAdAction action, TGAdType type, const std::string& adNetwork,
                 const std::string& placement) override;
    void DesignEvent(const std::string& eventName) override;
    void DesignEvent(const std::string& eventName, float eventValue) override;
    void StartTimer(const std::string& name) override;
    void StopTimer(const std::string& name) override;
    void PauseTimer(const std::string& name) override;
    void ResumeTimer(const std::string& name) override;

    const std::filesystem::path& FilePath() const { return file; }

private:
    struct Timer {
        LocalDateTime runningSince;
        TimeSpan counted{};
        bool paused = false;
    };

    void Write(const std::string& kind, nlohmann::ordered_json fields);

    std::filesystem::path file;
    std::string sessionId;
    std::ofstream out;
    bool reportedFailure = false;
    std::map<std::string, Timer> timers;
};

// A session id unique to this run: the start time and the process id.
std::string MakeSessionId(const LocalDateTime& start);

}  // namespace Tallgrass::Helpers::Analytics
