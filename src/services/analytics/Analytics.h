#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/Event.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/TGEnums.h"

namespace Tallgrass::Helpers::Analytics {

// The game's wrapper around the analytics platform service. Callers read Instance()
// and send only when they get one; with analytics switched off there is none.
class Analytics {
public:
    // `service` receives the events once the wrapper has started switched on; the
    // wrapper does not own it.
    explicit Analytics(IAnalyticsService* service = nullptr) : analyticsService(service) {}
    virtual ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // The wrapper when it exists and is switched on, else nullptr. A missing wrapper
    // is logged as an error each time; a switched-off one is silent.
    static Analytics* Instance();

    // Becomes the instance; false (and nothing changes) when there already is one, in
    // which case the owner destroys this one. Switched on, it initialises the service.
    bool Start();

    virtual void LogProgression(TGProgressionStatus progressionStatus, const std::string& progression01,
                                const std::string& progression02, int score);
    void LogAd(TGAdAction adAction, TGAdType adType, const std::string& adSdkName, const std::string& adPlacement);
    void LogCustom(const std::string& eventName);
    void LogCustom(const std::string& eventName, float eventValue);
    // A timer started with `pauseOnGamePause` stops counting while the app is away.
    void StartTimer(const std::string& name, bool pauseOnGamePause);
    void StopTimer(const std::string& name);

    // The app went to the background (true) or came back (false).
    void OnAppPaused(bool paused);
    // Follows the app's pause notification for as long as this wrapper lives.
    void FollowAppPause(Event<bool>& appPaused);

    bool IsInitialized() const { return isInitialized; }
    const std::set<std::string>& TimersToPause() const { return timerValuesToPause; }

    bool analyticsOn = false;

private:
    static Analytics* instance;
    bool isInitialized = false;
    std::set<std::string> timerValuesToPause;
    IAnalyticsService* analyticsService;
    ScopedConnection pauseConnection;
};

}  // namespace Tallgrass::Helpers::Analytics
