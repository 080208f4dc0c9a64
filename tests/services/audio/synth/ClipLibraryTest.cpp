#include "services/audio/synth/ClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/TallgrassTest.h"
#include "services/audio/synth/WavEncoder.h"

namespace {

using Tallgrass::Services::Audio::ClipLibrary;
using Tallgrass::Services::Audio::PcmClip;

class ClipLibraryTest : public Tallgrass::Testing::TallgrassTest {};

int Peak(const PcmClip& clip, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, clip.samples.size()); ++i) peak = std::max(peak, std::abs(int{clip.samples[i]}));
    return peak;
}

// Every clip is audible, never reaches full scale, and starts and ends softly so it
// neither clicks when it starts nor when it is cut off at its end.
TEST_F(ClipLibraryTest, EveryClipIsAudibleUnclippedAndSoftAtBothEnds) {
    for (const std::string& name : ClipLibrary::Names()) {
        SCOPED_TRACE(name);
        auto clip = ClipLibrary::Synthesize(name);
        ASSERT_TRUE(clip);
        ASSERT_GT(clip->DurationSeconds(), 0.04);
        const int peak = Peak(*clip, 0, clip->samples.size());
        EXPECT_GT(peak, 32767 / 4);
        EXPECT_LT(peak, 32767 * 7 / 10);
        if (name == "MainTheme") continue;  // a loop: its ends meet each other, not silence
        EXPECT_LT(Peak(*clip, 0, 20), peak / 4) << "hard attack";
        EXPECT_LT(Peak(*clip, clip->samples.size() - 20, clip->samples.size()), peak / 20) << "cut-off ending";
    }
}

TEST_F(ClipLibraryTest, TheThemeJoinsItselfWithoutAStepAtTheLoopPoint) {
    auto theme = ClipLibrary::Synthesize("MainTheme");
    ASSERT_TRUE(theme);
    const auto& s = theme->samples;
    int largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    const int seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, largestStep);
    // The loop has a real length: eight bars, not a fragment.
    EXPECT_GT(theme->DurationSeconds(), 15.0);
}

TEST_F(ClipLibraryTest, UnknownNamesHaveNoClip) {
    EXPECT_FALSE(ClipLibrary::Synthesize("Moo"));
    EXPECT_FALSE(ClipLibrary::Has("cowmoo"));
    EXPECT_TRUE(ClipLibrary::Has("CowMoo"));
}

TEST_F(ClipLibraryTest, WavBytesDescribeTheClip) {
    PcmClip clip;
    clip.sampleRate = 22050;
    clip.channels = 2;
    clip.samples = {1, -2, 300, -32768};
    const auto wav = Tallgrass::Services::Audio::EncodeWav(clip);
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    auto u32 = [&](std::size_t at) { return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24; };
    EXPECT_EQ(u32(4), 44u + 8u - 8u);
    EXPECT_EQ(wav[22], 2);                    // channels
    EXPECT_EQ(u32(24), 22050u);               // sample rate
    EXPECT_EQ(u32(28), 22050u * 4u);          // bytes per second
    EXPECT_EQ(u32(40), 8u);                   // data bytes
    EXPECT_EQ(wav[48], 0x2C);                 // 300, little-endian
    EXPECT_EQ(wav[49], 0x01);
    EXPECT_EQ(wav[50], 0x00);                 // -32768
    EXPECT_EQ(wav[51], 0x80);
}

}  // namespace
