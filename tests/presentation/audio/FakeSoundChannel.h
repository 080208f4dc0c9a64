/*
 * Stands in for a real sound channel in tests: it keeps the last settings in public fields and can
 * write its play and stop calls to a shared journal.
 */
#pragma once

#include <string>
#include <vector>

#include "services/audio/ISoundChannel.h"

namespace Tallgrass::Testing {

// A channel that remembers what it was told and plays while told to.
class FakeSoundChannel final : public Services::Audio::ISoundChannel {
public:
    // The journal is not owned and must outlive the calls made here; with null nothing is
    // recorded.
    explicit FakeSoundChannel(std::vector<std::string>* journal = nullptr) : log(journal) {}
    void PlayOneShot(const std::string& clip) override { Note("oneshot " + clip); }
    void Play(const std::string& clip, bool loop) override {
        Note((loop ? "loop " : "play ") + clip);
        // Stays true until Stop is called or a test clears it; one-shots and pausing leave it
        // alone.
        playing = true;
        looping = loop;
    }
    void Stop() override {
        Note("stop");
        playing = false;
    }
    void Pause() override { paused = true; }
    void Resume() override { paused = false; }
    bool IsPlaying() const override { return playing; }
    void SetVolume(float v) override { volume = v; }
    void SetMute(bool mute) override { muted = mute; }
    void SetPlacement(const Services::Audio::StereoPlacement* p) override {
        // Null clears the flag but keeps the last placement.
        placed = p != nullptr;
        if (p) placement = *p;
    }

    bool playing = false;
    bool looping = false;
    bool placed = false;
    bool paused = false;
    bool muted = false;
    float volume = 1;
    Services::Audio::StereoPlacement placement;

private:
    void Note(const std::string& line) {
        if (log) log->push_back(line);
    }
    std::vector<std::string>* log;
};

}  // namespace Tallgrass::Testing
