/*
 * Tests the parts fitted onto a unit or shown beside it: the pie counter, weapons in a rig's hand,
 * the boss panel, orbs in flight and the grey tint. The pie, orb and tint cases need just a bare
 * world, while the weapon and boss cases start a real battle and use its enemies and definitions.
 * Models, slices and weapons are registered as templates first, because the code under test asks
 * for them by name. Much of the checking comes in pairs: state that must change at once, then
 * values that settle after the clock has run for the length of an animation.
 */
#include "../../battle/battle_fixture.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_view/fx/particle_world_instance_arc.h"
#include "game/battle_view/hud/boss_hp_countdown_manager.h"
#include "game/battle_view/hud/pie_piece_spawner.h"
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"
#include "game/battle_view/units/character_child_event_linkage.h"
#include "game/battle_view/units/character_instance_grayscale_settings.h"
#include "game/battle_view/units/character_instance_weapons.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/weapon_prefab_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/master_id_manager.h"

#include <deque>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Steps in sixtieths until the world's clock has covered the time. The tiny margin stops rounding
// from costing an extra frame, so asking for 1.0 / 60 gives a single tick.
void RunFor(engine::World& world, double seconds)
{
    const double until = world.Clock().Time() + seconds - 1e-9;
    while (world.Clock().Time() < until)
        world.Tick(1.0f / 60);
}

// --- Pie counter ---

class PieCounterTest : public ::testing::Test {
protected:
    // Gives the pie slices that animate in 0.2 s, so a run of 0.3 s settles them and one of 0.1 s
    // catches them halfway.
    void SetUp() override
    {
        engine::RegisterTemplate("TestSlice", [](engine::Node& root) {
            root.Add<PiePiece>()._img = &root.Add<engine::ui::Image>();
            root.Get<PiePiece>()->_lerpData.duration = 0.2f;
        });
        engine::Node& node = world.CreateNode("Pie");
        pie = &node.Add<PiePieceSpawner>();
        // There is no unit here for the counter to follow, so following is switched off.
        pie->isFollowingWorldTransform = false;
        pie->_piePiecePrefab = "TestSlice";
        pie->_shownPiecesLabel = &world.CreateNode("Count").Add<engine::ui::Text>();
    }

    // Reads each slice's state and not its fill. The state changes as soon as the count does,
    // while the fill is still moving, so this can be checked without running the clock.
    std::vector<int> Lit() const
    {
        std::vector<int> lit;
        for (std::size_t i = 0; i < pie->piePieceInstances().size(); ++i)
            if (pie->piePieceInstances()[i]->State() == PiePiece::PiePieceState::Shown)
                lit.push_back(static_cast<int>(i));
        return lit;
    }

    engine::World world;
    // Owned by its node in the world; this is just a way to reach it.
    PiePieceSpawner* pie = nullptr;
};

// Takes one pie of six slices through a first fill, a step down, counts out of range and a
// rebuild.
TEST_F(PieCounterTest, LitSlicesCountRoundFromTheBottomAndAChangeRestartsFromTheCurrentFill)
{
    pie->Initialize(6, 4, engine::Color::White());
    ASSERT_EQ(pie->piePieceInstances().size(), 6u);
    // The nodes are named after their index, which ties a slice in the scene to its place in the
    // list.
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(pie->piePieceInstances()[k]->Node().Name(), std::to_string(k));
    EXPECT_EQ(Lit(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pie->_shownPiecesLabel->GetText(), "4");
    RunFor(world, 0.3);
    // A full slice fills its share of the circle, 1/6 in a pie of six, and an unlit one fills
    // nothing.
    EXPECT_FLOAT_EQ(pie->piePieceInstances()[3]->actualFillValue(), 1.0f / 6);
    EXPECT_FLOAT_EQ(pie->piePieceInstances()[4]->actualFillValue(), 0);

    // Down to 3: slice 0 goes out; the others dip and refill from where they are.
    pie->DecrementPieces();
    // Four lit slices were 0 to 3; three are 1 to 3, so the slice that goes out is the first and
    // not the last.
    EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 3}));
    RunFor(world, 0.1);
    // Halfway through the 0.2 s change, slice 0 must lie strictly between full and empty. A jump
    // straight to either end fails one of these two checks.
    EXPECT_GT(pie->piePieceInstances()[0]->localFillModifier(), 0);
    EXPECT_LT(pie->piePieceInstances()[0]->localFillModifier(), 1);
    RunFor(world, 0.2);
    EXPECT_FLOAT_EQ(pie->piePieceInstances()[0]->localFillModifier(), 0);
    EXPECT_FLOAT_EQ(pie->piePieceInstances()[1]->localFillModifier(), 1);

    // The other count starts one slice further round; counts stay within the slices.
    pie->ShowCurrentPieces();
    // A count outside the pie is clamped: 9 lights the six slices there are, and -2 lights none
    // and shows "0" on the label.
    pie->SetTotalPieces(9);
    EXPECT_EQ(Lit().size(), 6u);
    pie->SetTotalPieces(-2);
    EXPECT_TRUE(Lit().empty());
    EXPECT_EQ(pie->_shownPiecesLabel->GetText(), "0");
    pie->Initialize(3, 2, engine::Color::White());
    EXPECT_EQ(pie->piePieceInstances().size(), 3u) << "a new pie replaces the old slices";
}

// --- Weapons and the boss panel, on a started battle ---

class UnitRigTest : public battle_test::BattleFixture {
protected:
    // The base set-up comes first and the battle starts last, once the weapon's template and its
    // name as a weapon model are both registered. A name without that second registration is
    // treated as no weapon, which the "Nothing" case relies on.
    void SetUp() override
    {
        BattleFixture::SetUp();
        engine::RegisterTemplate("TestWeaponModel", [](engine::Node& root) {
            auto& weapon = root.Add<WeaponPrefabData>();
            weapon._defaultOffset = {0.1f, 0.2f, 0};
        });
        WeaponObject::RegisterWeaponModel("TestWeaponModel");
        StartBattle("OneWave");
    }

    /// An enemy model whose rig has a right-hand weapon joint two levels down.
    CharacterInstanceWeapons& Model(bool withHand)
    {
        // The view, the bones and the joint are in place before the weapons component is added, so
        // they are there whenever it looks for them. Without a hand, the arm is still built and
        // only the joint is left out.
        engine::Node& model = world.CreateNode("Model");
        model.Add<CharacterInstanceWorld>();
        model.Add<CharacterInstanceWorldBones>();
        engine::Node& arm = model.AddChild("arm_front");
        if (withHand)
            arm.AddChild(CharacterInstanceWorldBones::WEAPON_BONE_RIGTHAND);
        return model.Add<CharacterInstanceWeapons>();
    }

    WeaponObject& Weapon(const std::string& id, const std::string& model)
    {
        auto& weapon = weapons.emplace_back();
        weapon.equipable.displayStats.displayName = id;
        weapon.equipable.displayStats.worldAsset = model;
        return weapon;
    }

    // A deque keeps references to its elements valid when more are added at the end. The
    // definition references point at these weapons, and a vector that grew would leave them
    // dangling.
    std::deque<WeaponObject> weapons;
};

// Starts with the path that works, a unit's default weapon, then takes away one needed piece at a
// time.
TEST_F(UnitRigTest, AWeaponGoesToTheRightHandFromItsIdOrTheUnitsDefaultAndAnyMissingPieceLeavesTheHandEmpty)
{
    CharacterObject looks;
    WeaponObject& fallback = Weapon("Test_Fallback", "TestWeaponModel");
    looks.character.displayStats.defaultWeaponObject = engine::assets::DefinitionRef<WeaponObject>::To(&fallback);

    // No such id: the default weapon, placed at its offset in the hand, wired to the model.
    CharacterInstanceWeapons& armed = Model(true);
    armed.TrySpawn_Weapon("", looks);
    ASSERT_NE(armed.weaponInstance(), nullptr);
    EXPECT_EQ(armed.weaponInstance()->Parent(), armed.weaponEquipBone());
    EXPECT_EQ(armed.weaponInstance()->LocalPosition(), glm::vec3(0.1f, 0.2f, 0));
    // The weapon must know which model carries it, and this link is made by the spawn, not by the
    // template.
    EXPECT_EQ(armed.weaponInstance()->Get<WeaponPrefabData>()->parentWorldInstance.Get(), armed.worldInstance());
    // Asking again replaces the weapon rather than adding a second.
    armed.TrySpawn_Weapon("", looks);
    // A frame is run before counting, so that the replaced weapon has been removed from the joint
    // and is not counted with the new one.
    RunFor(world, 1.0 / 60);
    EXPECT_EQ(armed.weaponEquipBone()->Children().size(), 1u);
    armed.TryDespawnWeapon();
    EXPECT_EQ(armed.weaponInstance(), nullptr);

    struct Case {
        const char* name;
        bool hand;
        const char* defaultModel; // none: no default weapon
    };
    // The last case has a valid weapon model, so the missing joint alone leaves the hand empty.
    // The others have the joint and fail on the weapon.
    for (const Case& c : {Case{"no default weapon", true, nullptr}, Case{"a model that is no weapon", true, "Nothing"},
                          Case{"an unnamed model", true, ""}, Case{"no hand in the rig", false, "TestWeaponModel"}}) {
        CharacterObject bare;
        // A null pointer gives a reference with no target, which is how "no default weapon" is
        // expressed.
        bare.character.displayStats.defaultWeaponObject =
            engine::assets::DefinitionRef<WeaponObject>::To(c.defaultModel ? &Weapon(c.name, c.defaultModel) : nullptr);
        // This local hides the fixture's store of the same name for the rest of the loop body; the
        // Weapon() call above still adds to that store.
        CharacterInstanceWeapons& weapons = Model(c.hand);
        weapons.TrySpawn_Weapon("Missing_Weapon", bare);
        EXPECT_EQ(weapons.weaponInstance(), nullptr) << c.name;
        // The id asked for is remembered even when nothing could be spawned for it.
        EXPECT_EQ(weapons.lastIDPassed(), "Missing_Weapon");
    }
}

// A weapon with a linkage of its own acts as a launched strike and not as something held, so
// spawning it must detach, hide and wire it.
TEST_F(UnitRigTest, AWeaponWithAChildLinkageLeavesTheHandHiddenUntilLaunchedAndGoesWithItsModel)
{
    engine::RegisterTemplate("TestBoltModel", [](engine::Node& root) {
        root.Add<WeaponPrefabData>();
        // This component is what sets the bolt apart from the plain weapon of the fixture, which
        // stays in the hand.
        root.Add<CharacterChildEventLinkage_Timed>();
    });
    WeaponObject::RegisterWeaponModel("TestBoltModel");
    CharacterObject caster;
    caster.character.displayStats.defaultWeaponObject =
        engine::assets::DefinitionRef<WeaponObject>::To(&Weapon("Test_Bolt", "TestBoltModel"));
    CharacterInstanceWeapons& weapons = Model(true);
    // Added before the spawn, since the spawn is what connects the bolt to the model's clips.
    auto& clips = weapons.Node().AddChild("Clips").Add<ChaaracterInstanceEventLinkage>();
    weapons.TrySpawn_Weapon("", caster);

    engine::Node* bolt = weapons.weaponInstance();
    ASSERT_NE(bolt, nullptr);
    auto* linkage = bolt->Get<CharacterChildEventLinkage>();
    EXPECT_EQ(bolt->Parent(), nullptr) << "it leaves the hand";
    EXPECT_FALSE(bolt->ActiveSelf()) << "hidden until the clip launches it";
    EXPECT_EQ(linkage->_parentEventLinkage.Get(), &clips) << "its blow and its end reach the model's clips";
    // The case never registers the bolt with the view, so a successful launch shows that the spawn
    // did.
    weapons.worldInstance()->Play_DamagingChildAnimator();
    EXPECT_TRUE(bolt->ActiveSelf());

    // The bolt has no parent, so destroying the model does not take it along as a child; it has to
    // be removed separately. The Ref shows when that has happened.
    const engine::Ref<engine::Node> launched(bolt);
    weapons.Node().Destroy();
    RunFor(world, 1.0 / 60);
    EXPECT_FALSE(launched) << "a launched weapon goes with its model";
}

TEST_F(UnitRigTest, TheBossPanelShowsOnlyALivingBossAndItsDialFollowsTheCountdown)
{
    // These slices carry no image, because the case reads how many there are and not how they are
    // drawn.
    engine::RegisterTemplate("TestSlice", [](engine::Node& root) { root.Add<PiePiece>(); });
    engine::Node& node = world.CreateNode("BossPanel");
    auto& panel = node.Add<BossHpCountdownManager>();
    panel.bossName = &node.AddChild("Name").Add<engine::ui::Text>();
    auto& dial = node.AddChild("Dial").Add<PiePieceSpawner>();
    dial.isFollowingWorldTransform = false;
    dial._piePiecePrefab = "TestSlice";
    panel.countdownPie = &dial;
    // Adding the component is enough to make it the panel that Instance() returns.
    ASSERT_EQ(BossHpCountdownManager::Instance(), &panel);

    panel.Show(true);
    EXPECT_FALSE(node.ActiveSelf()) << "no boss yet";
    // The countdown is read through the enemy type, so the cast has to succeed before the panel
    // gets its boss.
    auto* boss = dynamic_cast<EnemyCharacterInstance*>(Enemies().front());
    ASSERT_NE(boss, nullptr);
    // Giving the panel a boss shows it without another call to Show().
    panel.Initialize(*boss);
    EXPECT_TRUE(node.ActiveSelf());
    RunFor(world, frame);
    // The dial has a slice for each turn of the full countdown, with as many lit as there are
    // turns left.
    EXPECT_EQ(static_cast<int>(dial.piePieceInstances().size()), boss->_turnsUntilAction_Max());
    EXPECT_EQ(dial.shownPieces(), boss->turnsUntilAction_Current());

    panel.Show(false);
    EXPECT_FALSE(node.ActiveSelf());
    // Showing works again while the boss lives, so the refusal after the kill comes from its death
    // and not from the earlier hide.
    panel.Show(true);
    Kill({boss});
    panel.Show(true);
    EXPECT_FALSE(node.ActiveSelf()) << "a dead boss's panel stays hidden";
}

// --- Arc and line orbs ---

TEST(OrbFlightTest, ArcAndLineOrbsLandOnceAtTheirEnd)
{
    engine::World world;
    // Both kinds are driven through their base type, so the same steps and checks apply to each.
    struct Orb {
        const char* name;
        ParticleWorldInstance* flight;
    };
    engine::Node& arcNode = world.CreateNode("Arc");
    auto& arc = arcNode.Add<ParticleWorldInstance_Arc>();
    arc._animTimeData.duration = 0.3f;
    engine::Node& lineNode = world.CreateNode("Line");
    auto& line = lineNode.Add<ParticleWorldInstance_LineRenderer>();
    line._lineRenderer = &lineNode.AddChild("Streak").Add<engine::render::LineRenderer>();
    line._maxPoints = 8;
    line._animTimeData.duration = 0.3f;
    line._delay_UntilDespawn = 0.1f;
    for (const Orb& orb : {Orb{"arc", &arc}, Orb{"line", &line}}) {
        int landed = 0;
        // Added before Play(), so no landing can be missed.
        orb.flight->OnFinishedMoving.Add(&orb.flight->Node(), [&landed] { ++landed; });
        orb.flight->Initialize({-2, -3, 0}, {2, 3, 0});
        orb.flight->Play();
        // 0.2 s is short of the 0.3 s flight, so nothing may have landed. The further 0.5 s covers
        // the landing and the line's 0.1 s delay after it, with time left for a wrong second
        // landing to show.
        RunFor(world, 0.2);
        EXPECT_EQ(landed, 0) << orb.name;
        RunFor(world, 0.5);
        EXPECT_EQ(landed, 1) << orb.name << " lands once";
        EXPECT_LT(glm::distance(orb.flight->Node().Position(), glm::vec3(2, 3, 0)), 1e-3f) << orb.name;
    }
    // The streak keeps its eight points after landing; it disappears by its width going to 0.
    EXPECT_EQ(line._lineRenderer->points.size(), 8u);
    EXPECT_FLOAT_EQ(line._lineRenderer->startWidth, 0) << "the streak has shrunk away";
}

// A streak to a hero at the side of a narrow screen bows toward the middle, never out past its own ends,
// whatever its sway; the middle of the view is x = 0.
TEST(OrbFlightTest, LineOrbsBowGentlyTowardTheMiddleOfTheView)
{
    struct Flight {
        glm::vec3 start, end;
    };
    const Flight flights[] = {
        {{-1, -5, 0}, {-3, 2, 0}}, // board to the leftmost hero
        {{1, -5, 0}, {3, 2, 0}},   // and to the rightmost
        {{-3, -2, 0}, {-3, 2, 0}}, // straight up the left edge
        {{2, -6, 0}, {-3, 2, 0}},  // across the board
    };
    engine::World world;
    engine::Node& node = world.CreateNode("Line");
    auto& line = node.Add<ParticleWorldInstance_LineRenderer>();
    line._lineRenderer = &node.AddChild("Streak").Add<engine::render::LineRenderer>();
    line._maxPoints = 20;
    line._animTimeData.duration = 0.3f;
    for (const float sway : {-1.5f, 0.0f, 1.5f}) {
        // With both ends of the range equal, the random sway has one possible value, so the
        // extremes are tested exactly and not by chance.
        line._offsetVariance_X = {sway, sway};
        for (const Flight& f : flights) {
            line.Initialize(f.start, f.end);
            line.Play();
            // Early in the 0.3 s flight, so the points are checked while the orb is on its way.
            RunFor(world, 0.05);
            // For the flight from x = -1 to x = -3 this is 3, so no point may lie beyond 3 on
            // either side of the middle.
            const float outermost = std::max(std::abs(f.start.x), std::abs(f.end.x));
            const glm::vec3 chord = f.end - f.start;
            for (const glm::vec3& p : line._lineRenderer->points) {
                EXPECT_LE(std::abs(p.x), outermost + 1e-3f) << "sway " << sway << " from x " << f.start.x;
                const glm::vec3 along = p - f.start;
                // The 2D cross product divided by the chord's length is the point's distance from
                // the straight line. For the first flight the chord is (-2, 7), about 7.28 long,
                // so a point may stray up to about 1.82.
                const float offChord = std::abs(along.x * chord.y - along.y * chord.x) / glm::length(chord);
                EXPECT_LE(offChord, 0.25f * glm::length(chord)) << "a gentle bow";
            }
            // Lets the flight end before the same line is initialised for the next one.
            RunFor(world, 0.5);
        }
    }
}

} // namespace

namespace {

// Setting the amount changes a field and nothing else; the component compares it with the amount
// last applied on the next tick and writes to the materials only if they differ.
TEST(GrayscaleSettingsTest, ANewAmountShowsOnTheNextFrameOnEveryGraphicAndTheSameAmountChangesNothing)
{
    engine::World world;
    engine::Node& portrait = world.CreateNode("Portrait");
    auto& picture = portrait.AddChild("Picture").Add<engine::ui::Image>();
    auto& label = portrait.AddChild("Label").Add<engine::ui::Text>();
    auto& grey = portrait.Add<CharacterInstanceRendererUI_GrayscaleSettings>();
    // The empty entry must be skipped, and the graphics around it must still get the amount.
    grey.targetImages = {&picture, nullptr};
    grey.targetTexts = {&label};
    grey.brigthnessEffect = 0.5f;

    grey.effectAmount = 1;
    EXPECT_FLOAT_EQ(picture.MaterialFloat("_EffectAmount"), 0) << "not before the next frame";
    RunFor(world, 1.0 / 60);
    // The list type is spelled out because the two pointers have different types, from which no
    // common one can be deduced.
    for (const engine::ui::Graphic* graphic : std::initializer_list<const engine::ui::Graphic*>{&picture, &label}) {
        EXPECT_FLOAT_EQ(graphic->MaterialFloat("_EffectAmount"), 1);
        // At amount 1 the brightness is brigthnessEffect, 0.5. The fallback of 1 makes a property
        // that was never written fail.
        EXPECT_FLOAT_EQ(graphic->MaterialFloat("_BrightnessAmount", 1), 0.5f);
    }
    EXPECT_FLOAT_EQ(grey.currentEffectAmount(), 1);

    // An amount already applied is not applied again, even over a value set by hand.
    picture.SetMaterialFloat("_EffectAmount", 0.3f);
    RunFor(world, 1.0 / 60);
    EXPECT_FLOAT_EQ(picture.MaterialFloat("_EffectAmount"), 0.3f);
    // Applies at once, with no tick in between. At amount 0 the brightness is back to 1, whatever
    // brigthnessEffect holds.
    grey.ForceUpdateEffectAmount(0);
    EXPECT_FLOAT_EQ(picture.MaterialFloat("_EffectAmount"), 0);
    EXPECT_FLOAT_EQ(label.MaterialFloat("_BrightnessAmount", 0), 1);
}

} // namespace
