// Object lifecycle: creation steps, start before the first frame, hide/show,
// deferred destruction and handles that outlive their objects.
#include "EngineTestKit.h"
#include "engine/tween/Tween.h"

using namespace engine;
using testkit::Journal;

namespace {

// Drives a whole engine frame by frame and checks which component hooks run, in what order. Probes
// write lines such as "a.Awake" into the fixture's shared journal, and each expected list is
// compared with the whole journal, so a hook that is missing, extra or out of place fails the
// test. Where only one act matters, the journal is cleared just before it. A probe made with a
// third argument of true also notes its frame calls; the others leave those out.
class LifecycleTest : public testkit::EngineTest {};

TEST_F(LifecycleTest, ACreationStepWakesItsObjectsInCreationOrderOnlyWhenItEnds) {
    World& world = engine.world;
    world.BeginCreation();
    GameObject& a = world.CreateObject("a");
    AddProbe(a, "a");
    GameObject& b = world.CreateObject("b");
    AddProbe(b, "b");
    EXPECT_TRUE(journal.empty()) << "nothing wakes while the step is open";
    world.EndCreation();
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstFrameAfterAllCreationTimeWork) {
    struct Spawner : Component {
        testkit::EngineTest* test = nullptr;
        Journal* journal = nullptr;
        void Awake() override {
            journal->push_back("spawner.Awake");
            // Creation-time work that makes more objects, like a save loading its crops.
            Journal* j = journal;
            // The build function captures the local copy of the journal pointer, so it does not
            // depend on the spawner itself.
            Template crop{"crop", [j](GameObject& root) {
                              auto& p = root.AddComponent<testkit::Probe>();
                              p.journal = j;
                              p.label = "crop";
                          }};
            gameObject().GetWorld().Instantiate(crop, {}, glm::quat(1, 0, 0, 0));
        }
    };
    engine.scenes.Register(1, {"test",
                               [&](World& w) {
                                   GameObject& s = w.CreateObject("spawner");
                                   // The journal is set after AddComponent returns, so Awake has
                                   // to be held back until the scene has been built. If it ran
                                   // inside AddComponent it would push through a null pointer.
                                   s.AddComponent<Spawner>().journal = &journal;
                                   AddProbe(w.CreateObject("late"), "late", true);
                               },
                               {}});
    engine.Start(1);
    // The crop wakes completely within the spawner's Awake, ahead of "late", which was created
    // earlier but is still waiting its turn. No Start is listed yet, although the scene has been
    // loaded.
    EXPECT_EQ(journal,
              (Journal{"spawner.Awake", "crop.Awake", "crop.OnEnable", "late.Awake", "late.OnEnable"}));
    journal.clear();
    Frames(1, 0.01f);  // shorter than a physics step: no FixedUpdate this frame
    // Both Starts come before the first Update, including that of the crop made in the middle of
    // loading.
    EXPECT_EQ(journal, (Journal{"crop.Start", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ValuesSetAfterInstantiateAreSeenByStart) {
    struct Crop : Component {
        int stage = 0;
        // A value that neither the default nor the test sets tells the failures apart: -1 means
        // Start never ran, 0 means it ran before the stage was set.
        int stageSeenAtStart = -1;
        void Start() override { stageSeenAtStart = stage; }
    };
    Template crop{"Crop", [](GameObject& root) {
                      root.AddComponent<Crop>();
                      root.transform();  // a child for good measure
                      root.GetWorld().CreateObject("leaves", &root.transform());
                  }};
    GameObject& made = engine.world.Instantiate(crop, {1, 0, 2}, glm::quat(1, 0, 0, 0));
    // Instantiate has already returned, but Start waits for the next frame, so it must read 3 and
    // not 0.
    made.GetComponent<Crop>()->stage = 3;
    Frames(1);
    EXPECT_EQ(made.GetComponent<Crop>()->stageSeenAtStart, 3);
    EXPECT_EQ(made.transform().Position(), glm::vec3(1, 0, 2));
    ASSERT_NE(made.transform().Find("leaves"), nullptr);
}

TEST_F(LifecycleTest, HidingRunsDisableOnTheTreeAndShowingRunsEnableWithoutASecondStart) {
    engine.time.fixedDeltaTime = 1.0f;  // no physics steps in this test
    GameObject& parent = engine.world.CreateObject("parent");
    AddProbe(parent, "parent", true);
    GameObject& child = engine.world.CreateObject("child", &parent.transform());
    AddProbe(child, "child", true);
    Frames(1);
    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"parent.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Hiding the parent leaves the child's own flag on. That is why showing the parent again
    // brings the child back without touching it.
    EXPECT_TRUE(child.ActiveSelf());
    journal.clear();
    Frames(1);
    EXPECT_TRUE(journal.empty()) << "hidden objects get no frame calls";
    parent.SetActive(true);
    Frames(1, 0.01f);
    // The journal was not cleared after SetActive(true), so it holds the two OnEnable calls as
    // well as the frame. A second Awake or Start would show up here as an extra entry.
    EXPECT_EQ(journal, (Journal{"parent.OnEnable", "child.OnEnable", "parent.Update", "child.Update",
                                "parent.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, AnObjectMadeHiddenWakesOnlyWhenFirstShown) {
    GameObject& panel = engine.world.CreateObject("panel");
    // Hidden before the probe is added, so the component has not been on a shown object until
    // SetActive(true) below.
    panel.SetActive(false);
    AddProbe(panel, "panel");
    Frames(2);
    EXPECT_TRUE(journal.empty());
    panel.SetActive(true);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"panel.Awake", "panel.OnEnable", "panel.Start"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    struct Destroyer : Component {
        ObjectHandle victim;
        bool armed = false;
        bool stillThereAfterDestroy = false;
        void Update() override {
            // The handle is resolved anew in each Update and gives null once the tree is gone. The
            // armed flag lets the first frame pass without destroying anything, so the start-up
            // calls can be cleared away first.
            if (GameObject* v = victim.Get(); v && armed) {
                gameObject().GetWorld().Destroy(*v);
                stillThereAfterDestroy = victim.Alive();
            }
        }
    };
    GameObject& tree = engine.world.CreateObject("tree");
    AddProbe(tree, "tree");
    GameObject& fruit = engine.world.CreateObject("fruit", &tree.transform());
    AddProbe(fruit, "fruit");
    // The handle and the component ref are taken while the fruit lives. After the destroying frame
    // the plain references to tree and fruit must not be used, so the checks go through these two
    // and a search by name.
    ObjectHandle fruitHandle = fruit.Handle();
    Ref<testkit::Probe> fruitProbe(fruit.GetComponent<testkit::Probe>());
    auto& destroyer = engine.world.CreateObject("axe").AddComponent<Destroyer>();
    destroyer.victim = tree.Handle();
    Frames(1);
    journal.clear();
    destroyer.armed = true;
    Frames(1);
    EXPECT_TRUE(destroyer.stillThereAfterDestroy) << "the object lives until the end of the frame";
    // The whole tree is disabled before anything in it is destroyed, and the parent goes first in
    // both passes.
    EXPECT_EQ(journal, (Journal{"tree.OnDisable", "fruit.OnDisable", "tree.OnDestroy", "fruit.OnDestroy"}));
    EXPECT_FALSE(fruitHandle.Alive());
    EXPECT_FALSE(fruitProbe) << "component refs read as none once their object is gone";
    EXPECT_EQ(engine.world.Find("fruit"), nullptr);
}

TEST_F(LifecycleTest, AReusedSlotDoesNotRevivePreviousHandles) {
    GameObject& first = engine.world.CreateObject("first");
    ObjectHandle old = first.Handle();
    engine.world.Destroy(first);
    // Destruction waits for the end of the frame, so the slot is not free for "second" until one
    // has run.
    Frames(1);
    GameObject& second = engine.world.CreateObject("second");
    EXPECT_EQ(second.Handle().index, old.index) << "the slot is reused";
    // Both handles carry the same index, yet the old one finds nothing: the index alone does not
    // identify an object.
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(second.Handle().Get(), &second);
}

TEST_F(LifecycleTest, DisablingAComponentRunsItsDisableButLeavesTheObjectShown) {
    GameObject& o = engine.world.CreateObject("mode");
    testkit::Probe& probe = AddProbe(o, "mode");
    Frames(1);
    journal.clear();
    probe.SetEnabled(false);
    // Counted after the disable, so the two frames that follow must add nothing. This probe does
    // not journal its updates, which is why the counter is read instead.
    int updatesBefore = probe.updates;
    Frames(2);
    EXPECT_EQ(probe.updates, updatesBefore);
    probe.SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"mode.OnDisable", "mode.OnEnable"}));
}

TEST_F(LifecycleTest, TheFrameRunsItsStagesInTheFixedOrder) {
    // A component that notes which stage it sees, through each hook and a sequence and a tween.
    struct Stages : Component {
        Journal* journal = nullptr;
        void FixedUpdate() override { journal->push_back("physics"); }
        void Update() override { journal->push_back("update"); }
        void LateUpdate() override { journal->push_back("late"); }
        void Start() override {
            // The journal is passed as a parameter and not captured. A coroutine keeps its
            // parameters in its own frame, while captures would stay in this temporary lambda,
            // which is gone by the time the sequence resumes.
            StartSequence([](Journal* j) -> Sequence {
                for (;;) {
                    // Waiting comes first in the loop, so the sequence notes nothing when it is
                    // started and once for each later frame.
                    co_await NextFrame();
                    j->push_back("sequence");
                }
            }(journal));
            Engine::Get().tweens.Float(
                Object(), [] { return 0.0f; }, [j = journal](float) { j->push_back("tween"); }, 1.0f, 100.0f);
        }
    };
    engine.world.CreateObject("stages").AddComponent<Stages>().journal = &journal;
    Frames(1, 0.02f);  // start; the tween begins and the sequence waits
    journal.clear();
    Frames(1, 0.02f);
    EXPECT_EQ(journal, (Journal{"physics", "update", "sequence", "tween", "late"}));
}

}  // namespace
