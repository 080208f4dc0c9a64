/*
 * Checks an object pool against a live scene: a returned copy is switched off and handed out
 * again, inactive children of a seeded container count as free, and a destroyed copy is dropped.
 * The template gives each copy a counting component whose wake count lives in the fixture and so
 * adds up over copies, while the enable count stays with one copy. Reuse is proved by comparing
 * addresses, not contents.
 */
#include "common/TallgrassTest.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Tallgrass::Engine;

// Counts how often copies wake, to tell a reused copy from a new one.
class Marker : public Component {
public:
    explicit Marker(int& awakeCount) : awakes(awakeCount) {}
    int enables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }

private:
    int& awakes;
};

class ObjectPoolTest : public Tallgrass::Testing::TallgrassTest {
protected:
    Scene scene;
    int awakes = 0;
    Template Text() {
        return {"ProduceInfo", [this](SceneObject& o) { o.AddComponent<Marker>(awakes); }};
    }
};

TEST_F(ObjectPoolTest, DespawnedCopiesAreReusedBeforeNewOnesAreMade) {
    ObjectPool pool(scene, Text());
    SceneObject& first = pool.Spawn({1, 2, 3}, Quaternion::Identity());
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(first.GetTransform().Position(), (Vector3{1, 2, 3}));
    pool.Despawn(first);
    EXPECT_FALSE(first.ActiveSelf());
    SceneObject& again = pool.Spawn({4, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.GetTransform().Position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(awakes, 1);
    // One enable came from creation and one from being switched on again by the second spawn; the
    // wake count stays at 1 because no second copy was built.
    EXPECT_EQ(again.GetComponent<Marker>()->enables, 2);
    SceneObject& second = pool.Spawn({}, Quaternion::Identity());
    EXPECT_NE(&second, &first);
    EXPECT_EQ(pool.SpawnedCount(), 2u);
}

TEST_F(ObjectPoolTest, SeededCopiesComeFirstInChildOrder) {
    SceneObject& container = scene.CreateObject("produceInfoContainer");
    SceneObject& placedA = Instantiate(Text(), scene, &container);
    SceneObject& placedB = Instantiate(Text(), scene, &container);
    SceneObject& shown = Instantiate(Text(), scene, &container);
    placedA.SetActive(false);
    placedB.SetActive(false);
    ObjectPool pool(scene, Text());
    pool.Seed(container);
    EXPECT_EQ(pool.FreeCount(), 2u);
    EXPECT_EQ(&pool.Spawn({}, Quaternion::Identity()), &placedA);
    EXPECT_EQ(&pool.Spawn({}, Quaternion::Identity()), &placedB);
    // The active one was already out; returned, it is reused too.
    pool.Despawn(shown);
    EXPECT_EQ(&pool.Spawn({}, Quaternion::Identity()), &shown);
    // The three Instantiate calls account for all three wakes, so the four spawns and returns
    // built nothing new.
    EXPECT_EQ(awakes, 3);
}

TEST_F(ObjectPoolTest, ACopyDestroyedBehindThePoolsBackIsForgotten) {
    ObjectPool pool(scene, Text());
    SceneObject& copy = pool.Spawn({}, Quaternion::Identity());
    pool.Despawn(copy);
    copy.Destroy();
    // A frame passes between the destruction and the next spawn, so the pool meets a free copy
    // that the scene has already let go.
    scene.Frame(0.1f);
    SceneObject& fresh = pool.Spawn({}, Quaternion::Identity());
    EXPECT_TRUE(scene.IsAlive(&fresh));
    EXPECT_EQ(pool.FreeCount(), 0u);
}

}  // namespace
