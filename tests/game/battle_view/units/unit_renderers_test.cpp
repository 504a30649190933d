/*
 * Checks how a unit's stage view handles presses, markers, dashes, launched strikes and death
 * bursts, in a world ticked by hand. Views and movements are added to bare nodes, and the results
 * are read from node positions, parents and active flags. The shared fixture expects no engine
 * fault by the end of a case, so calls with missing pieces must also pass quietly. Several cases
 * depend on set-up order: a position is set before the component that remembers it, and an attack
 * is begun before the strike that has to end it.
 */
#include "engine/render/physics.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/battle_view/fx/death_fx_spawner.h"
#include "game/battle_view/fx_object.h"
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"
#include "game/battle_view/units/character_child_event_linkage.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/melee_movement.h"
#include "game/battle_view/units/melee_travel_manager.h"

#include <gtest/gtest.h>

namespace {

// A frame length that sums exactly, so thresholds are met on the frame they fall on.
constexpr float frame = 0.125f;

// Replaces just the two outcomes with counters, so the timing that chooses between them is still
// the base class's own.
class CountingHoldable : public CharacterInstanceRenderer_Holdable {
public:
    int clicks = 0;
    int holds = 0;
    void OnClicked() override { ++clicks; }
    void OnHeld() override { ++holds; }
};

class UnitViewTest : public ::testing::Test {
protected:
    UnitViewTest() { engine::ResetFaultCount(); }
    ~UnitViewTest() override { EXPECT_EQ(engine::FaultCount(), 0); }
    // Runs whole frames until the time is covered, so a length between frames is rounded up: 0.5 s
    // is 4 frames and 0.6 s is 5. The small margin keeps a rounding error from adding a frame.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += frame)
            world.Tick(frame);
    }

    engine::World world;
};

// Counts both outcomes for each press, so a hold that also clicks on release would be caught.
TEST_F(UnitViewTest, APressIsATapBeforeTheThresholdAndAHoldFromItNeverBoth)
{
    struct Case {
        const char* name;
        int frames;
        int clicks;
        int holds;
    };
    // One frame is 0.125 s and counts as a tap; two frames are 0.25 s and already a hold, before
    // the release. Eight frames are a full second and must still give one hold, not one for each
    // frame past the threshold.
    for (const Case c : {Case{"short tap", 1, 1, 0}, Case{"exact hold", 2, 0, 1}, Case{"long hold", 8, 0, 1}}) {
        SCOPED_TRACE(c.name);
        auto& view = world.CreateNode(c.name).Add<CountingHoldable>();
        world.Tick(frame);
        view.OnHoldStart();
        for (int i = 0; i < c.frames; ++i)
            world.Tick(frame);
        view.OnHoldEnd();
        EXPECT_EQ(view.clicks, c.clicks);
        EXPECT_EQ(view.holds, c.holds);
    }
    auto& stray = world.CreateNode("Stray").Add<CountingHoldable>();
    stray.OnHoldEnd();
    // The run after the cancel is 0.5 s, twice the time that made a hold above, so a hold timer
    // left running would have fired.
    stray.OnHoldStart();
    stray.CancelHold();
    Run(0.5f);
    stray.OnHoldEnd();
    EXPECT_EQ(stray.clicks + stray.holds, 0) << "a release without a press, or after a cancel, is nothing";
}

TEST_F(UnitViewTest, AWorldViewFallsBackToItsRootAndAimsMarkersAtItsColliderCentre)
{
    engine::Node& root = world.CreateNode("Enemy");
    root.SetPosition({2, 0, 5});
    // The centre is relative to the node: (0, 1.5, 0) on a root at (2, 0, 5) puts the target
    // marker at (2, 1.5, 5).
    root.Add<engine::render::BoxCollider>().center = {0, 1.5f, 0};
    auto& view = root.Add<CharacterInstanceWorld>();
    world.Tick(frame);
    EXPECT_EQ(view.hitFXPosition(), glm::vec3(2, 0, 5));
    EXPECT_EQ(view.attackFXPosition(), glm::vec3(2, 0, 5));
    EXPECT_EQ(&view.worldUIOffset(), &root);
    EXPECT_EQ(view.targetTransformPosition().Position(), glm::vec3(2, 1.5f, 5));
    EXPECT_EQ(view.CurrentMultipleAnimationIndex(), -1);
    // Nothing in this case adds a spawner, so finding one shows that the view put it on its own
    // node.
    EXPECT_NE(root.Get<DeathFXSpawner>(), nullptr) << "a model without its own death effects gets the generic burst";

    engine::Node& hit = root.AddChild("Hit");
    hit.SetLocalPosition({0, 2, 0});
    // Only the third transform is given. The hit position moves to that child, 2 above the root,
    // while the offset position stays at the root.
    view.Add_SupplementaryTransforms(nullptr, nullptr, &hit);
    EXPECT_EQ(view.hitFXPosition(), glm::vec3(2, 2, 5));
    EXPECT_EQ(view.offsetPosition(), glm::vec3(2, 0, 5));
}

TEST_F(UnitViewTest, ADashLandsExactlyOnItsEndAFrameAfterItsLastStepThenCallsBack)
{
    engine::Node& model = world.CreateNode("Model");
    // Set before the movement is added, because that is when home is taken; the return below must
    // end at x = 1.
    model.SetPosition({1, 0, 0});
    auto& dash = model.Add<MeleeMovement>();
    int arrived = 0;
    // Four units in 0.5 s is one unit for each of four frames: 2, 3, 4, 5. These values are exact,
    // so the path can be compared with ==. The sixth frame is there to show that the callback does
    // not run twice.
    dash.MoveTo({1, 0, 0}, {5, 0, 0}, 0.5f, [&arrived] { ++arrived; });
    std::vector<float> path;
    std::vector<int> calls;
    for (int i = 0; i < 6; ++i) {
        world.Tick(frame);
        path.push_back(model.Position().x);
        calls.push_back(arrived);
    }
    EXPECT_EQ(path, (std::vector<float>{2, 3, 4, 5, 5, 5})) << "0.5 s to get there";
    EXPECT_EQ(calls, (std::vector<int>{0, 0, 0, 0, 1, 1}))
        << "the callback runs once, on the frame after the last step";
    EXPECT_EQ(model.Position(), glm::vec3(5, 0, 0));

    // A fresh dash is replaced by a return home before it lands; home is where the model stood
    // when the movement was enabled.
    dash.MoveTo(model.Position(), {9, 0, 0}, 1, [&arrived] { ++arrived; });
    world.Tick(frame);
    // The dash to 9 has had one frame of its 1 s when this replaces it. Its callback must be
    // dropped with it, which is why the count stays at 1 from the first dash.
    dash.MoveToOrigin(0.2f);
    Run(0.5f);
    EXPECT_EQ(model.Position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(arrived, 1) << "a replaced dash never calls back";
    EXPECT_FALSE(dash.isAway());
}

TEST_F(UnitViewTest, AMeleeTravelCarriesTheAttackerAlongTheLineAndALaunchedStrikeLandsAtItsEnd)
{
    auto& travel = world.CreateNode("Travel").Add<MeleeTravelManager>();
    engine::Node& attackerRoot = world.CreateNode("Attacker");
    auto& attacker = attackerRoot.Add<CharacterInstanceWorld>();
    auto& linkage = attackerRoot.Add<ChaaracterInstanceEventLinkage>();
    linkage.Set_Renderer(&attacker);
    engine::Node& defenderRoot = world.CreateNode("Defender");
    defenderRoot.SetPosition({10, 0, 0});
    travel._attackerInstance = &attacker;
    travel._defenderInstance = &defenderRoot.Add<CharacterInstanceWorld>();
    // Takes the line from where both units stand now, so it comes after both are set: from x = 0
    // to x = 10, where a quarter of the way is 2.5.
    travel.UpdateLerpPositions();
    EXPECT_EQ(travel.LerpedPositionAt(0.25f), glm::vec3(2.5f, 0, 0));
    EXPECT_EQ(travel.LerpedPositionAt(2), glm::vec3(10, 0, 0)) << "clamped to the line";

    int arrived = 0;
    // Travels from the start of the line to its half in 0.3 s, so the attacker stops at x = 5.
    // Four frames are run, since 0.3 s is not a whole number of frames and is passed during the
    // third.
    travel.StartNewMeleeTravel(0, 0.5f, 0.3f, [&arrived] { ++arrived; });
    Run(0.5f);
    EXPECT_EQ(attackerRoot.Position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(arrived, 1);

    // A timed strike leaves its model, shows at the defender, and lands and ends the attack.
    engine::Node& strikeNode = attackerRoot.AddChild("Strike");
    strikeNode.SetActive(false);
    auto& strike = strikeNode.Add<CharacterChildEventLinkage_Timed>();
    strike._delayBeforeAttackConnect = 0.2f;
    strike._delayBeforeAttackFinish = 0.2f;
    // Two links are needed: this one lets the strike report its hit and its end to the attack, and
    // the next lets the attacker launch it.
    strike.SetParentEventLinkage(&linkage);
    attacker.Set_DamagingChildAnimator(&strike);
    // There has to be a pending attack before the launch, or the check that the strike ended it
    // would prove nothing.
    linkage.BeginAttack();
    linkage.Event_PlayChildAnimator();
    EXPECT_EQ(strikeNode.Parent(), nullptr);
    EXPECT_TRUE(strikeNode.ActiveSelf());
    EXPECT_EQ(strikeNode.Position(), glm::vec3(10, 0, 0));
    // The two delays of 0.2 s take at most two frames each, 0.5 s together, so the 0.625 s run
    // here covers the whole sequence.
    Run(0.6f);
    EXPECT_FALSE(linkage.isAttackPending()) << "the strike's sequence ended the attack";
    EXPECT_TRUE(strikeNode.ActiveSelf()) << "the timed strike stays shown until its next launch";

    // Once launched, the strike has no parent and is not destroyed as a child of the attacker. The
    // Ref turns false when its node is gone, which a plain reference could not tell.
    const engine::Ref<engine::Node> launched(&strikeNode);
    attackerRoot.Destroy();
    world.Tick(frame);
    world.Tick(frame);
    EXPECT_FALSE(launched) << "a launched strike goes with its model";
}

TEST_F(UnitViewTest, ADeathBurstShowsAtEachDeathPointAndNothingWithoutATemplate)
{
    engine::RegisterTemplate("UnitViewTestBurst", [](engine::Node&) {});
    engine::Node& model = world.CreateNode("Model");
    model.AddChild("DeathPoint");
    // Nested a level deeper and switched off, so a search of direct children or of active nodes
    // alone would miss it.
    engine::Node& hidden = model.AddChild("Arm").AddChild("DeathPoint");
    hidden.SetActive(false);
    auto& burst = model.Add<DeathFXSpawner>();
    burst._FX = "UnitViewTestBurst";
    world.Tick(frame);
    burst.SpawnDeathFX();
    burst.SpawnDeathFX();
    EXPECT_EQ(model.Find("DeathPoint")->ChildCount(), 2) << "each death adds a burst";
    EXPECT_EQ(hidden.ChildCount(), 2);

    engine::Node& bare = world.CreateNode("Bare");
    auto& none = bare.Add<DeathFXSpawner>();
    // The name is not registered, so no burst may be added, and the fixture would fail the case if
    // a fault were reported.
    none._fXPath = "UnitViewTestMissing";
    none.SpawnDeathFX();
    EXPECT_EQ(bare.ChildCount(), 0);
}

TEST_F(UnitViewTest, ThePredefinedEffectsManagerIsMadeOnFirstUseAndTakesItsEffectsBack)
{
    engine::RegisterTemplate("UnitViewTestRing", [](engine::Node& root) { root.Add<VFXObject>(); });
    engine::RegisterTemplate("VFXManager",
                             [](engine::Node& root) { root.Add<VFXManager>().predefinedVFXs = {"UnitViewTestRing"}; });
    // Existing() looks without creating, unlike Spawn() below, which has to build the manager from
    // its template.
    EXPECT_EQ(VFXManager::Existing(), nullptr);
    engine::Node& parent = world.CreateNode("Parent");
    // Sample1 picks the ring, the sole entry of the manager's list. The position is local to the
    // parent given.
    VFXObject* ring = VFXManager::Spawn(VFXManager::PredefinedVFX::Sample1, {0, 1, 0}, &parent);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(&VFXManager::Instance(), VFXManager::Existing()) << "one manager for the run";
    EXPECT_EQ(ring->Node().Parent(), &parent);
    EXPECT_EQ(ring->Node().LocalPosition(), glm::vec3(0, 1, 0));
    ring->Init(0.3f);
    Run(0.5f);
    // The pointer is still usable because the ring is switched off for reuse rather than
    // destroyed.
    EXPECT_FALSE(ring->Node().ActiveSelf()) << "back in the pool after its life";

    VFXManager::Instance().predefinedVFXs.clear();
    EXPECT_EQ(VFXManager::Spawn(VFXManager::PredefinedVFX::Sample1), nullptr) << "an unlisted effect is refused";
}

} // namespace
