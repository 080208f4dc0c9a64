/*
 * Plays clips through AudioMixer and its channels and judges them in two ways. The first test
 * listens to the peak of what the device wrote to disk. The held output tests ask for music while
 * the output is held, let the clip bank make it in pieces, and then ask SDL_mixer itself what the
 * channel's number is doing. This tells a request that merely waits from a clip that is really
 * playing.
 */
#include "platform/audio/AudioMixer.h"

#include <SDL_mixer.h>

#include <chrono>
#include <memory>
#include <thread>

#include "common/DiskAudioRecording.h"
#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"
#include "platform/audio/MixerChannel.h"

namespace {

using Tallgrass::Engine::AudioMixer;
using Tallgrass::Engine::MixerChannel;

class AudioMixerTest : public Tallgrass::Testing::TallgrassTest {
protected:
    int RecordedPeak() const { return recording.Peak(); }
    Tallgrass::Testing::TempDir dir;
    // Takes its path from dir, so dir has to be declared first: members are built in this order
    // and destroyed in reverse. The recording is also set up before a test body makes its mixer.
    Tallgrass::Testing::DiskAudioRecording recording{dir.Path() / "out.raw"};
};

TEST_F(AudioMixerTest, AOneShotReachesTheDeviceAndAMutedChannelStaysSilent) {
    {
        // The inner block destroys the channels and then the mixer before the last peak is read.
        AudioMixer mixer;
        ASSERT_TRUE(mixer.IsLive());
        auto muted = mixer.CreateChannel(1, 1.0f);
        muted->SetMute(true);
        muted->Play("CowMoo", true);
        EXPECT_TRUE(muted->IsPlaying());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Has to be read before the effects play: the recording is shared, so up to here its peak
        // comes from the muted channel alone. That channel counts as playing all the same.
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

// A browser holds the sound back until the page's first tap: the music asked for
// meanwhile is made in pieces over the frames and starts once it is made, in the state
// the channel was left in.
class HeldOutputTest : public AudioMixerTest {
protected:
    // A mixer whose output is held, with a music channel; the channel goes first.
    struct Rig {
        // The output is held before the channel exists, so that each Play a test makes finds it
        // held. The cast gives access to Channels(), which the tests need for the SDL_mixer
        // number.
        Rig() {
            mixer.Clips().SetOutputHeld(true);
            owned = mixer.CreateChannel(1, 0.5f);
            music = dynamic_cast<MixerChannel*>(owned.get());
        }
        void MakeClips() {
            // Each Work(0) does a small piece. The limit of 10000 turns a bank that never finishes
            // into a failed check instead of a hang.
            for (int frame = 0; frame < 10000 && mixer.Clips().Working(); ++frame) mixer.Clips().Work(0);
        }
        int Number() const { return music->Channels().front(); }

        AudioMixer mixer;
        // Declared after mixer and so destroyed before it. The music pointer below owns nothing
        // and dangles once this is reset.
        std::unique_ptr<Tallgrass::Services::Audio::ISoundChannel> owned;
        MixerChannel* music = nullptr;
    };
};

TEST_F(HeldOutputTest, TheMusicStartsOnceMadeAndCountsAsPlayingMeanwhile) {
    Rig rig;
    ASSERT_TRUE(rig.mixer.IsLive());
    rig.music->Play("MainTheme", true);
    EXPECT_TRUE(rig.music->IsPlaying());
    // The channel says it is playing while SDL_mixer has nothing on that number yet: a waiting
    // request counts.
    EXPECT_FALSE(Mix_Playing(rig.Number()));
    rig.MakeClips();
    EXPECT_TRUE(Mix_Playing(rig.Number()));
    EXPECT_FALSE(Mix_Paused(rig.Number()));
    EXPECT_TRUE(rig.music->IsPlaying());
}

TEST_F(HeldOutputTest, WhatIsDoneToTheChannelMeanwhileHolds) {
    struct Case {
        const char* name;
        void (*meanwhile)(MixerChannel&);
        const char* playing;  // the clip that plays once made, or none
        bool paused;
    };
    const Case cases[] = {
        {"paused", [](MixerChannel& c) { c.Pause(); }, "MainTheme", true},
        {"paused and resumed", [](MixerChannel& c) { c.Pause(), c.Resume(); }, "MainTheme", false},
        {"stopped", [](MixerChannel& c) { c.Stop(); }, nullptr, false},
        {"asked for another clip", [](MixerChannel& c) { c.Play("CowMoo", false); }, "CowMoo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.music->Play("MainTheme", true);
        c.meanwhile(*rig.music);
        // A paused request does not count as playing, nor does a stopped one.
        EXPECT_EQ(rig.music->IsPlaying(), c.playing != nullptr && !c.paused);
        rig.MakeClips();
        // SDL_mixer reports a paused channel as playing too, so the "paused" row expects both
        // Mix_Playing and Mix_Paused to be set.
        EXPECT_EQ(Mix_Playing(rig.Number()) != 0, c.playing != nullptr);
        EXPECT_EQ(Mix_Paused(rig.Number()) != 0, c.paused);
        if (c.playing) {
            // Compares the chunk itself, since a playing channel alone would not show that CowMoo
            // replaced the theme asked for first.
            EXPECT_EQ(Mix_GetChunk(rig.Number()), rig.mixer.Clips().Get(c.playing));
        }
    }
}

TEST_F(HeldOutputTest, AChannelGoneBeforeItsMusicIsMadeStartsNothing) {
    Rig rig;
    rig.music->Play("MainTheme", true);
    // Number() reads through music, so it has to be taken before the channel is destroyed.
    const int number = rig.Number();
    rig.owned.reset();
    rig.MakeClips();
    // The clip is still made although nobody waits for it any more, so the silence below is not
    // just a clip that was never finished.
    EXPECT_TRUE(rig.mixer.Clips().Ready("MainTheme"));
    EXPECT_FALSE(Mix_Playing(number));
}

TEST_F(HeldOutputTest, OnceTheOutputPlaysTheRestIsMadeInTheNextUpdate) {
    Rig rig;
    rig.music->Play("MainTheme", true);
    // One piece leaves the theme unfinished, so it is the single Update below that has to make the
    // rest and start it.
    rig.mixer.Clips().Work(0);
    // Outside a browser nothing holds the output.
    rig.mixer.Update();
    EXPECT_FALSE(rig.mixer.Clips().OutputHeld());
    EXPECT_FALSE(rig.mixer.Clips().Working());
    EXPECT_TRUE(Mix_Playing(rig.Number()));
    // From then on a clip is made when it is asked for.
    auto other = rig.mixer.CreateChannel();
    other->Play("CowMoo", false);
    EXPECT_FALSE(rig.mixer.Clips().Working());
    EXPECT_TRUE(rig.mixer.Clips().Ready("CowMoo"));
}

}  // namespace
