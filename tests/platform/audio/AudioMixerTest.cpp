#include "platform/audio/AudioMixer.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"

namespace {

using Tallgrass::Engine::AudioMixer;

// Records what the mixer sends to the device: SDL's disk driver writes the mixed
// output to a file in real time.
class AudioMixerTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        previousDriver = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir.Path() / "out.raw").c_str(), 1);
    }
    void TearDown() override {
        setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
        TallgrassTest::TearDown();
    }
    // The loudest 16-bit sample written so far.
    int RecordedPeak() const {
        std::ifstream in(dir.Path() / "out.raw", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int peak = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                          static_cast<unsigned char>(bytes[i + 1]) << 8);
            peak = std::max(peak, std::abs(int{sample}));
        }
        return peak;
    }
    Tallgrass::Testing::TempDir dir;
    std::string previousDriver;
};

TEST_F(AudioMixerTest, AOneShotReachesTheDeviceAndAMutedChannelStaysSilent) {
    {
        AudioMixer mixer;
        ASSERT_TRUE(mixer.IsLive());
        auto muted = mixer.CreateChannel(1, 1.0f);
        muted->SetMute(true);
        muted->Play("CowMoo", true);
        EXPECT_TRUE(muted->IsPlaying());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_LT(RecordedPeak(), 50);

        auto effects = mixer.CreateChannel(4, 0.8f);
        effects->PlayOneShot("DogBark");
        effects->PlayOneShot("DogBark");  // overlapping on the same group
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        muted->Stop();
        EXPECT_FALSE(muted->IsPlaying());
    }
    EXPECT_GT(RecordedPeak(), 3000);
}

TEST_F(AudioMixerTest, AnUnknownClipPlaysNothingAndIsLogged) {
    AudioMixer mixer;
    auto channel = mixer.CreateChannel();
    channel->Play("Moo", false);
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_TRUE(log.Contains("Audio: there is no clip named Moo"));
}

}  // namespace
