/*
 * Turns a sound type and a world point into one random clip on a pooled element. Waking finds the
 * pooler and builds the clip lists, so the entity table must be filled in before that. A type
 * without clips, a missing pooler or a pool with nothing to give makes the request pass in
 * silence.
 */
#include "presentation/audio/AudioManager.h"

#include <algorithm>

#include "core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "presentation/audio/AudioPooler.h"
#include "presentation/audio/AudioSourceElement.h"

namespace Tallgrass::Presentation::Audio {

void AudioManager::Awake() {
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    for (const auto& root : GetScene().Roots())
        if ((audioPooler = root->GetComponentInChildren<AudioPooler>(true))) break;
    for (const AudioEntity& entity : audioEntityCollection.audioEntities) {
        auto& clips = clipsBySoundType[entity.soundType];
        // A clip listed twice for a type is kept once, so repeated rows don't raise its odds.
        if (std::find(clips.begin(), clips.end(), entity.audioClip) == clips.end()) clips.push_back(entity.audioClip);
    }
}

void AudioManager::OnDestroy() {
    // A duplicate destroyed in Awake must not clear the pointer to the manager that stays.
    if (instance == this) instance = nullptr;
}

void AudioManager::PlaySound3D(SoundType soundType, Engine::Vector3 position) {
    auto clips = clipsBySoundType.find(soundType);
    if (clips == clipsBySoundType.end() || clips->second.empty() || !audioPooler) return;
    AudioSourceElement* element = audioPooler->GetAvailablePooledObject();
    if (!element) return;
    const int index = RandomRange(0, static_cast<int>(clips->second.size()));
    element->PlayAudio3D(clips->second[static_cast<std::size_t>(index)], position);
}

}  // namespace Tallgrass::Presentation::Audio
