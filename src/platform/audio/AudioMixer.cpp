/*
 * Gives each sound channel its own run of mixer channel numbers over one shared clip bank, and
 * drives the bank's queued work once a frame. Without an open device, channels are still created
 * but SDL_mixer is not called.
 */
#include "platform/audio/AudioMixer.h"

#include <SDL_mixer.h>

#include <vector>

#include "core/Servarium.h"
#include "platform/audio/MixerChannel.h"

namespace Tallgrass::Engine {

AudioMixer::AudioMixer() {
    // Drops SDL_mixer's default channels, so the mixer's total starts level with allocated.
    if (IsLive()) Mix_AllocateChannels(0);
    clips.SetOutputHeld(IsLive() && AudioDevice::OutputHeld());
    Servarium::Register<AudioMixer>(this);
}

void AudioMixer::Update() {
    if (!IsLive() || (!clips.OutputHeld() && !clips.Working())) return;
    clips.SetOutputHeld(AudioDevice::OutputHeld());
    clips.Work(clips.OutputHeld() ? WorkSecondsPerFrame : -1.0);
}

AudioMixer::~AudioMixer() { Servarium::Unregister<AudioMixer>(this); }

bool AudioMixer::AnyPlaying() const { return IsLive() && Mix_Playing(-1) > 0; }

std::unique_ptr<Services::Audio::ISoundChannel> AudioMixer::CreateChannel(int mixerChannels, float volume) {
    std::vector<int> numbers;
    for (int i = 0; i < mixerChannels; ++i) numbers.push_back(allocated + i);
    // Channel numbers are never reused within a run; the tag is unique per channel set.
    const int tag = allocated + 1;
    // Asking for 2 channels, then 3, gives numbers 0-1 with tag 1, then 2-4 with tag 3.
    allocated += mixerChannels;
    // Takes the new total, not the number to add.
    if (IsLive()) Mix_AllocateChannels(allocated);
    auto channel = std::make_unique<MixerChannel>(clips, std::move(numbers), tag, IsLive());
    channel->SetVolume(volume);
    return channel;
}

}  // namespace Tallgrass::Engine
