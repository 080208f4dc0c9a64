/*
 * Runs sounds on its own channel and uses the object's active flag to tell the pool whether it is
 * taken. Each way of playing activates the object, records whether the sound loops and hands the
 * clip to the channel. Update then frees the element of a one-off sound once the channel falls
 * quiet, while a loop holds its element until Stop.
 */
#include "presentation/audio/AudioSourceElement.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "presentation/audio/SilentChannel.h"

namespace Tallgrass::Presentation::Audio {

AudioSourceElement::AudioSourceElement(std::unique_ptr<ISoundChannel> c) : channel(std::move(c)) {}

ISoundChannel& AudioSourceElement::Channel() {
    // Creation waits for the first use, so the mixer may register after the element is made.
    if (!channel) channel = NewSoundChannel();
    return *channel;
}

void AudioSourceElement::Activate() { Object().SetActive(true); }

void AudioSourceElement::PlayAudio2D(const AudioEntity& entity) {
    Activate();
    // Clears the placement that an earlier positioned sound may have left on this reused channel.
    Channel().SetPlacement(nullptr);
    looping = entity.loop;
    Channel().Play(entity.audioClip, entity.loop);
}

void AudioSourceElement::PlayAudio3D(const std::string& clip, Engine::Vector3 position) {
    GetTransform().SetPosition(position);
    Activate();
    StereoPlacement placement;
    // Without a main camera the sound plays with the default placement.
    if (const Engine::Camera* camera = GetScene().MainCamera()) {
        const Engine::Vector3 viewport = camera->WorldToViewportPoint(position);
        placement = PlacementFromViewport(viewport.x, viewport.y, camera->Aspect());
    }
    Channel().SetPlacement(&placement);
    looping = false;
    Channel().Play(clip, false);
}

void AudioSourceElement::PlayOneShot(const AudioEntity& entity) {
    Activate();
    looping = false;
    Channel().PlayOneShot(entity.audioClip);
}

void AudioSourceElement::Stop() {
    Channel().Stop();
    looping = false;
    Object().SetActive(false);
}

void AudioSourceElement::SetVolume(float volume) { Channel().SetVolume(volume); }

void AudioSourceElement::Update(float /*deltaTime*/) {
    // A one-off sound that has ended gives its element back to the pool.
    if (!looping && !Channel().IsPlaying()) Object().SetActive(false);
}

}  // namespace Tallgrass::Presentation::Audio
