/*
 * Checks that only one AudioManager stays in a scene and that a positioned sound uses one pooled
 * element at the place asked for. The fixture creates the pooler object before a test adds
 * managers, and AddManager fills in a manager's rows before waking it. The effects are then read
 * from the scene and from the pool's objects.
 */
#include "presentation/audio/AudioManager.h"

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

class AudioManagerTest : public Tallgrass::Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        auto& pooler = scene.CreateObject("Pooler").AddComponent<AudioPooler>();
        (void)pooler;
    }
    void TearDown() override {
        // The scene is emptied before the base fixture tears down, so no component is left by
        // then.
        scene.Clear();
        TallgrassTest::TearDown();
    }
    AudioManager& AddManager(const std::string& name, std::vector<AudioEntity> rows) {
        SceneObject& object = scene.CreateObject(name);
        // Kept inactive until the rows are in place, so that the manager does not wake with an
        // empty collection.
        object.SetActive(false);
        auto& manager = object.AddComponent<AudioManager>();
        manager.audioEntityCollection.audioEntities = std::move(rows);
        object.SetActive(true);
        return manager;
    }
    Scene scene;
};

TEST_F(AudioManagerTest, ASecondManagerRemovesItsObjectAndTheFirstStays) {
    AudioManager& first = AddManager("First", {});
    // The returned reference is dropped on purpose: this manager's whole object is removed by the
    // next frame.
    AddManager("Second", {});
    scene.Frame(0.016f);
    EXPECT_EQ(AudioManager::Instance(), &first);
    EXPECT_EQ(scene.Find("Second"), nullptr);
    EXPECT_NE(scene.Find("First"), nullptr);
}

TEST_F(AudioManagerTest, APositionedSoundPlaysOneOfTheTypesClipsWhereItIs) {
    // Both rows name the same clip, so the result does not depend on which one is picked.
    AudioManager& manager = AddManager("Manager", {{SoundType::Cow, AudioMixerGroupType::Animals, "CowMoo", false},
                                                   {SoundType::Cow, AudioMixerGroupType::Animals, "CowMoo", false}});
    manager.PlaySound3D(SoundType::Cow, {3, 0, -2});
    manager.PlaySound3D(SoundType::Dog, {0, 0, 0});  // no clips: nothing
    auto* pooler = scene.Find("Pooler")->GetComponent<AudioPooler>();
    int active = 0;
    for (SceneObject* o : pooler->pooledObjects) {
        if (!o->ActiveSelf()) continue;
        ++active;
        EXPECT_FLOAT_EQ(o->GetTransform().Position().x, 3);
    }
    // Exactly one: the sound without clips must not take an element, which would have shown up
    // here as a second active object.
    EXPECT_EQ(active, 1);
}

}  // namespace
