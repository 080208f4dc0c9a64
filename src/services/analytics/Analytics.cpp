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
    if (analyticsOn) {
        timerValuesToPause.clear();
        isInitialized = true;
        if (analyticsService) analyticsService->Initialize();
    }
    return true;
}

void Analytics::LogProgression(TGProgressionStatus progressionStatus, const std::string& progression01,
                               const std::string& progression02, int score) {
    if (analyticsService) analyticsService->ProgressionEvent(progressionStatus, progression01, progression02, score);
}

void Analytics::LogAd(TGAdAction adAction, TGAdType adType, const std::string& adSdkName,
                      const std::string& adPlacement) {
    if (analyticsService) analyticsService->AdEvent(adAction, adType, adSdkName, adPlacement);
}

void Analytics::LogCustom(const std::string& eventName) {
    if (analyticsService) analyticsService->DesignEvent(eventName);
}

void Analytics::LogCustom(const std::string& eventName, float eventValue) {
    if (analyticsService) analyticsService->DesignEvent(eventName, eventValue);
}

void Analytics::StartTimer(const std::string& name, bool pauseOnGamePause) {
    if (pauseOnGamePause) timerValuesToPause.insert(name);
    if (analyticsService) analyticsService->StartTimer(name);
}

void Analytics::StopTimer(const std::string& name) {
    timerValuesToPause.erase(name);
    if (analyticsService) analyticsService->StopTimer(name);
}

void Analytics::OnAppPaused(bool paused) {
    if (!isInitialized || !analyticsService) return;
    for (const std::string& name : timerValuesToPause) {
        if (paused)
            analyticsService->PauseTimer(name);
        else
            analyticsService->ResumeTimer(name);
    }
}

void Analytics::FollowAppPause(Event<bool>& appPaused) {
    pauseConnection = appPaused.Subscribe([this](bool paused) { OnAppPaused(paused); });
}

}  // namespace Tallgrass::Helpers::Analytics
