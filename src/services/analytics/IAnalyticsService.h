#pragma once

#include <string>

#include "services/analytics/TGEnums.h"

namespace Tallgrass::Helpers::Analytics {

// What the analytics wrapper needs from an analytics service: where the events end up
// is the service's business.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void ProgressionEvent(TGProgressionStatus status, const std::string& progression01,
                                  const std::string& progression02, int score) = 0;
    virtual void AdEvent(TGAdAction action, TGAdType type, const std::string& adNetwork,
                         const std::string& placement) = 0;
    virtual void DesignEvent(const std::string& eventName) = 0;
    virtual void DesignEvent(const std::string& eventName, float eventValue) = 0;
    virtual void StartTimer(const std::string& name) = 0;
    virtual void StopTimer(const std::string& name) = 0;
    virtual void PauseTimer(const std::string& name) = 0;
    virtual void ResumeTimer(const std::string& name) = 0;
};

}  // namespace Tallgrass::Helpers::Analytics
