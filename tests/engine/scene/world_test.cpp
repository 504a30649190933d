/*
 * Runs a small World by hand, one Tick at a time, and checks what has happened between ticks:
 * component callbacks, routine steps, event calls, scene loads and unloads, and positions under a
 * new parent. Recorder and Waiter write to one shared journal, so a test compares the order or the
 * number of its entries. Destroying a node and loading or unloading a scene are requests that a
 * later Tick carries out, which is why many checks come in pairs around a Tick. The fixture
 * expects no faults at the end, so a test that provokes one has to reset the count itself.
 */
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// At namespace scope, so it outlives the components that write to it, including those still alive
// when the fixture's world is destroyed.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    // Read afresh in every callback. On an active node Awake and OnEnable run inside Add, so a tag
    // set on the result of Add comes too late for them; inside a template builder it is in time.
    std::string tag = "r";

protected:
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The journal is shared by the tests in this process, so entries from an earlier test
        // would otherwise turn up in this one.
        journal.clear();
        ResetFaultCount();
    }
    // Runs while the world member still exists, so faults raised during the world's own
    // destruction are not counted here.
    void TearDown() override { EXPECT_EQ(FaultCount(), 0); }
    World world;
};

TEST_F(WorldTest, LifeCycleRunsInOrderAndDestructionWaitsForFrameEnd)
{
    Node& n = world.CreateNode("A");
    auto& r = n.Add<Recorder>();
    // The node is active, so Awake and OnEnable have run by the time Add returns. Start waits for
    // the first Tick and comes just before the first Update, so two ticks give one Start and two
    // Updates.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    world.Tick(1.0f / 60);
    world.Tick(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));

    journal.clear();
    Ref<Recorder> ref = &r;
    // Destroy only schedules the end: the Ref still holds, and the component gets one more Update
    // in the next Tick before OnDisable and OnDestroy.
    n.Destroy();
    EXPECT_TRUE(ref);
    world.Tick(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Update", "r.OnDisable", "r.OnDestroy"}));
    // Reaching through a Ref whose target is gone throws. The cast merely discards the value.
    EXPECT_THROW((void)ref->tag, MissingObject);
}

TEST_F(WorldTest, InactiveNodeWakesOnFirstActivationAndTemplatesWakeAfterBuilding)
{
    Node& parent = world.CreateNode("P");
    // Switched off before the child exists, so Add finds an inactive hierarchy and calls nothing.
    // The child's own flag stays true, so activating the parent is enough to wake it.
    parent.SetActive(false);
    Node& child = parent.AddChild("C");
    child.Add<Recorder>();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    journal.clear();
    RegisterTemplate("TwoRecorders", [](Node& root) {
        root.Add<Recorder>().tag = "a";
        root.AddChild("B").Add<Recorder>().tag = "b";
        journal.push_back("built");
    });
    // The builder runs to its end before anything wakes, so "built" comes first and both tags are
    // already set. The root then gets Awake and OnEnable before its child gets either.
    world.Instantiate("TwoRecorders");
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

class SelfStopper : public Component {
public:
    int steps = 0;
    RoutineHandle handle;
    // StartRoutine runs Run up to its first co_await before it returns, so handle is assigned only
    // after that step. Run may therefore use handle only after a wait.
    void Begin() { handle = StartRoutine(Run()); }

private:
    Routine Run()
    {
        ++steps;
        co_await NextFrame{};
        ++steps;
        // Stopping from inside does not cut the current step short: the routine goes on to its
        // next co_await and is not resumed from there.
        handle.Stop();
        co_await NextFrame{};
        ++steps; // never reached
    }
};

class Waiter : public Component {
public:
    // Outlives the component: the routine destroys its own owner.
    std::vector<std::string>& log = journal;
    // Logs "outer" and "inner" before it returns, because the first step of the awaited Inner also
    // runs at once.
    void Begin() { StartRoutine(Outer()); }

private:
    Routine Inner()
    {
        log.push_back("inner");
        co_await Seconds{0.05f};
        log.push_back("inner done");
    }
    Routine Outer()
    {
        log.push_back("outer");
        co_await Inner();
        log.push_back("outer done");
        co_await EndOfFrame{};
        log.push_back("end of frame");
        // Takes effect at the end of this same frame and takes the routine with it, so the wait
        // below never finishes.
        Node().Destroy();
        co_await NextFrame{};
        log.push_back("after destroy"); // the owner is gone by then
    }
};

/// Reads, as it is disabled, whether a component beside it on the same node still counts as active.
class NeighbourWatcher : public Component {
public:
    Ref<Component> neighbour;
    // Starts true, so a false can only have been written by OnDisable.
    bool neighbourActiveAtDisable = true;

protected:
    // An unset or emptied neighbour counts as inactive; the check comes first because access
    // through an empty Ref throws.
    void OnDisable() override { neighbourActiveAtDisable = neighbour && neighbour->IsActiveAndEnabled(); }
};

TEST_F(WorldTest, AComponentOnANodeGoingInactiveIsNoLongerActiveBeforeItsOwnTurn)
{
    Node& parent = world.CreateNode("P");
    Node& n = parent.AddChild("N");
    auto& watcher = n.Add<NeighbourWatcher>();
    auto& later = n.Add<Recorder>();
    watcher.neighbour = &later;
    EXPECT_TRUE(later.IsActiveAndEnabled());

    // Whether the node itself or its parent goes inactive.
    n.SetActive(false);
    EXPECT_FALSE(watcher.neighbourActiveAtDisable);
    EXPECT_FALSE(later.IsActiveAndEnabled());
    n.SetActive(true);
    EXPECT_TRUE(later.IsActiveAndEnabled());
    // Set back so that the next false must come from the parent's deactivation and not from the
    // step before.
    watcher.neighbourActiveAtDisable = true;
    parent.SetActive(false);
    EXPECT_FALSE(watcher.neighbourActiveAtDisable);
    // Disabling the component alone leaves its neighbours active.
    parent.SetActive(true);
    watcher.SetEnabled(false);
    // The flag was still false from the parent's deactivation, so true here proves that OnDisable
    // ran again and found the neighbour active.
    EXPECT_TRUE(watcher.neighbourActiveAtDisable);
}

TEST_F(WorldTest, RoutinesRunFirstStepAtOnceNestAndStopThemselves)
{
    Node& n = world.CreateNode("R");
    auto& s = n.Add<SelfStopper>();
    s.Begin();
    EXPECT_EQ(s.steps, 1);
    world.Tick(1.0f / 60);
    EXPECT_EQ(s.steps, 2);
    // The routine stopped itself in the tick before, so steps stays at 2 and no routine is left.
    world.Tick(1.0f / 60);
    EXPECT_EQ(s.steps, 2);
    EXPECT_EQ(world.Routines().Count(), 0);

    Node& m = world.CreateNode("W");
    auto& w = m.Add<Waiter>();
    Ref<Waiter> ref = &w;
    w.Begin();
    EXPECT_EQ(w.log, (std::vector<std::string>{"outer", "inner"}));
    // Three ticks of 1/60 make the 0.05 seconds Inner waits for. The third brings "inner done",
    // "outer done" and "end of frame", five entries with the first two, and then removes the node.
    for (int i = 0; i < 3; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(journal.size(), 5u);
    EXPECT_FALSE(ref);
    world.Tick(1.0f / 60);
    EXPECT_EQ(world.Routines().Count(), 0);
}

TEST_F(WorldTest, DeactivationStopsRoutinesAndTimeScaleFreezesSeconds)
{
    Node& n = world.CreateNode("R");
    auto& w = n.Add<Waiter>();
    w.Begin();
    // Seconds counts scaled time, so at scale 0 ten ticks bring the wait no nearer its end and the
    // journal keeps its first two entries.
    world.Clock().SetTimeScale(0);
    for (int i = 0; i < 10; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(journal.size(), 2u);
    // Stops the outer routine and the nested one at once, with no Tick in between.
    n.SetActive(false);
    EXPECT_EQ(world.Routines().Count(), 0);
}

/// Starts routines that wait forever.
class Sleeper : public Component {
public:
    void Begin(int count)
    {
        for (int i = 0; i < count; ++i)
            StartRoutine(Sleep());
    }
    // Far longer than the time any test here ticks through, so a routine leaves the count only by
    // being stopped.
    Routine Sleep() { co_await Seconds{1000}; }
};

TEST_F(WorldTest, StoppingAllRoutinesOfOneOwnerKeepsTheOthers)
{
    Node& a = world.CreateNode("A");
    a.Add<Sleeper>().Begin(3);
    Node& b = world.CreateNode("B");
    b.Add<Sleeper>().Begin(2);
    EXPECT_EQ(world.Routines().Count(), 5);
    // Takes away the three routines of A at once, leaving 2 of 5. Destroying B instead needs the
    // Tick below before its routines go.
    a.SetActive(false);
    EXPECT_EQ(world.Routines().Count(), 2);
    b.Destroy();
    world.Tick(1.0f / 60);
    EXPECT_EQ(world.Routines().Count(), 0);
}

class Listener : public Component {
public:
    // Must point at the event before the first Raise, since Hear uses it unconditionally.
    Event<int>* source = nullptr;
    std::vector<int> seen;
    bool destroyOwner = false;
    void Hear(int v)
    {
        seen.push_back(v);
        if (destroyOwner)
            Node().Destroy();
        // Removes itself while the event is being raised, which must not make the Raise skip the
        // listeners after it.
        source->Remove(this, &Listener::Hear);
    }
};

TEST_F(WorldTest, EventsRaiseOnSnapshotAndSkipDeadOwners)
{
    Event<int> e;
    auto& a = world.CreateNode("A").Add<Listener>();
    auto& b = world.CreateNode("B").Add<Listener>();
    a.source = b.source = &e;
    a.destroyOwner = true;
    e.Add(&a, &Listener::Hear);
    e.Add(&b, &Listener::Hear);
    EXPECT_TRUE(e.HasListeners());
    // Raise goes through a snapshot: the first listener removes itself and schedules its node's
    // destruction, and the second is still called. Both components can be read afterwards because
    // destruction waits for the Tick.
    e.Raise(1);
    EXPECT_EQ(a.seen, std::vector<int>{1});
    EXPECT_EQ(b.seen, std::vector<int>{1});
    EXPECT_FALSE(e.HasListeners());

    e.Add(&b, &Listener::Hear);
    world.Tick(0.016f); // destroys A
    // The second listener of the same owner. Its exception does not leave Raise but is counted as
    // one fault, and the count is reset below so that TearDown passes.
    e.Add(&b, [](int) { throw std::runtime_error("listener failed"); });
    e.Raise(2);
    EXPECT_EQ(b.seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(FaultCount(), 1);
    ResetFaultCount();
}

TEST_F(WorldTest, ScenesLoadOnALaterFrameAndSingleModeKeepsPersistentObjects)
{
    RegisterScene("First", [](Scene& s) { s.AddRoot("Canvas").AddChild("Button"); });
    RegisterScene("Second", [](Scene& s) { s.AddRoot("Other"); });
    auto op = world.LoadScene("First");
    // Loading is only queued here; the scene is built in the next Tick.
    EXPECT_FALSE(op->Done());
    bool loaded = false;
    auto& keeper = world.CreateNode("Keeper").Add<Listener>();
    // A load in single mode removes the nodes of the earlier scenes, so without this the keeper
    // and its subscription would be gone.
    world.DontDestroyOnLoad(keeper.Node());
    world.sceneLoaded.Add(&keeper, [&](Scene& s, LoadMode) { loaded = s.Name() == "First"; });
    world.Tick(0.016f);
    EXPECT_TRUE(loaded);
    ASSERT_NE(world.Find("Canvas/Button"), nullptr);
    EXPECT_EQ(world.ActiveScene().Name(), "First");

    world.LoadScene("Second", LoadMode::Additive);
    world.Tick(0.016f);
    world.UnloadScene("First");
    world.Tick(0.016f);
    EXPECT_EQ(world.Find("Canvas/Button"), nullptr);
    EXPECT_EQ(world.ActiveScene().Name(), "Second");
    // Second is the last scene left of those loaded here, so unloading it is refused. The
    // operation still finishes, without success, so a caller has to check Succeeded as well as
    // Done.
    auto refused = world.UnloadScene("Second");
    world.Tick(0.016f);
    EXPECT_TRUE(refused->Done());
    EXPECT_FALSE(refused->Succeeded());
    EXPECT_NE(world.Find("Keeper"), nullptr);
}

TEST_F(WorldTest, UnloadingOneSceneOfTwoWithTheSameNameTakesThatOne)
{
    RegisterScene("Base", [](Scene& s) { s.AddRoot("Ground"); });
    RegisterScene("Layer", [](Scene& s) { s.AddRoot("Sheet"); });
    world.LoadScene("Base");
    world.LoadScene("Layer", LoadMode::Additive);
    world.LoadScene("Layer", LoadMode::Additive);
    world.Tick(0.016f);
    // Three loads give four entries, so the world holds one scene of its own besides them. The two
    // Layers stand last, in load order.
    ASSERT_EQ(world.Scenes().size(), 4u);
    Scene& older = *world.Scenes()[2];
    Ref<Scene> newer = world.Scenes()[3].get();
    // Passing the scene itself picks one instance, where the name would fit both.
    auto op = world.UnloadScene(*newer);
    world.Tick(0.016f);
    EXPECT_TRUE(op->Succeeded());
    EXPECT_FALSE(newer);
    ASSERT_EQ(world.Scenes().size(), 3u);
    EXPECT_EQ(world.Scenes()[2].get(), &older);
}

TEST_F(WorldTest, ReparentingKeepsWorldPosition)
{
    Node& a = world.CreateNode("A");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalScale(2);
    Node& b = world.CreateNode("B");
    b.SetLocalPosition({4, 6, 0});
    b.SetParent(&a);
    // The world position is kept by default, so the local one is recomputed: (4 - 10) / 2 = -3
    // under a parent at 10 with scale 2.
    EXPECT_NEAR(b.Position().x, 4, 1e-4);
    EXPECT_NEAR(b.LocalPosition().x, -3, 1e-4);
    EXPECT_EQ(b.Path(), "A/B");
    EXPECT_EQ(a.Find("B"), &b);
    // With false the local position is kept instead, so the former local -3 becomes the world
    // position.
    b.SetParent(nullptr, false);
    EXPECT_NEAR(b.Position().x, -3, 1e-4);
}

} // namespace
} // namespace engine
