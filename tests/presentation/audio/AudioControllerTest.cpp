/*
 * Checks which of two paths a sound takes through AudioController, and how pooled elements are
 * handed out and given back. Build assembles a controller, a pool and fake channels under one
 * object. Rows that do not loop are expected as one-shots on the channel of their mixer group,
 * loops on an element from the pool. The fakes write what they are told into two journals, one for
 * each path, and scene frames drive the freeing of elements and the removal of destroyed objects.
 */
#include "presentation/audio/AudioController.h"

#include <memory>
#include <string>
#include <vector>

#include "common/TallgrassTest.h"
#include "platform/scene/Scene.h"
#include "presentation/audio/AudioPooler.h"
#include "presentation/audio/AudioSourceElement.h"
#include "presentation/audio/FakeSoundChannel.h"

namespace {

using namespace Tallgrass::Services::Audio;
using namespace Tallgrass::Presentation::Audio;
using Tallgrass::Engine::Scene;
using Tallgrass::Engine::SceneObject;
using Tallgrass::Testing::FakeSoundChannel;

class AudioControllerTest : public Tallgrass::Testing::TallgrassTest {
protected:
    // A pooler of fake elements, the button group's channel and a controller over the rows.
    AudioController& Build(std::vector<AudioEntity> rows, int pooledAmount = 2, bool willGrow = true) {
        SceneObject& audio = scene.CreateObject("Audio");
        audio.SetActive(false);  // components wake together, as a scene loads
        auto& pool = audio.CreateChild("Pooler").AddComponent<AudioPooler>();
        pool.pooledAmount = pooledAmount;
        pool.willGrow = willGrow;
        pool.pooledObjectTemplate.name = "Element";
        // Each element gets its own fake channel, but all of them write to one journal, so the
        // order of calls across elements can be read from it.
        pool.pooledObjectTemplate.build = [this](SceneObject& o) {
            o.AddComponent<AudioSourceElement>(std::make_unique<FakeSoundChannel>(&elementLog));
        };
        auto& controller = audio.AddComponent<AudioController>();
        controller.audioEntityCollection.audioEntities = std::move(rows);
        controller.audioMixerGroupInfos = {{AudioMixerGroupType::Buttons, &buttons}, {AudioMixerGroupType::Animals, &animals}};
        controller.audioPooler = &pool;
        // Rows, groups and pool are filled in before this, so the components find them in place
        // when they wake.
        audio.SetActive(true);
        controller.IsSoundOn = true;
        // Points at the pool of the latest Build only; ActiveElements needs a Build to have run
        // first.
        pooler = &pool;
        return controller;
    }
    int ActiveElements() const {
        int active = 0;
        for (SceneObject* o : pooler->pooledObjects) active += o->ActiveSelf() ? 1 : 0;
        return active;
    }

    Scene scene;
    std::vector<std::string> groupLog, elementLog;
    FakeSoundChannel buttons{&groupLog}, animals{&groupLog};
    AudioPooler* pooler = nullptr;
};

// The last field decides the path: false plays a one-shot on the group's channel, true a loop on a
// pooled element.
const AudioEntity Click{SoundType::ButtonClick, AudioMixerGroupType::Buttons, "ButtonClick", false};
const AudioEntity CowLoop{SoundType::Cow, AudioMixerGroupType::Animals, "CowMoo", true};
const AudioEntity DogLoop{SoundType::Dog, AudioMixerGroupType::Animals, "DogBark", true};
const AudioEntity PigLoop{SoundType::Pig, AudioMixerGroupType::Animals, "PigOink", true};

TEST_F(AudioControllerTest, ItIsTheRegisteredAudioOnceItsObjectWakes) {
    AudioController& controller = Build({Click});
    EXPECT_EQ(Tallgrass::Servarium::Request<IAudio>(), &controller);
    controller.Object().Destroy();
    // The destruction, and with it the end of the registration, takes effect in the scene's frame.
    scene.Frame(0.016f);
    EXPECT_EQ(Tallgrass::Servarium::GetServicesCount<IAudio>(), 0);
}

TEST_F(AudioControllerTest, AShortSoundPlaysItsFirstRowAsAOneShotOnItsGroupChannel) {
    AudioController& controller = Build({Click, {SoundType::ButtonClick, AudioMixerGroupType::Buttons, "TapPop", false}});
    controller.Play(SoundType::ButtonClick);
    controller.Play(SoundType::ButtonClick);  // overlapping one-shots are fine
    EXPECT_EQ(groupLog, (std::vector<std::string>{"oneshot ButtonClick", "oneshot ButtonClick"}));
    EXPECT_EQ(ActiveElements(), 0);
}

TEST_F(AudioControllerTest, NothingPlaysWhileSoundIsOffForATypeWithoutRowsOrForNone) {
    AudioController& controller = Build({Click, CowLoop});
    controller.Play(SoundType::None);
    controller.Play(SoundType::Horse);
    controller.Stop(SoundType::Cow);  // not playing: nothing to stop
    // Both types below have rows, so their silence can only come from this switch.
    controller.IsSoundOn = false;
    controller.Play(SoundType::ButtonClick);
    controller.Play(SoundType::Cow);
    EXPECT_TRUE(groupLog.empty());
    EXPECT_TRUE(elementLog.empty());
}

TEST_F(AudioControllerTest, ALoopPlayedTwiceKeepsExactlyOneElementAndStopFreesIt) {
    AudioController& controller = Build({CowLoop});
    controller.Play(SoundType::Cow);
    AudioSourceElement* first = controller.PlayingElement(SoundType::Cow);
    controller.Play(SoundType::Cow);
    AudioSourceElement* second = controller.PlayingElement(SoundType::Cow);
    ASSERT_TRUE(first && second);
    // Playing a running loop again replaces it instead of being ignored: the first element goes
    // back to the pool and another one carries on.
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->Object().ActiveSelf());
    EXPECT_TRUE(second->Channel().IsPlaying());
    EXPECT_EQ(ActiveElements(), 1);
    scene.Frame(0.016f);  // a loop keeps its element across frames
    EXPECT_EQ(ActiveElements(), 1);

    controller.Stop(SoundType::Cow);
    EXPECT_EQ(controller.PlayingElement(SoundType::Cow), nullptr);
    EXPECT_EQ(ActiveElements(), 0);
    // The first loop is stopped before the second begins, so the cow is never heard twice at once.
    EXPECT_EQ(elementLog, (std::vector<std::string>{"loop CowMoo", "stop", "loop CowMoo", "stop"}));
}

TEST_F(AudioControllerTest, ThePoolGrowsForAThirdLoopOnlyWhenItMay) {
    for (bool willGrow : {true, false}) {
        SCOPED_TRACE(willGrow);
        AudioController& controller = Build({CowLoop, DogLoop, PigLoop}, 2, willGrow);
        controller.Play(SoundType::Cow);
        controller.Play(SoundType::Dog);
        controller.Play(SoundType::Pig);
        // Cow and Dog use up the pool of two. For Pig it either grows to three or stays at two,
        // and then the controller holds no element for Pig.
        EXPECT_EQ(pooler->pooledObjects.size(), willGrow ? 3u : 2u);
        EXPECT_EQ(controller.PlayingElement(SoundType::Pig) != nullptr, willGrow);
        // Clears this pass's controller and pool away before the next Build registers its own. The
        // pooler pointer must not be used until that Build has set it again.
        controller.Object().Destroy();
        scene.Frame(0.016f);
    }
}

TEST_F(AudioControllerTest, AOneOffSoundOnAnElementFreesItOncePlayedOut) {
    Build({});
    AudioSourceElement* element = pooler->GetAvailablePooledObject();
    element->PlayAudio3D("CowMoo", {1, 0, 2});
    // The cast holds because the pool's template in Build gives elements no other kind of channel.
    auto& channel = static_cast<FakeSoundChannel&>(element->Channel());
    EXPECT_TRUE(channel.placed);
    scene.Frame(0.016f);
    EXPECT_TRUE(element->Object().ActiveSelf());
    // The fake has no clip length and would play on for good, so the test ends the clip itself;
    // the element notices on the next frame and frees itself.
    channel.playing = false;  // the clip has ended
    scene.Frame(0.016f);
    EXPECT_FALSE(element->Object().ActiveSelf());
}

}  // namespace
