/*
 * Checks the battle's visual effects by ticking a world by hand and reading positions, particle
 * counts, pool counts and callbacks at chosen moments. The orb tests run inside a started battle,
 * where the particle manager spawns orbs from a pool, sends them to hero portraits and takes them
 * back. The other tests put a single component on a bare node, wire its references themselves and
 * start it. Many of them rely on simple arithmetic between an effect's duration and the number of
 * ticks, so changing one means recalculating the other.
 */
#include "../../battle/battle_fixture.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_view/fx/attack_fx_instance.h"
#include "game/battle_view/fx/character_instance_fx_pref.h"
#include "game/battle_view/fx/character_instance_skill_state.h"
#include "game/battle_view/fx/character_multiple_animation.h"
#include "game/battle_view/fx/color_changer.h"
#include "game/battle_view/fx/damage_fx_instance.h"
#include "game/battle_view/fx/lerped_shaker.h"
#include "game/battle_view/fx/line_renderer_data.h"
#include "game/battle_view/fx/overlay_handler.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/fx/party_attack_illustrator.h"
#include "game/core/popups/canvas_group_overlay.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <set>

namespace {

using battle_test::Element;

/// A started battle (a red and a blue hero) with the particle manager, its pool and two orb
/// templates: a flying instance and a plain one that the manager moves itself.
class ParticleWorldTest : public battle_test::BattleFixture {
protected:
    // The order matters: the templates have to be registered before anything is spawned by their
    // names, and the heroes exist only once the battle has started.
    void SetUp() override
    {
        BattleFixture::SetUp();
        engine::RegisterTemplate("TestOrb", [](engine::Node& root) {
            auto& system = root.Add<engine::render::ParticleSystem>();
            root.Add<ColorChanger>().particles = {&system};
            auto& flight = root.Add<ParticleWorldInstance>();
            flight._particleSystem = &system;
        });
        engine::RegisterTemplate("TestPlainOrb", [](engine::Node& root) { root.Add<ColorChanger>(); });
        engine::RegisterTemplate("TestBurst", [](engine::Node& root) {
            auto& system = root.Add<engine::render::ParticleSystem>();
            // It emits for 0.2 s and its particles live 0.3 s, so the burst is over after about
            // half a second, well inside the one second its test waits.
            system.loop = false;
            system.duration = 0.2f;
            system.startLifetime = 0.3f;
        });
        StartBattle("OneWave");
        engine::Node& node = world.CreateNode("Particles");
        pool = &node.Add<engine::Pool>("ParticleWorldTestPool");
        particles = &node.Add<ParticleWorldManager>();
        particles->spawnPool = pool;
        particles->sfxOrbPrefab = "TestOrb";
        particles->OnFinishedMoving.Add(&node, [this] { ++landed; });
        for (CharacterInstance* hero : Heroes()) {
            engine::Node& portrait = world.CreateNode("Portrait");
            // The red portrait stands at x = -3 and the other at x = 3, so the place where an orb
            // ends tells which hero it flew to.
            portrait.SetPosition({hero->element() == Element::Red ? -3.0f : 3.0f, -5, 0});
            particles->SetHeroTarget(*hero, portrait);
        }
    }

    // Both components belong to the Particles node and live as long as the world; the pointers are
    // null until SetUp has run.
    engine::Pool* pool = nullptr;
    ParticleWorldManager* particles = nullptr;
    int landed = 0;
};

} // namespace

TEST_F(ParticleWorldTest, AnOrbFliesToEachLivingHeroOfTheElementAndGoesBackToThePool)
{
    // Both kinds of orb have to keep the same timetable, whether the instance flies itself or the
    // manager moves it.
    for (const char* orbTemplate : {"TestOrb", "TestPlainOrb"}) {
        SCOPED_TRACE(orbTemplate);
        particles->sfxOrbPrefab = orbTemplate;
        // The first template's orb has already been counted, so the second round starts from zero
        // again.
        landed = 0;
        particles->SendOrbs(Element::Green, {0, 4, 0});
        EXPECT_EQ(pool->Count(), 0) << "no green hero";

        particles->SendOrbs(Element::Red, {0, 4, 0});
        ASSERT_EQ(pool->Count(), 1);
        engine::Ref<engine::Node> orb = pool->Spawned().front();
        // The runs add up to 0.25 s, 0.65 s and 0.85 s: the orb is still at its tile at the first,
        // on the hero but not reported at the second, and reported and returned at the third.
        Run(0.25f);
        EXPECT_EQ(orb->Position(), glm::vec3(0, 4, 0)) << "waits at its tile";
        Run(0.4f);
        EXPECT_NEAR(orb->Position().x, -3, 1e-4) << "reaches the red hero";
        EXPECT_EQ(landed, 0) << "rests on the hero first";
        Run(0.2f);
        EXPECT_EQ(landed, 1);
        EXPECT_EQ(pool->Count(), 0);
    }
}

TEST_F(ParticleWorldTest, AReusedOrbReturnsToThePoolOnceAFlight)
{
    // Three flights in a row reuse the one pooled orb; each lands and is taken back once.
    for (int flight = 1; flight <= 3; ++flight) {
        particles->SendOrbs(Element::Blue, {0, 0, 0});
        Run(1);
        EXPECT_EQ(landed, flight);
        EXPECT_EQ(pool->Count(), 0);
        // An orb handed back twice would show up here as two free ones, and so would a flight that
        // did not reuse the pooled orb.
        EXPECT_EQ(pool->FreeCount("TestOrb"), 1);
    }
    // Two orbs in the air at once: the second spawn takes a new one, and both land.
    particles->SendOrbs(Element::Blue, {0, 0, 0});
    particles->SendOrbs(Element::Blue, {1, 0, 0});
    EXPECT_EQ(pool->Count(), 2);
    Run(1);
    // Three single flights and this pair make five landings.
    EXPECT_EQ(landed, 5);
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(ParticleWorldTest, OneShotEffectsFinishAndPlaceByCamera)
{
    int finished = 0;
    EXPECT_EQ(particles->SpawnParticle("", {1, 1, 1}, ParticleWorldManager::CameraType::Particle,
                                       [&finished] { ++finished; }),
              nullptr);
    EXPECT_EQ(finished, 1) << "no template: the callback runs at once";

    engine::Node* burst = particles->SpawnParticle("TestBurst", {1, 2, 3}, ParticleWorldManager::CameraType::Particle,
                                                   [&finished] { ++finished; });
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Position(), glm::vec3(1, 2, 3));
    Run(1);
    // The count goes from one to two, so the callback ran once for this burst, and the empty pool
    // shows that the node was taken back without a call from the test.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(pool->Count(), 0);

    // A camera type outside the handled ones gives the origin, not the position passed in.
    EXPECT_EQ(particles->GetWorldPositionFromCameraType({1, 2, 3}, static_cast<ParticleWorldManager::CameraType>(9)),
              glm::vec3(0));
}

TEST(ColorChangerTest, ElementTints)
{
    using E = CharacterElement::ElementType;
    EXPECT_EQ(ColorChanger::ElementColor(E::Red), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(ColorChanger::ElementColor(E::Orange), (engine::Color{0.2f, 0.3f, 0.4f, 1}));
    // There is no tint for Rainbow, so a caller has to deal with an empty result.
    EXPECT_EQ(ColorChanger::ElementColor(E::Rainbow), std::nullopt);

    engine::World world;
    engine::Node& node = world.CreateNode("FX");
    auto& system = node.Add<engine::render::ParticleSystem>();
    auto& tint = node.Add<ColorChanger>();
    tint.particles = {&system};
    // This grey differs from the tints checked here, so any write to the start colour would be
    // noticed.
    system.startColor = engine::Color{0.5f, 0.5f, 0.5f, 1};
    tint.SetColor(E::Generic);
    EXPECT_EQ(system.startColor, (engine::Color{0.5f, 0.5f, 0.5f, 1})) << "Generic keeps the effect's colour";
    tint.SetColor(E::Purple);
    EXPECT_EQ(system.startColor, (engine::Color{1, 0, 1, 1}));
}

TEST(CharacterMultipleAnimationTest, EveryVariantPlaysOncePerCycleAndNoVariantsGiveThePlainAttack)
{
    engine::World world;
    auto& variants = world.CreateNode("Model").Add<CharacterMultipleAnimation>();
    // Zero stands for the plain attack, which is why the variants below are numbered from 1.
    EXPECT_EQ(variants.GetRandomAnimation(), 0) << "a model without variants";
    variants.m_BlendAnimationCount = 3;
    // Independent random picks would show all three variants in only 6 of 27 cycles, and in four
    // cycles running about once in 400 tries. Passing therefore needs picks that do not repeat
    // until the cycle is complete.
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 3; ++i) {
            const int picked = variants.GetRandomAnimation();
            // The index has to report the pick just made, not the one before it.
            EXPECT_EQ(variants.CurrentPlayingIndex(), picked);
            seen.insert(picked);
        }
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    }
}

TEST(DamageFXInstanceTest, PlayingAgainRestartsTheEffect)
{
    engine::World world;
    engine::Node& node = world.CreateNode("Hit");
    auto& system = node.Add<engine::render::ParticleSystem>();
    // Nothing may emit except the burst started by PlayInstance: no start on awake, no loop and no
    // steady rate.
    system.playOnAwake = false;
    system.loop = false;
    system.rateOverTime = 0;
    system.bursts = {{0, 5, 1, 0.01f}};
    // With a life of 2 s the first five particles would still be there at the second count, 0.2 s
    // in. Without the clearing the count would be ten.
    system.startLifetime = 2;
    auto& hit = node.Add<DamageFXInstance>();
    hit.PlayInstance();
    world.Tick(0.1f);
    EXPECT_EQ(system.ParticleCount(), 5);
    hit.PlayInstance();
    world.Tick(0.1f);
    EXPECT_EQ(system.ParticleCount(), 5) << "the old particles are cleared, the burst fires again";
}

TEST(AttackFXInstanceTest, BeamEndsAndProjectileTravel)
{
    engine::World world;
    engine::Node& node = world.CreateNode("Attack");
    auto& attack = node.Add<AttackFXInstance_Projectile>();
    engine::Node& projectile = node.AddChild("Projectile");
    attack._projectileInstance = &projectile;
    attack._attackAnimData.duration = 0.5f;
    int finished = 0;
    attack.onAttackFinished = [&finished](CharacterInstance*) { ++finished; };

    // No attack has been played yet, so there is no travel to cut short and the callback must stay
    // silent.
    attack.ForceResolveAttack();
    EXPECT_EQ(finished, 0) << "nothing to resolve before a travel";

    attack.PlayAttack({0, 0, 0}, {4, 0, 0});
    // The leading end covers the whole way in the first half of the time: at 0.25 it is half way,
    // at 2 of 4, and from 0.5 on it is held at the target.
    EXPECT_EQ(attack.lerpedEndPos(0.25f), glm::vec3(2, 0, 0));
    EXPECT_EQ(attack.lerpedEndPos(0.6f), glm::vec3(4, 0, 0));
    // The trailing end waits during the first half and follows in the second, so at 0.75 it is at
    // 2.
    EXPECT_EQ(attack.lerpedStartPos(0.5f), glm::vec3(0, 0, 0));
    EXPECT_EQ(attack.lerpedStartPos(0.75f), glm::vec3(2, 0, 0));

    // Fifteen ticks are 0.25 s, half of the duration. The shot moves about 0.13 a tick, so the
    // tolerance of 0.2 allows for one tick more or less.
    for (int i = 0; i < 15; ++i)
        world.Tick(1.0f / 60);
    EXPECT_TRUE(projectile.ActiveSelf());
    EXPECT_NEAR(projectile.Position().x, 2, 0.2f) << "half way at half time";
    // Turns the model's own x axis into world space; it reads the rotation anew at each call, so
    // it serves the second shot as well.
    const auto nose = [&projectile] { return projectile.Rotation() * glm::vec3(1, 0, 0); };
    EXPECT_NEAR(nose().x, 1, 1e-4f) << "the shot flies nose first";
    // This makes 35 ticks, about 0.58 s, which is past the end. The callback must have run once
    // and not again in the ticks after landing.
    for (int i = 0; i < 20; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(projectile.ActiveSelf());
    EXPECT_EQ(projectile.Position(), glm::vec3(4, 0, 0));

    // Resolved early: it lands at once, and only once.
    attack.PlayAttack({0, 0, 0}, {0, 4, 0});
    EXPECT_NEAR(nose().y, 1, 1e-4f) << "turned to the new target before it leaves";
    world.Tick(1.0f / 60);
    attack.ForceResolveAttack();
    attack.ForceResolveAttack();
    // One from the full flight and one from the shot resolved early; the repeated call adds
    // nothing.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(projectile.Position(), glm::vec3(0, 4, 0));
}

namespace {
// Keeps only the key times, since the tests below check where keys sit and not their values.
std::vector<float> Times(const engine::render::Curve& curve)
{
    std::vector<float> times;
    for (const auto& key : curve.keys)
        times.push_back(key.time);
    return times;
}
void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected, const char* what)
{
    // The loop indexes both vectors, so a different size has to stop it. This leaves only the
    // helper; the calling test goes on with its next check.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " key " << i;
}
} // namespace

TEST(LineRendererDataTest, TipKeysStayWithinTheBounds)
{
    CustomLineWidthData width;
    // The tip sits at 0.5 with a key one radius to either side, between the fixed keys at 0 and 1.
    ExpectTimes(Times(width.GetWidthCurve(0.5f)), {0, 0.4f, 0.5f, 0.6f, 1}, "width, radius 0.1");
    EXPECT_FLOAT_EQ(width.GetWidthCurve(0.5f).Evaluate(0.5f), 1);
    width._lineWidth_tipRadius = 0.5f;
    // A radius of 0.5 would put the side keys right on 0 and 1; they are held at 0.1 and 0.9
    // instead, so they never meet the end keys.
    ExpectTimes(Times(width.GetWidthCurve(0.5f)), {0, 0.1f, 0.5f, 0.9f, 1}, "width, radius 0.5");

    CustomColorGradientData colors;
    const auto mid = colors.GetColorGradient(0.5f);
    ExpectTimes(Times(mid.alpha), {0, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 1}, "alpha at 0.5");
    std::vector<float> colorTimes;
    for (const auto& key : mid.color.keys)
        colorTimes.push_back(key.time);
    // The colour keys match the alpha keys except for the third, which sits at 0.39 and not 0.4.
    ExpectTimes(colorTimes, {0, 0.3f, 0.39f, 0.5f, 0.6f, 0.7f, 1}, "colour at 0.5");
    // Around a tip at 0 the five inner keys would fall at -0.2, -0.1, 0, 0.1 and 0.2. Those below
    // 0.1 are raised to it, so four share that time and the order still holds.
    ExpectTimes(Times(colors.GetColorGradient(0).alpha), {0, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 1}, "alpha at 0");
}

TEST(LerpedShakerTest, AShakeEndsAtRest)
{
    engine::World world;
    engine::Node& rig = world.CreateNode("Rig");
    auto& shaker = rig.Add<LerpedShaker>();
    shaker._lerpRoutineData.duration = 0.3f;
    shaker._shakeIntensity = 1;
    // Adding the component is enough to make it the shared instance.
    EXPECT_EQ(LerpedShaker::Instance(), &shaker);
    shaker.PlayShake();
    world.Tick(1.0f / 60);
    // The offset must be visible on the first tick but no longer than the intensity of 1.
    EXPECT_NE(rig.LocalPosition(), glm::vec3(0));
    EXPECT_LE(glm::length(rig.LocalPosition()), 1.0f);
    // With the first tick this makes 26, about 0.43 s against a duration of 0.3 s. The rig then
    // has to be back at exactly zero, or each shake would leave it a little displaced.
    for (int i = 0; i < 25; ++i)
        world.Tick(1.0f / 60);
    EXPECT_FALSE(shaker.IsShaking());
    EXPECT_EQ(rig.LocalPosition(), glm::vec3(0));
}

TEST(SkillStateTest, ReadyShowsTheShineAndNotReadyHidesIt)
{
    engine::World world;
    engine::Node& indicator = world.CreateNode("Indicator");
    auto& state = indicator.Add<CharacterInstanceSkillState>();
    state._shineOverlay = &indicator.AddChild("Overlay").Add<engine::ui::Image>();
    state._movingShine = &indicator.AddChild("Moving").Add<engine::ui::Image>();
    state._skillCostLabel = &indicator.AddChild("Cost").Add<engine::ui::Text>();
    state.Init(7);
    EXPECT_EQ(state._skillCostLabel->GetText(), "7");
    // Starting from NotReady makes the step to Ready a real change.
    state.ForceSetState(CharacterInstanceSkillState::SkillState::NotReady);
    EXPECT_FALSE(state._movingShine->Node().ActiveSelf());
    state.SetState(CharacterInstanceSkillState::SkillState::Ready);
    EXPECT_TRUE(state._shineOverlay->Node().ActiveSelf());
    EXPECT_TRUE(state._movingShine->Node().ActiveSelf());

    engine::Node& portrait = world.CreateNode("PortraitShine");
    auto& shine = portrait.Add<CharacterInstanceSkillUIState>();
    shine._shineOverlay = &portrait.AddChild("Shine").Add<engine::ui::Image>();
    // The node is switched off first, so only the call for Ready can have switched it on. NotReady
    // later hides just the shine and leaves the node itself showing.
    portrait.SetActive(false);
    shine.SetState(CharacterInstanceSkillUIState::SkillState::Ready);
    EXPECT_TRUE(portrait.ActiveSelf()) << "Ready shows the indicator itself";
    shine.SetState(CharacterInstanceSkillUIState::SkillState::NotReady);
    EXPECT_TRUE(portrait.ActiveSelf());
    EXPECT_FALSE(shine._shineOverlay->Node().ActiveSelf());
}

TEST(OverlayHandlerTest, SkillTargetLeavesThePartyAndManaUncovered)
{
    engine::World world;
    auto& handler = world.CreateNode("Overlays").Add<OverlayHandler>();
    std::vector<CanvasGroupOverlay*> overlays;
    // Fills the handler's five slots and records the overlays in the same order: world, party,
    // mana, timer, board. The expected lists below depend on that order.
    for (auto* slot : {&handler._rpgWorldOverlay, &handler._rpgPartyOverlay, &handler._rpgManaOverlay,
                       &handler._rpgTimerOverlay, &handler._matchBoardOverlay}) {
        auto* overlay = &world.CreateNode("Overlay").Add<CanvasGroupOverlay>();
        *slot = overlay;
        overlays.push_back(overlay);
    }
    using State = CanvasGroupOverlay::CanvasGroupOverlayState;
    auto states = [&overlays] {
        std::vector<State> out;
        for (auto* overlay : overlays)
            out.push_back(overlay->State());
        return out;
    };
    handler.ShowOverlay_SkillTarget();
    world.Tick(1.0f / 60);
    // The second and third entries are the party and the mana, the two that stay free while a
    // skill target is chosen.
    EXPECT_EQ(states(),
              (std::vector<State>{State::Active, State::Inactive, State::Inactive, State::Active, State::Active}));
    handler.ShowOverlay_All();
    world.Tick(1.0f / 60);
    // The two left out before have to be covered now as well, so this call cannot just keep the
    // earlier selection.
    EXPECT_EQ(states(), std::vector<State>(5, State::Active));
    handler.HideOverlays();
    world.Tick(1.0f / 60);
    EXPECT_EQ(states(), std::vector<State>(5, State::Inactive));
}

TEST(PartyAttackIllustratorTest, TheBeamHeadArrivesAtHalfTimeAndTheHitAtTheEnd)
{
    engine::World world;
    engine::Node& node = world.CreateNode("Beam");
    auto& line = node.Add<engine::render::LineRenderer>();
    auto& beam = node.Add<PartyAttackIllustrator>();
    beam._lineRenderer = &line;
    beam._attackAnimData.duration = 0.5f;
    int hits = 0;
    beam.onAttackFinished = [&hits](CharacterInstance*) { ++hits; };
    beam.PlayBeam({0, 0, 0}, {10, 0, 0}, engine::Color{1, 0, 0, 1});
    EXPECT_EQ(line.startColor, (engine::Color{1, 0, 0, 1}));
    // Fifteen ticks are half of the 0.5 s. The head uses the first half and the tail the second,
    // so at this moment the beam spans the full distance.
    for (int i = 0; i < 15; ++i)
        world.Tick(1.0f / 60);
    // Both ends are read by index below, so the test stops if the line does not have two points.
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_NEAR(line.points[1].x, 10, 1e-3) << "the head is at the target at half time";
    EXPECT_NEAR(line.points[0].x, 0, 1e-3) << "the tail has not left yet";
    EXPECT_EQ(hits, 0);
    // This makes 31 ticks, one more than the 30 in 0.5 s, so that rounding in the summed time
    // cannot hold back the end.
    for (int i = 0; i < 16; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(line.points[0].x, 10, 1e-3);
}

TEST(CharacterInstanceFxPrefTest, RunsItsTimeThenCallsBackAndRemovesItself)
{
    engine::World world;
    engine::Node& node = world.CreateNode("Buff");
    auto& fx = node.Add<CharacterInstanceFxPref>();
    // The system does not start by itself, so the check for playing below proves that Init started
    // it.
    node.Add<engine::render::ParticleSystem>().playOnAwake = false;
    fx.animateDuration = 0.5f;
    fx.destroyOnFinsh = true;
    // The reference turns empty when the node is destroyed, which allows a check on removal
    // without touching the node.
    engine::Ref<engine::Node> held = &node;
    // Init has to switch the node on, or it would neither tick nor show.
    node.SetActive(false);
    int calls = 0;
    fx.Init([&calls] { ++calls; });
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_TRUE(fx.Particle()->IsPlaying());
    // Twenty ticks are 0.33 s, before the end at 0.5 s; the next twenty reach 0.67 s, after it.
    for (int i = 0; i < 20; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 20; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(calls, 1);
    // The node and its effect are gone from here on, so the plain references to them must not be
    // used any more.
    EXPECT_FALSE(held);
}
