/*
 * Assembles the audio object while it is inactive, so that no component wakes with half-filled
 * fields. The output comes first, since its constructor creates the group channels that the
 * controller's list then points to. The controller and the manager each get their own copy of the
 * table, and switching the object on at the end starts the whole set.
 */
#include "presentation/audio/AudioRig.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "presentation/audio/AudioController.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioOutput.h"
#include "presentation/audio/AudioPooler.h"
#include "presentation/audio/RandomSoundPlayer.h"

namespace Tallgrass::Presentation::Audio {

using namespace Services::Audio;

Engine::SceneObject& BuildAudio(Engine::Scene& scene) {
    const AudioEntityCollection table = AudioEntityCollection::Read();
    Engine::SceneObject& audio = scene.CreateObject("Audio");
    // Everything wakes together once it is all in place.
    audio.SetActive(false);
    auto& output = audio.AddComponent<AudioOutput>(table.mixerGroups);
    auto& pooler = audio.CreateChild("AudioPooler").AddComponent<AudioPooler>();
    auto& controller = audio.AddComponent<AudioController>();
    controller.audioEntityCollection = table;
    for (const AudioMixerGroupSetting& group : table.mixerGroups)
        controller.audioMixerGroupInfos.push_back({group.type, output.GroupChannel(group.type)});
    controller.audioPooler = &pooler;
    audio.CreateChild("RandomSoundPlayer").AddComponent<RandomSoundPlayer>();
    // The manager builds its clip lists from this table in Awake, so it must be set before the
    // object is switched on.
    audio.CreateChild("AudioManager").AddComponent<AudioManager>().audioEntityCollection = table;
    audio.SetActive(true);
    return audio;
}

}  // namespace Tallgrass::Presentation::Audio
