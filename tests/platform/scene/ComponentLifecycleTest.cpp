/*
 * Checks when a scene calls the hooks of its components and when it resumes routines. Recorders
 * append their name and the hook to one journal, the tests step the scene with Frame, and the
 * journal is compared as a whole, so an extra or misplaced call fails as well as a lacking one.
 * Clearing the journal between steps limits a comparison to what happened since. The routine tests
 * use their own logs and counters in the same way.
 */
#include <string>
#include <vector>

#include "common/TallgrassTest.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Tallgrass::Engine;

// Writes every hook it receives into a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : log(journal), id(std::move(name)) {}
    // Runs after the update is logged, so whatever it causes stands later in the journal. Left
    // empty, the recorder only logs.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { log.push_back(id + ".Awake"); }
    void OnEnable() override { log.push_back(id + ".OnEnable"); }
    void Start() override { log.push_back(id + ".Start"); }
    void Update(float) override {
        log.push_back(id + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate(float) override { log.push_back(id + ".LateUpdate"); }
    void OnDisable() override { log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { log.push_back(id + ".OnDestroy"); }

private:
    // A reference, so that recorders sharing a list show their calls in one sequence; the list
    // must outlive them.
    std::vector<std::string>& log;
    std::string id;
};

class ComponentLifecycleTest : public Tallgrass::Testing::TallgrassTest {
protected:
    // Members are destroyed in reverse order of declaration, so this must stay declared before the
    // scene.
    std::vector<std::string> journal;  // outlives the scene, whose end is recorded too
    Scene scene;
    Recorder& Add(SceneObject& object, const std::string& name) { return object.AddComponent<Recorder>(journal, name); }
};

TEST_F(ComponentLifecycleTest, HooksRunInOrderAndLateUpdatesFollowAllUpdates) {
    SceneObject& root = scene.CreateObject("Root");
    Add(root, "a");
    Add(root.CreateChild("Child"), "b");
    // No frame has run yet: on an active object, Awake and OnEnable come while the component is
    // being added.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    scene.Frame(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                 "b.LateUpdate"}));
    journal.clear();
    scene.Frame(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, InactiveObjectsWakeWhenActivatedAndDisableWhenDeactivated) {
    SceneObject& root = scene.CreateObject("Root");
    // Deactivated before the recorder is added, since adding it to an active object would wake it
    // at once.
    root.SetActive(false);
    Add(root, "a");
    EXPECT_TRUE(journal.empty());
    scene.Frame(0.1f);
    EXPECT_TRUE(journal.empty());
    root.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    root.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable"}));
    EXPECT_FALSE(root.ActiveInHierarchy());
}

TEST_F(ComponentLifecycleTest, DestructionWaitsForTheEndOfTheFrameAndSelfDestroyIsSafe) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& doomed = root.CreateChild("Doomed");
    Recorder& self = Add(doomed, "self");
    Add(root.CreateChild("After"), "after");
    // Destroy is called from inside the recorder's own Update, so the object has to survive until
    // that call has returned.
    self.onUpdate = [](Recorder& r) { r.Object().Destroy(); };
    scene.Frame(0.1f);
    // The object that destroyed itself in its update is skipped from then on, the others
    // run their whole frame, and the hooks come at the end.
    EXPECT_EQ(journal, (std::vector<std::string>{"self.Awake", "self.OnEnable", "after.Awake", "after.OnEnable",
                                                 "self.Start", "after.Start", "self.Update", "after.Update",
                                                 "after.LateUpdate", "self.OnDisable", "self.OnDestroy"}));
    EXPECT_EQ(root.Find("Doomed"), nullptr);
    EXPECT_EQ(root.ChildCount(), 1u);
}

TEST_F(ComponentLifecycleTest, ComponentsAddedDuringAFrameStartInTheNextOne) {
    SceneObject& root = scene.CreateObject("Root");
    Recorder& spawner = Add(root, "spawner");
    spawner.onUpdate = [this](Recorder& r) {
        // The child count lets this spawn only once; otherwise the second frame would add another
        // recorder and its hooks would join the journal.
        if (r.Object().ChildCount() == 0) Add(r.Object().CreateChild("Spawned"), "new");
    };
    scene.Frame(0.1f);
    journal.clear();
    scene.Frame(0.1f);
    // new.Start appears here, in the second frame, and ahead of the updates, although its object
    // was created during the first.
    EXPECT_EQ(journal, (std::vector<std::string>{"new.Start", "spawner.Update", "new.Update", "spawner.LateUpdate",
                                                 "new.LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, ComponentsComeInSceneOrder) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& a = root.CreateChild("A");
    a.CreateChild("A1").AddComponent<Recorder>(journal, "a1");
    root.CreateChild("B").AddComponent<Recorder>(journal, "b");
    // A gets its recorder last but is listed first below: the order follows the tree, parent
    // before child, and not the order of adding.
    a.AddComponent<Recorder>(journal, "a");
    std::vector<std::string> order;
    for (Recorder* r : root.GetComponentsInChildren<Recorder>()) order.push_back(r->Object().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A1", "B"}));
    EXPECT_EQ(scene.Find("Root/A/A1"), &a.Child(0));
    EXPECT_EQ(a.Child(0).Path(), "Root/A/A1");
    a.SetActive(false);
    // Deactivating A also hides A1 beneath it, which leaves B; passing true counts the inactive
    // ones too.
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 3u);
}

// The coroutine keeps both parameters as references, so the log and the scene must live as long as
// it may be resumed.
Routine Steps(std::vector<std::string>& log, Scene& scene) {
    log.push_back("begin");
    co_await NextFrame();
    log.push_back("frame " + std::to_string(scene.FrameCount()));
    co_await WaitSeconds(0.5f);
    log.push_back("seconds at frame " + std::to_string(scene.FrameCount()));
}

TEST_F(ComponentLifecycleTest, RoutinesWaitForFramesAndSeconds) {
    std::vector<std::string> steps;
    scene.StartRoutine(Steps(steps, scene));
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    for (int i = 0; i < 8; ++i) scene.Frame(0.1f);
    // The first wait ends in frame 1; half a second at 0.1 a frame takes five more, which gives
    // frame 6. The last two frames must add nothing.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "frame 1", "seconds at frame 6"}));
}

// Counts before it waits, so starting it already gives one tick. It has no end of its own and runs
// until its owner stops it.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(ComponentLifecycleTest, RoutinesStopWithTheirComponentAndWaitUntilAConditionHolds) {
    SceneObject& root = scene.CreateObject("Root");
    Recorder& owner = Add(root, "owner");
    int ticks = 0;
    owner.StartRoutine(Forever(ticks));
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    // One tick from the start and one from each of the two frames.
    EXPECT_EQ(ticks, 3);
    root.SetActive(false);
    scene.Frame(0.1f);
    EXPECT_EQ(ticks, 3);

    bool ready = false, done = false;
    // The flags are passed as parameters because the lambda object is gone after this statement:
    // captures would dangle when the routine resumes, while parameters are kept in the coroutine's
    // own frame.
    scene.StartRoutine([](bool& r, bool& d) -> Routine {
        co_await WaitUntil([&r] { return r; });
        d = true;
    }(ready, done));
    scene.Frame(0.1f);
    EXPECT_FALSE(done);
    ready = true;
    scene.Frame(0.1f);
    EXPECT_TRUE(done);
}

TEST_F(ComponentLifecycleTest, ClearingTheSceneDestroysEverything) {
    Add(scene.CreateObject("Root"), "a");
    scene.Frame(0.1f);
    journal.clear();
    // Unlike Destroy during an update, this runs the closing hooks before it returns, with no
    // further frame.
    scene.Clear();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(scene.Roots().empty());
}

}  // namespace
