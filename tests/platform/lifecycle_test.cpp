/*
 * Pins down the order in which the engine calls lifecycle hooks on components, and what happens
 * when a hook changes the world while the engine is walking it. Recorder components write each
 * hook to one shared journal, and tests compare the lines that Take() hands over after each step.
 * Refs show when an object is really gone, since Destroy waits for the end of a frame. The last
 * part checks the stored activeInHierarchy flag against a walk up the parents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Writes "<tag>.<Hook>" into a shared journal for every lifecycle hook; optional actions run
// inside a hook to change the world from within.
class Recorder : public engine::Component {
  public:
    Recorder(std::vector<std::string>* journal, std::string tag)
        : _journal(journal), _tag(std::move(tag)) {}

    // Each slot is empty unless a test fills it. LateUpdate and Quit have no slot and only write
    // their line.
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Note("Quit", nullptr); }

  private:
    // The line is written before the action runs, so hooks set off by the action appear after the
    // hook that caused them.
    void Note(const char* hook, const std::function<void()>& action) {
        _journal->push_back(_tag + "." + hook);
        // A copy, so an action may clear its own slot while it runs.
        if (std::function<void()> run = action) {
            run();
        }
    }
    std::vector<std::string>* _journal;
    std::string _tag;
};

class LifecycleTest : public ::testing::Test {
  protected:
    // When the object is active in the hierarchy, AddComponent wakes the recorder at once, so
    // "Awake" and "OnEnable" are in the journal when this returns. Tests that don't care about
    // them call Take() first.
    Recorder* Make(const std::string& tag, engine::Transform* parent = nullptr) {
        GameObject* object = game.CreateObject(tag, parent);
        return object->AddComponent<Recorder>(&journal, tag);
    }
    // Returns the lines so far and leaves the journal empty, so each comparison covers only what
    // happened since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    using Lines = std::vector<std::string>;

    // The journal outlives the engine: its teardown still destroys recorders.
    std::vector<std::string> journal;
    Engine game;
};

TEST_F(LifecycleTest, RunsHooksInOrderAcrossFramesAndDestroy) {
    Recorder* a = Make("a");
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));

    game.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
    game.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate"}));

    // The raw pointer a dangles once the frame ends, so the test asks this handle whether the
    // object still exists.
    engine::Ref<GameObject> handle(a->gameObject());
    game.Destroy(a->gameObject());
    EXPECT_TRUE(handle) << "destroy is deferred to the end of the frame";
    game.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    Recorder* spawner = Make("s");
    game.Step(0.016f);
    Take();
    spawner->onUpdate = [&] {
        // Without clearing the slot, the spawner would make another child in each later frame.
        spawner->onUpdate = nullptr;
        Make("child");
    };
    game.Step(0.016f);
    // The child wakes inside the spawner's Update but gets no LateUpdate in this frame, because a
    // component that has not started is left out of the whole pass.
    EXPECT_EQ(Take(), (Lines{"s.Update", "child.Awake", "child.OnEnable", "s.LateUpdate"}));
    game.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"child.Start", "s.Update", "child.Update", "s.LateUpdate",
                             "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAnotherObjectDuringUpdateSkipsItsUpdate) {
    Recorder* first = Make("first");
    Recorder* second = Make("second");
    game.Step(0.016f);
    Take();
    // SetActive calls OnDisable before it returns, so that line lands between the two hooks of
    // first. Because second comes later in the pass, it loses both its Update and its LateUpdate.
    first->onUpdate = [&] { second->gameObject()->SetActive(false); };
    game.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"first.Update", "second.OnDisable", "first.LateUpdate"}));

    first->onUpdate = [&] { second->gameObject()->SetActive(true); };
    game.Step(0.016f);
    // Re-enabled mid-frame: it has started already, so it updates in this same pass.
    EXPECT_EQ(Take(), (Lines{"first.Update", "second.OnEnable", "second.Update", "first.LateUpdate",
                             "second.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateStopsFurtherCallbacks) {
    Recorder* killer = Make("killer");
    Recorder* victim = Make("victim");
    game.Step(0.016f);
    Take();
    killer->onUpdate = [&] {
        killer->onUpdate = nullptr;
        // The victim's OnDisable comes only at the end of the frame, after killer.LateUpdate, yet
        // its Update is already skipped. Being queued for destruction is thus enough to silence
        // it.
        game.Destroy(victim->gameObject());
    };
    game.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"killer.Update", "killer.LateUpdate", "victim.OnDisable",
                             "victim.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* parent = game.CreateObject("parent");
    parent->SetActive(false);
    // The child's own flag is on, and only the inactive parent holds back its Awake.
    Make("child", parent->transform());
    EXPECT_TRUE(Take().empty()) << "no Awake while the parent is inactive";
    game.Step(0.016f);
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"child.Awake", "child.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"child.OnDisable", "child.OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeverEnablesOrUpdates) {
    GameObject* object = game.CreateObject("o");
    object->SetActive(false);
    Recorder* r = object->AddComponent<Recorder>(&journal, "r");
    // Switched off while the object is inactive, so the component has never been enabled when the
    // object comes on. Awake needs only an active object, while OnEnable, Start and the updates
    // also need the component enabled.
    r->set_enabled(false);
    object->SetActive(true);
    game.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"r.Awake"}));
    r->set_enabled(true);
    game.Step(0.016f);
    EXPECT_EQ(Take(), (Lines{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingSelfInsideOnEnableLeavesConsistentState) {
    GameObject* object = game.CreateObject("o");
    object->SetActive(false);
    Recorder* r = object->AddComponent<Recorder>(&journal, "r");
    // The inner SetActive(false) runs while the outer SetActive(true) is still delivering
    // OnEnable. OnDisable must come before the outer call returns, and the outer call must not
    // mark the component enabled again afterwards.
    r->onEnable = [&] { object->SetActive(false); };
    object->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    EXPECT_FALSE(r->isActiveAndEnabled());
    game.Step(0.016f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, PrefabWakesOnlyOnceFullyBuilt) {
    // Awake of the root must see the children that the prefab adds after it.
    int childrenSeenInAwake = -1;
    // Had Awake run inside AddComponent, as it does for an object made with Make, the root would
    // count 0 children, because the slice is added later. Instantiate therefore holds back all
    // hooks until this function has returned, then wakes the root before the slice.
    auto prefab = engine::MakePrefab("Bar", [&](GameObject& root) {
        Recorder* r = root.AddComponent<Recorder>(&journal, "root");
        r->onAwake = [&root, &childrenSeenInAwake] {
            childrenSeenInAwake = root.transform()->childCount();
        };
        GameObject* slice = root.engine().CreateObject("slice", root.transform());
        slice->AddComponent<Recorder>(&journal, "slice");
    });
    GameObject* holder = game.CreateObject("holder");
    GameObject* bar = game.Instantiate(*prefab, holder->transform());
    EXPECT_EQ(bar->parent(), holder);
    EXPECT_EQ(childrenSeenInAwake, 1);
    EXPECT_EQ(Take(), (Lines{"root.Awake", "root.OnEnable", "slice.Awake", "slice.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyingParentTakesChildrenAndEmptiesTheirHandles) {
    Recorder* parent = Make("parent");
    Recorder* child = Make("child", parent->transform());
    engine::Ref<Recorder> childRef(child);
    // The handle converted to the base type must empty together with the one it was made from.
    engine::Ref<engine::Component> asBase = childRef;
    game.Destroy(parent->gameObject());
    game.Destroy(child->gameObject());  // already going with its parent
    game.Step(0.016f);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(asBase);
    // The child was queued twice, directly and through its parent, and must still be destroyed
    // only once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DestroyFromOnDestroyIsServedInTheSameFrame) {
    Recorder* first = Make("first");
    Recorder* second = Make("second");
    engine::Ref<GameObject> secondRef(second->gameObject());
    // This request arrives while the engine is already destroying objects. Only one frame is
    // stepped, so second must go in the same round of destruction.
    first->onDestroy = [&] { game.Destroy(second->gameObject()); };
    game.Destroy(first->gameObject());
    game.Step(0.016f);
    EXPECT_FALSE(secondRef);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    Recorder* r = Make("r");
    engine::Ref<GameObject> ref(r->gameObject());
    game.Destroy(r->gameObject(), 0.5f);
    game.RunFrames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(ref);
    // 26 frames of 0.02 s make 0.52 s, just past the delay of 0.5 s. The counts stay clear of
    // exactly 25 frames, where float rounding could decide the result.
    game.RunFrames(6, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    Recorder* r = Make("r");
    GameObject* object = r->gameObject();
    engine::Ref<Recorder> ref(r);
    // Passing the component instead of its object removes the component alone.
    game.Destroy(r);
    game.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->components().size(), 1u) << "the transform stays";
}

TEST_F(LifecycleTest, QuittingReachesComponentsAndListenersOnce) {
    Make("r");
    int heard = 0;
    game.AddQuittingListener([&] { ++heard; });
    game.NotifyQuitting();
    // The repeated call must do nothing, for components as well as listeners.
    game.NotifyQuitting();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Quit"), 1);
}

}  // namespace

// activeInHierarchy is kept, not walked: after every switch and every move it must still agree
// with the chain of own flags, for the moved object and for everything below it.
TEST(ActiveInHierarchyTest, AgreesWithTheChainOfOwnFlagsAfterSwitchesAndMoves) {
    Engine game;
    GameObject* root = game.CreateObject("root");
    GameObject* other = game.CreateObject("other");
    GameObject* middle = game.CreateObject("middle", root->transform());
    GameObject* leaf = game.CreateObject("leaf", middle->transform());
    GameObject* offLeaf = game.CreateObject("offLeaf", middle->transform());
    offLeaf->SetActive(false);
    // A step below appends to this list, so an object made midway is checked from then on as well.
    std::vector<GameObject*> all{root, other, middle, leaf, offLeaf};
    // The slow reference answer: an object is active only if its own flag and those of all its
    // ancestors are on.
    auto chain = [](const GameObject* o) {
        for (; o; o = o->parent()) {
            if (!o->activeSelf()) {
                return false;
            }
        }
        return true;
    };
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    // The steps build on each other, so their order matters. After "root off", for instance,
    // moving middle under the active other must turn middle and leaf on again, while offLeaf stays
    // inactive through its own flag.
    const std::vector<Step> steps{
        {"root off", [&] { root->SetActive(false); }},
        {"leaf off under an inactive root", [&] { leaf->SetActive(false); }},
        {"leaf on under an inactive root", [&] { leaf->SetActive(true); }},
        {"middle moves under the active other",
         [&] { middle->transform()->SetParent(other->transform()); }},
        {"other off", [&] { other->SetActive(false); }},
        {"a child made under an inactive parent",
         [&] { all.push_back(game.CreateObject("late", leaf->transform())); }},
        {"middle back under the inactive root",
         [&] { middle->transform()->SetParent(root->transform()); }},
        {"root on", [&] { root->SetActive(true); }},
        {"middle becomes a root", [&] { middle->transform()->SetParent(nullptr); }},
        {"offLeaf on", [&] { offLeaf->SetActive(true); }},
        {"leaf moves under offLeaf, which goes off",
         [&] {
             // The own flag of leaf stays on here, so only its new parent makes it inactive.
             leaf->transform()->SetParent(offLeaf->transform());
             offLeaf->SetActive(false);
         }},
    };
    for (const Step& step : steps) {
        step.run();
        // All objects are checked after each step, so a change that leaks into an unrelated branch
        // shows up too.
        for (const GameObject* o : all) {
            EXPECT_EQ(o->activeInHierarchy(), chain(o)) << step.what << ": " << o->name();
        }
    }
}

// A component switched on from inside another's OnEnable sees the hierarchy as it is then.
TEST_F(LifecycleTest, SwitchingAnAncestorOffInsideOnEnableStopsTheWalkBelowIt) {
    Recorder* parent = Make("parent");
    Recorder* first = Make("first", parent->transform());
    Make("second", parent->transform());
    // Everything is switched off and the lines so far are dropped, so the journal holds just the
    // walk that the next activation starts.
    parent->gameObject()->SetActive(false);
    Take();
    // The walk has reached parent and first when this runs, so exactly those two are disabled
    // again. Neither hook of second may appear, as it was never enabled.
    first->onEnable = [&] { parent->gameObject()->SetActive(false); };
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(Take(),
              (Lines{"parent.OnEnable", "first.OnEnable", "parent.OnDisable", "first.OnDisable"}));
    EXPECT_FALSE(first->isActiveAndEnabled());
}
