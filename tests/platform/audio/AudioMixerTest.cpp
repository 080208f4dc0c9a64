#include "platform/audio/AudioMixer.h"

#include <chrono>
#include <thread>

#include "common/DiskAudioRecording.h"
#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"

namespace {

using Tallgrass::Engine::AudioMixer;

class AudioMixerTest : public Tallgrass::Testing::TallgrassTest {
protected:
    int RecordedPeak() const { return recording.Peak(); }
    Tallgrass::Testing::TempDir dir;
    Tallgrass::Testing::DiskAudioRecording recording{dir.Path() / "out.raw"};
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
