/*
 * Builds an eight-bar loop as a list of closures, one for each sounding note, that add synthesized
 * tones into a float buffer when they are run. MainThemeScore walks the bars and queues bass, pad
 * and melody; no sample is computed until a caller runs the pieces. Each piece wraps the buffer in
 * a LoopWriter, which turns beats into sample positions and folds overruns back to the start.
 * Notes are added to what is there, so the buffer has to be silent and at full length before the
 * first piece runs.
 */
#include "services/audio/synth/MusicTheme.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "services/audio/synth/DspPrimitives.h"

namespace Tallgrass::Services::Audio::MusicTheme {
namespace {

constexpr float BeatsPerMinute = 84.0f;
constexpr int Bars = 8;
constexpr int BeatsPerBar = 4;
// Seconds per beat: 60 / 84 is about 0.714, so the 32 beats of the loop last about 22.86 seconds.
constexpr float Beat = 60.0f / BeatsPerMinute;

// Equal temperament around note 69 at 440 Hz: twelve notes double the frequency, and note 60 gives
// about 261.6 Hz.
float Frequency(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

// Writes one note into the circular loop buffer.
class LoopWriter {
public:
    // Keeps a reference, so the buffer must outlive the writer; it must not be empty either, since
    // Write takes positions modulo its size.
    LoopWriter(std::vector<float>& b, int rate) : buffer(b), sampleRate(static_cast<float>(rate)) {}

    // A plucked, kalimba-like tone: fast attack, long exponential ring.
    void Pluck(float startBeat, int note, float level) {
        const float pitch = Frequency(note);
        Write(startBeat, 1.6f, [&](float t) {
            const float envelope = Dsp::AttackRelease(t, 0.006f, 0.2f, 1.6f) * std::exp(-t / 0.45f);
            const float phase = Dsp::TwoPi * pitch * t;
            // The overtone has its own faster decay (0.12 s on top of the shared 0.45 s), so the
            // note starts bright and rings on as nearly a plain sine.
            return level * envelope * (std::sin(phase) + 0.25f * std::sin(2.0f * phase) * std::exp(-t / 0.12f));
        });
    }

    // A soft chord tone that swells in and out over `beats`.
    void Pad(float startBeat, float beats, int note, float level) {
        const float pitch = Frequency(note);
        // The extra 0.6 s lets a chord overlap the next: four beats are about 2.86 s, the tone
        // about 3.46 s.
        const float length = beats * Beat + 0.6f;
        Write(startBeat, length, [&](float t) {
            const float envelope = Dsp::AttackRelease(t, 0.5f, 0.9f, length);
            const float phase = Dsp::TwoPi * pitch * t;
            // Two slightly detuned voices give the pad its slow shimmer.
            return level * envelope * 0.5f * (std::sin(phase) + std::sin(phase * 1.003f));
        });
    }

    void Bass(float startBeat, float beats, int note, float level) {
        const float pitch = Frequency(note);
        const float length = beats * Beat;
        Write(startBeat, length, [&](float t) {
            // The second factor falls from 1.0 towards 0.6, giving the note a firm start and a
            // quieter body.
            const float envelope = Dsp::AttackRelease(t, 0.02f, 0.25f, length) * (0.6f + 0.4f * std::exp(-t / 0.4f));
            const float phase = Dsp::TwoPi * pitch * t;
            return level * envelope * (std::sin(phase) + 0.15f * std::sin(2.0f * phase));
        });
    }

private:
    template <typename Tone>
    void Write(float startBeat, float seconds, Tone tone) {
        // A pad at beat 28 starts at 20.0 s and ends near 23.46 s; the modulo below puts the part
        // after 22.86 s on the first 0.6 s of the loop.
        const auto first = static_cast<std::size_t>(startBeat * Beat * sampleRate);
        const auto count = static_cast<std::size_t>(seconds * sampleRate);
        for (std::size_t i = 0; i < count; ++i)
            buffer[(first + i) % buffer.size()] += tone(static_cast<float>(i) / sampleRate);
    }

    std::vector<float>& buffer;
    float sampleRate;
};

// C major pentatonic, MIDI notes; 0 is a rest.
constexpr int C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76;

// Eight bars of eighth notes.
constexpr int Melody[Bars][8] = {
    {E4, G4, A4, 0, G4, E4, D4, 0},   {C4, D4, E4, G4, 0, E4, D4, 0},
    {A4, C5, D5, 0, C5, A4, G4, 0},   {E4, G4, A4, C5, 0, A4, G4, 0},
    {E5, D5, C5, 0, A4, C5, D5, 0},   {C5, A4, G4, 0, E4, G4, A4, 0},
    {G4, A4, C5, D5, E5, 0, D5, C5},  {A4, G4, E4, D4, C4, 0, 0, 0},
};

// One chord per bar: root for the bass, three tones for the pad.
struct Chord {
    int bass;
    int tones[3];
};
constexpr Chord Chords[Bars] = {
    {36, {C4, E4, G4}}, {45, {C4, E4, A4}}, {41, {C4, A4, D5}}, {43, {D4, G4, D5}},
    {36, {C4, E4, G4}}, {45, {C4, E4, A4}}, {43, {D4, G4, A4}}, {36, {C4, E4, G4}},
};

}  // namespace

float LoopSeconds() { return static_cast<float>(Bars * BeatsPerBar) * Beat; }

Score MainThemeScore(int sampleRate) {
    Score score;
    // Rounded, not truncated, so a float product just under a whole number loses no sample: at
    // 44100 Hz the length is 1008000.
    score.length = static_cast<std::size_t>(std::lround(LoopSeconds() * static_cast<float>(sampleRate)));
    // One piece a note, in the order the notes are summed: the same samples however the
    // pieces are spread.
    auto note = [&](auto write) {
        // The piece copies what it needs because it runs after this function has returned; only
        // the outer helper, used up here, may capture by reference.
        score.pieces.emplace_back([sampleRate, write](std::vector<float>& loop) {
            LoopWriter writer(loop, sampleRate);
            write(writer);
        });
    };
    for (int bar = 0; bar < Bars; ++bar) {
        const float barStart = static_cast<float>(bar * BeatsPerBar);
        const int bass = Chords[bar].bass;
        note([=](LoopWriter& w) { w.Bass(barStart, 2.0f, bass, 0.35f); });
        // Seven semitones up is the fifth of the root, played more quietly in the second half of
        // the bar: 36 is followed by 43.
        note([=](LoopWriter& w) { w.Bass(barStart + 2.0f, 2.0f, bass + 7, 0.28f); });
        for (int tone : Chords[bar].tones)
            note([=](LoopWriter& w) { w.Pad(barStart, static_cast<float>(BeatsPerBar), tone, 0.09f); });
        for (int step = 0; step < 8; ++step) {
            const int pitch = Melody[bar][step];
            if (pitch == 0) continue;
            // Even steps fall on the beat and are louder than the odd ones between beats.
            const float accent = step % 2 == 0 ? 0.32f : 0.24f;
            note([=](LoopWriter& w) { w.Pluck(barStart + 0.5f * static_cast<float>(step), pitch, accent); });
        }
    }
    return score;
}

}  // namespace Tallgrass::Services::Audio::MusicTheme
