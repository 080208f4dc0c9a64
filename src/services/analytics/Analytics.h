#pragma once

#include <cstdint>
#include <string>

namespace Tallgrass::Helpers::Analytics {

enum class TGProgressionStatus : std::int32_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

// The game's wrapper around the analytics platform service. Callers read Instance()
// and send only when they get one; with analytics switched off there is none.
class Analytics {
public:
    Analytics() = default;
    virtual ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // The wrapper when it exists and is switched on, else nullptr. A missing wrapper
    // is logged as an error each time; a switched-off one is silent.
    static Analytics* Instance();

    // Becomes the instance; false (and nothing changes) when there already is one.
    bool Start();

    virtual void LogProgression(TGProgressionStatus progressionStatus, const std::string& progression01,
                                const std::string& progression02, int score);

    bool analyticsOn = false;

private:
    static Analytics* instance;
    bool isInitialized = false;
};

}  // namespace Tallgrass::Helpers::Analytics
