#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/audio/ISoundChannel.h"

struct Mix_Chunk;

namespace Tallgrass::Engine {

class ClipBank;

// A sound channel over one or more SDL_mixer channels grouped under one tag. With one
// channel it is a plain source; with several, one-shots overlap, each on a free
// channel of the group (or the one that has played longest). Its volume applies to
// every channel of the group.
//
// While the output is held (see ClipBank) a clip that is not made yet is asked for
// later, and the channel starts it when it comes; until then it counts as playing.
class MixerChannel final : public Services::Audio::ISoundChannel {
public:
    // `channels` are the mixer channel numbers it owns; `live` is false when no audio
    // device is open, and then nothing reaches the mixer.
    MixerChannel(ClipBank& clips, std::vector<int> channels, int groupTag, bool live);
    ~MixerChannel() override;
    MixerChannel(const MixerChannel&) = delete;
    MixerChannel& operator=(const MixerChannel&) = delete;

    void PlayOneShot(const std::string& clip) override;
    void Play(const std::string& clip, bool loop) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    bool IsPlaying() const override;
    void SetVolume(float volume) override;
    void SetMute(bool mute) override;
    void SetPlacement(const Services::Audio::StereoPlacement* placement) override;

    const std::vector<int>& Channels() const { return channels; }
    float Volume() const { return volume; }

private:
    int FreeChannel() const;
    void Start(Mix_Chunk* chunk, bool loop);
    void ApplyVolume();
    void ApplyPlacement(int channel);

    ClipBank& clips;
    std::vector<int> channels;
    int groupTag;
    bool live;
    float volume = 1.0f;
    bool muted = false;
    bool placed = false;
    Services::Audio::StereoPlacement placement;
    // The clip asked for later, and whether the channel was paused meanwhile.
    std::shared_ptr<std::function<void(Mix_Chunk*)>> waiting;
    bool pausedWaiting = false;
};

}  // namespace Tallgrass::Engine
