#pragma once

#include <string>

namespace Tallgrass::Services::Audio {

// Where a positioned sound sits for the listener: -1 full left .. 1 full right, and
// how far away it is, 0 (at the listener, full volume) .. 1 (as faint as it gets).
struct StereoPlacement {
    float pan = 0.0f;
    float distance = 0.0f;
};

// A sound channel of the audio engine. Clips are named as in the clip library. A
// channel without a working audio device accepts every call and plays nothing.
class ISoundChannel {
public:
    virtual ~ISoundChannel() = default;

    // Plays the clip once; one-shots may overlap on a channel that can mix several.
    virtual void PlayOneShot(const std::string& clip) = 0;
    // Plays the clip from its start, replacing what the channel played; looping until
    // stopped when `loop` is set.
    virtual void Play(const std::string& clip, bool loop) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPlaying() const = 0;
    // 0..1.
    virtual void SetVolume(float volume) = 0;
    virtual void SetMute(bool mute) = 0;
    // Positioned playback (a spatial blend of 1), or plain stereo (0) with none.
    virtual void SetPlacement(const StereoPlacement* placement) = 0;
};

// The placement of a point the camera sees at viewport (x, y), 0..1 across and up the
// screen: panned by where it is across, fainter the farther it is from the centre.
StereoPlacement PlacementFromViewport(float x, float y, float aspect);

}  // namespace Tallgrass::Services::Audio
