/*
 * Turns each analytics call into a set of fields, which Write stamps with kind, time and session
 * and appends to the file. Timers live in memory by name: starting and stopping write a line,
 * while pausing and resuming only change the stored entry. A timer that is never stopped leaves
 * just its start line.
 */
#include "services/analytics/AnalyticsEventLog.h"

#include <unistd.h>

#include <system_error>
#include <utility>

#include "core/Clock.h"
#include "core/Log.h"
#include "persistence/JsonValues.h"

namespace Tallgrass::Helpers::Analytics {

AnalyticsEventLog::AnalyticsEventLog(std::filesystem::path path, std::string session)
    : file(std::move(path)), sessionId(std::move(session)) {}

void AnalyticsEventLog::Initialize() { Write("initialize", nlohmann::ordered_json::object()); }

void AnalyticsEventLog::ProgressionEvent(TGProgressionStatus status, const std::string& progression01,
                                         const std::string& progression02, int score) {
    Write("progression", {{"status", Name(status)},
                          {"progression01", progression01},
                          {"progression02", progression02},
                          {"score", score}});
}

void AnalyticsEventLog::AdEvent(TGAdAction action, TGAdType type, const std::string& adNetwork,
                                const std::string& placement) {
    Write("ad", {{"action", Name(action)}, {"adType", Name(type)}, {"adSdkName", adNetwork}, {"adPlacement", placement}});
}

void AnalyticsEventLog::DesignEvent(const std::string& eventName) { Write("design", {{"eventName", eventName}}); }

void AnalyticsEventLog::DesignEvent(const std::string& eventName, float eventValue) {
    Write("design", {{"eventName", eventName}, {"eventValue", Persistence::FloatToJson(eventValue)}});
}

void AnalyticsEventLog::StartTimer(const std::string& name) {
    // Starting a name that is already running replaces its entry, so the time counted so far is
    // dropped.
    timers[name] = Timer{Now(), TimeSpan{}, false};
    Write("timer_start", {{"name", name}});
}

void AnalyticsEventLog::StopTimer(const std::string& name) {
    auto it = timers.find(name);
    if (it == timers.end()) return;
    TimeSpan total = it->second.counted;
    // A paused timer already has all its time in counted. Started at 0, paused at 10, resumed at
    // 25 and stopped at 30, a timer writes 10 + 5 = 15 seconds.
    if (!it->second.paused) total = total + (Now() - it->second.runningSince);
    timers.erase(it);
    Write("timer", {{"name", name}, {"seconds", TotalSeconds(total)}});
}

void AnalyticsEventLog::PauseTimer(const std::string& name) {
    auto it = timers.find(name);
    // A second pause must not add the same stretch again, so it is ignored.
    if (it == timers.end() || it->second.paused) return;
    it->second.counted = it->second.counted + (Now() - it->second.runningSince);
    it->second.paused = true;
}

void AnalyticsEventLog::ResumeTimer(const std::string& name) {
    auto it = timers.find(name);
    if (it == timers.end() || !it->second.paused) return;
    it->second.runningSince = Now();
    it->second.paused = false;
}

void AnalyticsEventLog::Write(const std::string& kind, nlohmann::ordered_json fields) {
    // The file is opened by the first event, not by the constructor. If opening fails, each later
    // event tries again, though the warning is not repeated.
    if (!out.is_open()) {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        out.open(file, std::ios::app | std::ios::binary);
    }
    if (!out) {
        // Analytics must never disturb the game: say it once and drop the events.
        if (!reportedFailure) Log::Warning("Analytics: cannot write " + file.string() + "; events are dropped");
        reportedFailure = true;
        return;
    }
    nlohmann::ordered_json line = {{"kind", kind}};
    // The ordered object keeps insertion order, so a line reads kind, the call's fields, time,
    // session. Fields should not use those three names, or one value would overwrite the other.
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    line["time"] = Now().ToIsoString();
    line["session"] = sessionId;
    // An indent of -1 keeps the object on one line, and the replace handler substitutes invalid
    // UTF-8 where the default would throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
}

std::string MakeSessionId(const LocalDateTime& start) {
    // The process id tells apart two runs that start at the same moment.
    return start.ToIsoString() + "-" + std::to_string(static_cast<long>(::getpid()));
}

}  // namespace Tallgrass::Helpers::Analytics
