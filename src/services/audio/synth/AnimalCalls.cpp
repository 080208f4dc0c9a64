/*
 * Synthesizes each animal call from a handful of curves: a function of time gives the voice's
 * pitch, vowel, loudness and breath, and RenderVoice turns it into samples. Calls made of
 * syllables render each one separately and mix them at their start times. Inside a shape function
 * t counts seconds from the start of that voice, not of the whole clip. The noise seeds are fixed,
 * so a call comes out the same each time.
 */
#include "services/audio/synth/AnimalCalls.h"

#include <cmath>
#include <functional>

#include "services/audio/synth/DspPrimitives.h"
#include "services/audio/synth/FormantVoice.h"

namespace Tallgrass::Services::Audio::AnimalCalls {
namespace {

using Dsp::AttackRelease;
using Dsp::Lerp;
using Dsp::SmoothStep;

// A vowel as its three formants.
struct Vowel {
    float f1, f2, f3;
    float b1 = 90.0f, b2 = 120.0f, b3 = 180.0f;
};

// The order matters: RenderVoice tunes its breath noise to the formant at index 1, the second one.
std::array<Formant, 3> Formants(const Vowel& v, float g1 = 1.0f, float g2 = 0.6f, float g3 = 0.25f) {
    return {Formant{v.f1, v.b1, g1}, Formant{v.f2, v.b2, g2}, Formant{v.f3, v.b3, g3}};
}

Vowel Blend(const Vowel& a, const Vowel& b, float t) {
    return {Lerp(a.f1, b.f1, t), Lerp(a.f2, b.f2, t), Lerp(a.f3, b.f3, t),
            Lerp(a.b1, b.b1, t), Lerp(a.b2, b.b2, t), Lerp(a.b3, b.b3, t)};
}

// A factor to multiply the pitch by: a depth of 0.015 swings it 1.5% either way, `rate` times a
// second.
float Vibrato(float t, float rate, float depth) { return 1.0f + depth * std::sin(Dsp::TwoPi * rate * t); }

// A call made of short syllables: syllable i is shaped by `shape(i, t)`, starts at
// `starts[i]` and is mixed at `gains[i]`.
std::vector<float> Syllables(int sampleRate, float length, const std::vector<float>& starts,
                             const std::vector<float>& gains, std::uint32_t seed,
                             const std::function<VoiceFrame(int, float)>& shape) {
    std::vector<float> mix;
    // The gains must have an entry for each start. Every syllable gets its own seed, so their
    // breath noise differs, and MixInto lengthens the mix as needed.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int index = static_cast<int>(i);
        auto one = RenderVoice(length, [&](float t) { return shape(index, t); }, sampleRate,
                               seed + static_cast<std::uint32_t>(i));
        MixInto(mix, one, starts[i], sampleRate, gains[i]);
    }
    return mix;
}

}  // namespace

std::vector<float> CatMeow(int sampleRate) {
    // "mi-aa-ow": the pitch rises into the open vowel and sinks as the mouth closes.
    const float length = 0.78f;
    const Vowel ee{380, 2300, 3200}, aa{950, 1550, 2900, 110, 140, 200}, ow{480, 950, 2600};
    return RenderVoice(length, [&](float t) {
        VoiceFrame f;
        const float rise = SmoothStep(0.0f, 0.26f, t), fall = SmoothStep(0.3f, length, t);
        // The rise is complete at 0.26 s, before the fall begins at 0.3 s, so the pitch goes from
        // 560 to 800 to 470 Hz without the two curves overlapping.
        f.pitch = Lerp(Lerp(560.0f, 800.0f, rise), 470.0f, fall) * Vibrato(t, 5.5f, 0.015f);
        // Both halves give exactly aa at 0.3 s, the first having just reached it and the second
        // not leaving it until 0.36 s, so the switch makes no jump.
        const Vowel v = t < 0.3f ? Blend(ee, aa, SmoothStep(0.06f, 0.3f, t)) : Blend(aa, ow, SmoothStep(0.36f, 0.7f, t));
        f.formants = Formants(v, 1.0f, 0.7f, 0.2f);
        f.amplitude = AttackRelease(t, 0.05f, 0.22f, length) * (0.8f + 0.2f * rise);
        f.breath = 0.04f;
        f.tilt = 1.25f;
        return f;
    }, sampleRate, 11);
}

std::vector<float> DogBark(int sampleRate) {
    // Two friendly "woof"s: the pitch drops fast and the mouth opens from "w" to "o".
    const float bark = 0.2f;
    const Vowel w{330, 750, 2400, 120, 160, 250}, o{680, 1150, 2500, 160, 200, 260};
    return Syllables(sampleRate, bark, {0.0f, 0.3f}, {1.0f, 0.85f}, 21, [&](int i, float t) {
        VoiceFrame f;
        const float lift = i == 0 ? 1.0f : 0.93f;
        // Starts at 440 Hz and decays towards 250 Hz: after 0.06 s it is at about 320 Hz. The
        // second bark follows the same curve 7% lower.
        f.pitch = lift * (250.0f + 190.0f * std::exp(-t / 0.06f));
        f.formants = Formants(Blend(w, o, SmoothStep(0.0f, 0.05f, t)), 1.0f, 0.55f, 0.2f);
        f.amplitude = AttackRelease(t, 0.012f, 0.09f, bark) * std::exp(-t / 0.16f);
        f.breath = 0.22f;
        f.tilt = 1.05f;
        return f;
    });
}

std::vector<float> ChickenCluck(int sampleRate) {
    // "bk bk bk-baaawk": three quick clucks, then the drawn-out call that rises and falls.
    const Vowel uh{700, 1700, 2800, 130, 170, 220}, aa{1000, 1750, 2900, 140, 180, 240};
    const float cluck = 0.075f;
    auto mix = Syllables(sampleRate, cluck, {0.0f, 0.13f, 0.26f}, {0.8f, 0.8f, 0.8f}, 31, [&](int i, float t) {
        VoiceFrame f;
        f.pitch = (470.0f + 20.0f * static_cast<float>(i)) * (1.0f + 0.15f * std::exp(-t / 0.02f));
        f.formants = Formants(uh, 1.0f, 0.6f, 0.25f);
        f.amplitude = AttackRelease(t, 0.008f, 0.04f, cluck);
        f.breath = 0.12f;
        f.tilt = 1.1f;
        return f;
    });
    const float call = 0.42f;
    auto bawk = RenderVoice(call, [&](float t) {
        VoiceFrame f;
        const float rise = SmoothStep(0.0f, 0.12f, t), fall = SmoothStep(0.15f, call, t);
        f.pitch = Lerp(Lerp(560.0f, 880.0f, rise), 640.0f, fall) * Vibrato(t, 14.0f, 0.02f);
        f.formants = Formants(Blend(uh, aa, rise), 1.0f, 0.65f, 0.3f);
        f.amplitude = AttackRelease(t, 0.02f, 0.16f, call);
        f.breath = 0.16f;
        f.tilt = 1.15f;
        return f;
    }, sampleRate, 37);
    // The last cluck ends at 0.335 s, which leaves about a tenth of a second of silence before the
    // call; the clip is 0.86 s long.
    MixInto(mix, bawk, 0.44f, sampleRate);
    return mix;
}

std::vector<float> HorseNeigh(int sampleRate) {
    // The whinny: a high, trilling call that slides down and breaks into a fluttering tail.
    const float length = 1.35f;
    const Vowel ee{520, 2100, 2900, 110, 150, 220}, eh{720, 1650, 2600, 130, 170, 240};
    return RenderVoice(length, [&](float t) {
        VoiceFrame f;
        const float slide = SmoothStep(0.08f, 1.05f, t);
        const float trill = Lerp(0.035f, 0.07f, slide);
        f.pitch = Lerp(980.0f, 330.0f, slide) * Vibrato(t, Lerp(8.0f, 11.0f, slide), trill);
        f.formants = Formants(Blend(ee, eh, slide), 1.0f, 0.7f, 0.3f);
        // Full loudness until 0.7 s; from 1.0 s on the gain swings between 1 and 0.45 twelve times
        // a second.
        const float flutter = 1.0f - 0.55f * SmoothStep(0.7f, 1.0f, t) * (0.5f + 0.5f * std::sin(Dsp::TwoPi * 12.0f * t));
        f.amplitude = AttackRelease(t, 0.07f, 0.3f, length) * flutter;
        f.breath = Lerp(0.12f, 0.3f, slide);
        f.tilt = 1.2f;
        return f;
    }, sampleRate, 41);
}

std::vector<float> CowMoo(int sampleRate) {
    // "mmm-oooh-oo": a low, buzzy voice; the lips open from the hum and close again.
    const float length = 1.45f;
    const Vowel mm{260, 900, 2300, 80, 200, 260}, oh{560, 980, 2400, 100, 130, 200}, oo{360, 720, 2300, 90, 120, 200};
    return RenderVoice(length, [&](float t) {
        VoiceFrame f;
        const float rise = SmoothStep(0.0f, 0.5f, t), fall = SmoothStep(0.55f, length, t);
        f.pitch = Lerp(Lerp(118.0f, 150.0f, rise), 112.0f, fall) * Vibrato(t, 4.0f, 0.01f);
        // As in CatMeow, the halves meet: oh is fully reached at 0.5 s and held until 0.7 s,
        // across the switch at 0.55 s.
        const Vowel v = t < 0.55f ? Blend(mm, oh, SmoothStep(0.12f, 0.5f, t)) : Blend(oh, oo, SmoothStep(0.7f, 1.3f, t));
        const float open = SmoothStep(0.1f, 0.45f, t);
        f.formants = Formants(v, 1.0f, Lerp(0.25f, 0.6f, open), Lerp(0.08f, 0.2f, open));
        f.amplitude = AttackRelease(t, 0.16f, 0.35f, length);
        f.breath = 0.05f;
        // A lower tilt weakens the high harmonics less: the tenth is divided by about 9 here,
        // against about 18 with the cat's 1.25, which gives the voice its buzz.
        f.tilt = 0.95f;
        return f;
    }, sampleRate, 51);
}

std::vector<float> PigOink(int sampleRate) {
    // Two nasal "oink"s with the grunt's flutter; the second formant climbs into the "ink".
    const float oink = 0.24f;
    const Vowel oi{420, 1100, 2500, 140, 160, 240}, ink{380, 1650, 2700, 140, 170, 240};
    return Syllables(sampleRate, oink, {0.0f, 0.32f}, {1.0f, 1.0f}, 61, [&](int i, float t) {
        VoiceFrame f;
        const float lift = i == 0 ? 1.0f : 1.08f;
        f.pitch = lift * Lerp(235.0f, 175.0f, SmoothStep(0.0f, oink, t));
        f.formants = Formants(Blend(oi, ink, SmoothStep(0.05f, 0.18f, t)), 1.0f, 0.6f, 0.2f);
        // Swings between 0.3 and 1 about nine times within one oink, fast enough to be heard as
        // roughness.
        const float grunt = 0.65f + 0.35f * std::sin(Dsp::TwoPi * 38.0f * t);
        f.amplitude = AttackRelease(t, 0.02f, 0.06f, oink) * grunt;
        f.breath = 0.18f;
        f.tilt = 1.1f;
        return f;
    });
}

}  // namespace Tallgrass::Services::Audio::AnimalCalls
