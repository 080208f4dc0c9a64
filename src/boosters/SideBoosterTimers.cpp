/*
 * Keeps the countdown records in a vector for ordered passes and maps each type to its position
 * there, so finding a type needs no walk through the list.
 */
#include "boosters/SideBoosterTimers.h"

#include "core/Random.h"

namespace Tallgrass::Models::Boosters {

bool SideBoosterTimers::Add(const std::string& type, std::int32_t index) {
    if (byType.contains(type)) return false;
    byType.emplace(type, records.size());
    // This can move the records in memory, so a pointer from Find or At must not be kept across an
    // Add.
    records.push_back(SideBoosterTimerData{type, index, 0, false});
    return true;
}

SideBoosterTimerData* SideBoosterTimers::Find(const std::string& type) {
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : &records[found->second];
}

SideBoosterTimerData* SideBoosterTimers::At(std::size_t index) {
    return index < records.size() ? &records[index] : nullptr;
}

bool SideBoosterTimers::Run(SideBoosterTimerData* record, float time) {
    if (!record) return false;
    record->Time = time;
    record->IsActive = true;
    return true;
}

bool SideBoosterTimers::Restart(const std::string& type, float minTime, float maxTime) {
    const float time = RandomRange(minTime, maxTime);
    return Run(Find(type), time);
}

bool SideBoosterTimers::RestartAt(std::size_t index, const std::string& type, float minTime, float maxTime) {
    const float time = RandomRange(minTime, maxTime);
    // The type only decides whether anything restarts; the countdown that runs is the one at the
    // index, and an index past the end gives false.
    return Run(Find(type) ? At(index) : nullptr, time);
}

}  // namespace Tallgrass::Models::Boosters
