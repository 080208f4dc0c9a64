/*
 * Drives a RandomSoundPlayer through simulated time and checks which animal calls it asks for and
 * when. The fixture registers a recording audio and a switchable sound setting with Servarium,
 * creates the game, then adds the player and runs one frame of no length so that it starts. Tests
 * plant generators through the game, step the scene in tenths of a second and read the names
 * gathered by the recording. The time windows therefore depend on frame counts alone, not on a
 * real clock or an audio device.
 */
#include "presentation/audio/RandomSoundPlayer.h"

#include <memory>
#include <string>
#include <vector>

#include "common/TallgrassTest.h"
#include "common/TestResources.h"
#include "game/Game.h"
#include "economy/Generator.h"
#include "platform/scene/Scene.h"
#include "services/audio/IAudio.h"
#include "services/audio/ISoundSwitch.h"

namespace {

using namespace Tallgrass;
using Services::Audio::SoundType;
using namespace Tallgrass::Presentation::Audio;

class RecordingAudio final : public IAudio {
public:
    void Play(SoundType type) override { played.push_back(std::string(Services::Audio::SoundTypeName(type))); }
    void Stop(SoundType) override {}
    std::vector<std::string> played;
};

class Switch final : public Services::Audio::ISoundSwitch {
public:
    bool IsSoundOn() const override { return on; }
    bool on = true;
};

// A farm of a cow, a dog and a moose (no sound of its own).
class RandomSoundPlayerTest : public Testing::TallgrassTest {
protected:
    // The tables and both services are registered before the game is created and before the
    // player's first frame, so they are in place whenever either looks them up.
    void SetUp() override {
        TallgrassTest::SetUp();
        resources.Register();
        Servarium::Register<IAudio>(&audio);
        Servarium::Register<Services::Audio::ISoundSwitch>(&soundSwitch);
        game = Models::Game::CreateNew();
        scene.CreateObject("Ambience").AddComponent<RandomSoundPlayer>();
        scene.Frame(0);  // it starts
    }
    // The scene is cleared first, so the player goes while the game and the services it was given
    // still exist.
    void TearDown() override {
        scene.Clear();
        game.reset();
        TallgrassTest::TearDown();
    }
    void Plant(std::size_t index, bool restored) {
        game->PlantGenerator(*game->Environments()[0]->Generators()[index], restored);
    }
    // Adding 0.5 rounds to the nearest whole number of frames, so a float just below a tenth loses
    // no step: 9.8 gives 98 frames and 10.05 gives 101.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) scene.Frame(0.1f);
    }

    // The row order sets the indexes passed to Plant: 0 is the cow, 1 the dog, 2 the moose.
    Testing::TestResources resources{{{"GeneratorData.csv",
                                       "Name,BaseCost,BaseIncome,CostMultiplier,RequiredLevel\n"
                                       "Cow,1,1,1.5,1\nDog,1,1,1.5,1\nMoose,1,1,1.5,1"},
                                      {"EnvironmentData.csv", "Name,AnimalCount,RequiredLevels,Cost\nHome,3,1,0"}}};
    RecordingAudio audio;
    Switch soundSwitch;
    std::unique_ptr<Models::Game> game;
    Engine::Scene scene;
};

TEST_F(RandomSoundPlayerTest, ANewlyPlantedAnimalCallsAtOnceAndARestoredOneWaitsForTheFirstAmbientCall) {
    Plant(0, false);
    EXPECT_EQ(audio.played, std::vector<std::string>{"Cow"});
    audio.played.clear();

    Plant(1, true);
    // 98 quiet frames end at 9.8 s and three more pass the ten second mark. Either animal may be
    // picked by then, so only the number of calls is checked.
    Seconds(9.8f);
    EXPECT_TRUE(audio.played.empty());
    Seconds(0.3f);
    EXPECT_EQ(audio.played.size(), 1u);
}

TEST_F(RandomSoundPlayerTest, TheTimerWaitsUntilAnAnimalWithASoundIsPlanted) {
    Plant(2, false);  // the moose has no sound type: it adds nothing
    Seconds(30);
    EXPECT_TRUE(audio.played.empty());
    Plant(0, true);
    // The 30 s spent with the moose alone count for nothing: the ten seconds begin when the cow is
    // planted.
    Seconds(9.9f);
    EXPECT_TRUE(audio.played.empty());
    Seconds(0.2f);
    EXPECT_EQ(audio.played, std::vector<std::string>{"Cow"});
}

TEST_F(RandomSoundPlayerTest, WithOneEntryEveryCallIsThatAnimalTenToTwentySecondsApart) {
    Plant(1, true);
    Seconds(10.05f);
    ASSERT_EQ(audio.played.size(), 1u);
    // The first call came at about 10 s and these 98 frames end at about 19.9 s, just short of the
    // earliest moment for a second one.
    Seconds(9.8f);
    EXPECT_EQ(audio.played.size(), 1u);  // the next is at least 10 s away
    Seconds(10.3f);
    EXPECT_EQ(audio.played.size(), 2u);  // and at most 20 s
    Seconds(200);
    for (const std::string& call : audio.played) EXPECT_EQ(call, "Dog");
}

TEST_F(RandomSoundPlayerTest, WithSoundSwitchedOffTheAnimalsStayQuiet) {
    soundSwitch.on = false;
    Plant(0, false);
    Seconds(25);
    EXPECT_TRUE(audio.played.empty());
}

}  // namespace
