/*
 * Plays sounds by type from rows of data. Awake registers the controller and builds two lookups,
 * rows by sound type and channels by mixer group. Play sends a one-shot to its group's channel and
 * a loop to a pooled element, recorded by sound type so that Stop can find it. One loop per type
 * is recorded, and starting it again stops the one before.
 */
#include "presentation/audio/AudioController.h"

#include <algorithm>

#include "core/Servarium.h"
#include "presentation/audio/AudioPooler.h"
#include "presentation/audio/AudioSourceElement.h"

namespace Tallgrass::Presentation::Audio {

void AudioController::Awake() {
    // Before any other component starts, so callers can fetch it when they do.
    Servarium::Register<IAudio>(this);
    registered = true;
    for (const AudioEntity& entity : audioEntityCollection.audioEntities) {
        auto& rows = audioEntitiesBySoundType[entity.soundType];
        // Equal rows are kept once, in data order; Play uses the first.
        if (std::find(rows.begin(), rows.end(), entity) == rows.end()) rows.push_back(entity);
    }
    // Sized by the highest group value, not the number of entries: groups 0 and 3 give four slots,
    // with 1 and 2 left null.
    std::size_t slots = 0;
    for (const AudioMixerGroupInfo& info : audioMixerGroupInfos)
        slots = std::max(slots, static_cast<std::size_t>(info.audioMixerGroupType) + 1);
    audioSources.assign(slots, nullptr);
    for (const AudioMixerGroupInfo& info : audioMixerGroupInfos)
        audioSources[static_cast<std::size_t>(info.audioMixerGroupType)] = info.audioSource;
}

void AudioController::OnDestroy() {
    if (registered) Servarium::Unregister<IAudio>(this);
    registered = false;
}

void AudioController::Play(SoundType soundType) {
    // Blocks new sounds only; a loop already playing goes on until Stop.
    if (!IsSoundOn) return;
    auto rows = audioEntitiesBySoundType.find(soundType);
    if (rows == audioEntitiesBySoundType.end() || rows->second.empty()) return;
    const AudioEntity& row = rows->second.front();
    if (!row.loop) {
        const auto group = static_cast<std::size_t>(row.audioMixerGroupType);
        // The data check makes sure every group has a channel.
        if (group < audioSources.size() && audioSources[group]) audioSources[group]->PlayOneShot(row.audioClip);
        return;
    }
    // Fetched before the earlier loop is stopped, so when the pool has none to give, that loop
    // keeps playing.
    AudioSourceElement* element = audioPooler ? audioPooler->GetAvailablePooledObject() : nullptr;
    if (!element) return;
    auto recorded = audioSourceElementsBySoundType.find(soundType);
    if (recorded != audioSourceElementsBySoundType.end()) {
        recorded->second->Stop();
        recorded->second = element;
    } else {
        audioSourceElementsBySoundType[soundType] = element;
    }
    element->PlayAudio2D(row);
}

void AudioController::Stop(SoundType soundType) {
    auto recorded = audioSourceElementsBySoundType.find(soundType);
    if (recorded == audioSourceElementsBySoundType.end()) return;
    recorded->second->Stop();
    audioSourceElementsBySoundType.erase(recorded);
}

AudioSourceElement* AudioController::PlayingElement(SoundType soundType) const {
    auto recorded = audioSourceElementsBySoundType.find(soundType);
    return recorded == audioSourceElementsBySoundType.end() ? nullptr : recorded->second;
}

}  // namespace Tallgrass::Presentation::Audio
