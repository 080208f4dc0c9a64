#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "boosters/SideBoosterTimerData.h"

namespace Tallgrass::Models::Boosters {

// A spawner's countdowns, one per side-booster type, in the order of its configured
// list and by type. The timers are the game's rules: their times come from the
// registered random source.
class SideBoosterTimers {
public:
    // Adds a stopped countdown; false (and nothing added) for a type that has one.
    bool Add(const std::string& type, std::int32_t index);
    SideBoosterTimerData* Find(const std::string& type);
    SideBoosterTimerData* At(std::size_t index);
    const std::vector<SideBoosterTimerData>& Records() const { return records; }

    // A random time in [minTime, maxTime], drawn first (also for a type without a
    // countdown, which then gets nothing); true when the type's countdown now runs.
    bool Restart(const std::string& type, float minTime, float maxTime);
    // Restarts the countdown at `index`, once the type is known to have one.
    bool RestartAt(std::size_t index, const std::string& type, float minTime, float maxTime);

    // One frame: each running countdown loses `deltaTime`; one that reaches zero stops
    // and `fire` gets its record. What it overshot is dropped: a restart begins afresh.
    template <typename Fire>
    void Pass(float deltaTime, Fire&& fire) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            SideBoosterTimerData& record = records[i];
            if (!record.IsActive) continue;
            record.Time -= deltaTime;
            if (record.Time > 0) continue;
            // Stopped before it fires, so a fire that restarts this countdown keeps it.
            record.IsActive = false;
            fire(record);
        }
    }

private:
    static bool Run(SideBoosterTimerData* record, float time);

    std::vector<SideBoosterTimerData> records;
    std::unordered_map<std::string, std::size_t> byType;
};

}  // namespace Tallgrass::Models::Boosters
