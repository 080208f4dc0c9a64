/*
 * Plays clips from the bank on a group of SDL_mixer channels. One-shots take a free channel each,
 * while a main sound stops the whole group, running one-shots included, and starts on the group's
 * first channel. If the bank holds output back and the clip is not ready, a callback in `waiting`
 * stands in for the sound, and a pause made meanwhile is applied once it starts. Volume reaches
 * the mixer at once, placement only when the next sound starts.
 */
#include "platform/audio/MixerChannel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/ClipBank.h"

namespace Tallgrass::Engine {
namespace {

// A channel may outlive the device at the end of a run; then there is nothing to halt.
bool MixerOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

}  // namespace

MixerChannel::MixerChannel(ClipBank& bank, std::vector<int> numbers, int tag, bool isLive)
    : clips(bank), channels(std::move(numbers)), groupTag(tag), live(isLive) {
    if (!live) return;
    for (int channel : channels) Mix_GroupChannel(channel, groupTag);
    ApplyVolume();
}

MixerChannel::~MixerChannel() {
    if (!live || !MixerOpen()) return;
    for (int channel : channels) {
        Mix_HaltChannel(channel);
        Mix_UnregisterAllEffects(channel);
        Mix_GroupChannel(channel, -1);
    }
}

// `channels` must not be empty, as the last fallback takes its front. Mix_Playing also counts
// paused channels, so a paused sound keeps its channel until the oldest has to be taken.
// Mix_GroupOldest gives -1 when nothing plays, which can happen if a sound ends just after the
// loop has looked at it.
int MixerChannel::FreeChannel() const {
    for (int channel : channels)
        if (!Mix_Playing(channel)) return channel;
    const int oldest = Mix_GroupOldest(groupTag);
    return oldest >= 0 ? oldest : channels.front();
}

void MixerChannel::PlayOneShot(const std::string& clip) {
    if (!live) return;
    Mix_Chunk* chunk = clips.Get(clip);
    if (!chunk) return;
    const int channel = FreeChannel();
    ApplyPlacement(channel);
    Mix_PlayChannel(channel, chunk, 0);
}

void MixerChannel::Play(const std::string& clip, bool loop) {
    if (!live) return;
    if (clips.OutputHeld() && !clips.Ready(clip)) {
        // Nothing is heard yet: the clip can be made in the spare time of frames.
        pausedWaiting = false;
        // The current sound goes on until the chunk arrives, because only Start stops it. If the
        // chunk comes as null, the wait ends and that sound is left alone.
        waiting = std::make_shared<ClipBank::ChunkReady>([this, loop](Mix_Chunk* chunk) {
            const bool paused = pausedWaiting;
            waiting.reset();
            if (!chunk) return;
            Start(chunk, loop);
            // A newly played channel runs unpaused, so the pause has to follow the start.
            if (paused) Pause();
        });
        clips.GetLater(clip, waiting);
        return;
    }
    Start(clips.Get(clip), loop);
}

void MixerChannel::Start(Mix_Chunk* chunk, bool loop) {
    if (!chunk) return;
    // Halting drops a channel's effects, so the placement is set after the stop, and before
    // playing so that the first samples already have it.
    Stop();
    ApplyPlacement(channels.front());
    Mix_PlayChannel(channels.front(), chunk, loop ? -1 : 0);
}

void MixerChannel::Stop() {
    waiting.reset();
    if (live) Mix_HaltGroup(groupTag);
}

void MixerChannel::Pause() {
    if (!live) return;
    pausedWaiting = true;
    for (int channel : channels) Mix_Pause(channel);
}

void MixerChannel::Resume() {
    if (!live) return;
    pausedWaiting = false;
    for (int channel : channels) Mix_Resume(channel);
}

bool MixerChannel::IsPlaying() const {
    if (!live) return false;
    // Mix_Playing is also true for a paused channel, hence the second test below.
    if (waiting) return !pausedWaiting;
    return std::any_of(channels.begin(), channels.end(),
                       [](int channel) { return Mix_Playing(channel) && !Mix_Paused(channel); });
}

void MixerChannel::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void MixerChannel::SetMute(bool mute) {
    muted = mute;
    ApplyVolume();
}

void MixerChannel::ApplyVolume() {
    if (!live) return;
    // `volume` is kept while muted, so unmuting restores it. With MIX_MAX_VOLUME at 128, a volume
    // of 0.5 gives level 64.
    const int level = muted ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    for (int channel : channels) Mix_Volume(channel, level);
}

void MixerChannel::SetPlacement(const Services::Audio::StereoPlacement* value) {
    placed = value != nullptr;
    if (value) placement = *value;
}

void MixerChannel::ApplyPlacement(int channel) {
    if (!placed) {
        Mix_UnregisterAllEffects(channel);
        return;
    }
    // A balance control: the far side fades as the sound moves over, the near side
    // stays full, so a sound in the middle is as loud as an unplaced one.
    const float pan = std::clamp(placement.pan, -1.0f, 1.0f);
    // A pan of 0.5 gives left 128 (127.5 rounded up) and right 255; a pan of -1 gives left 255 and
    // right 0.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    Mix_SetDistance(channel, static_cast<Uint8>(std::lround(255.0f * std::clamp(placement.distance, 0.0f, 1.0f))));
}

}  // namespace Tallgrass::Engine
