/*
 * Drives the views that dress a battle unit, such as its effects, card, portrait and blinking
 * face, by ticking a bare world with no battle running. Most cases share a fixture that zeroes the
 * engine's fault count first and expects zero at the end, so a case also fails on a reported fault
 * that its own checks miss. Effects are built from templates registered by name, so their fields
 * are set before they wake. Time moves by explicit ticks, which lets an expectation name the frame
 * on which a change must show. The cases outside the fixture cover lookups, a rotation and the
 * blink timing.
 */
#include "engine/animation/figure.h"
#include "engine/input/input_state.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/battle_view/fx/character_fx_data.h"
#include "game/battle_view/fx/character_fx_event.h"
#include "game/battle_view/fx/character_instance_fx_pref.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/hud/character_damage_display.h"
#include "game/battle_view/units/char_event_linkage.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_renderer_3d.h"
#include "game/battle_view/units/character_instance_renderer_ui.h"
#include "game/battle_view/units/face_expressions.h"
#include "game/devtools/developer_tools.h"

#include <boost/describe/enum_to_string.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

// An eighth of a second is exact in binary floating point, so ticks add up without rounding: two
// frames are exactly the 0.25 s that the portrait's effect lasts below.
constexpr float frame = 0.125f;
using E = CharacterElement::ElementType;
using T = CharacterFXType;

// Purple has its five moments filled and Red just one, so a wrong row or a wrong column in the
// lookup gives a name that does not match.
TEST(CharacterFXDataTest, EachColouredElementGivesItsOwnTemplateForEachMomentAndTheOthersNone)
{
    CharacterFXData table;
    // Filled by position, so the member order matters: the second name must answer for LightAttack
    // and the fifth for HeavyHit. Reordering the members without this line breaks the cases below.
    table._fxData_Purple = {"Charge", "LightStart", "LightHit", "HeavyStart", "HeavyHit"};
    table._fxData_Red._fxPrefab_Charge = "RedCharge";
    struct Case {
        E element;
        T type;
        const char* expected;
    };
    // Red checks that one element's names do not leak into another's. Blue is left unfilled here
    // and must end up like Rainbow, Orange and Generic, with no template.
    for (const Case& c :
         {Case{E::Purple, T::Charge, "Charge"}, Case{E::Purple, T::LightAttack, "LightStart"},
          Case{E::Purple, T::LightHit, "LightHit"}, Case{E::Purple, T::HeavyAttack, "HeavyStart"},
          Case{E::Purple, T::HeavyHit, "HeavyHit"}, Case{E::Red, T::Charge, "RedCharge"}, Case{E::Blue, T::Charge, ""},
          Case{E::Rainbow, T::Charge, ""}, Case{E::Orange, T::LightHit, ""}, Case{E::Generic, T::HeavyHit, ""}}) {
        // The first name is wrapped in std::string so that + joins text; two plain char pointers
        // cannot be added. The "?" is what Boost.Describe returns for a value it has no name for.
        SCOPED_TRACE(std::string(boost::describe::enum_to_string(c.element, "?")) + " " +
                     boost::describe::enum_to_string(c.type, "?"));
        EXPECT_EQ(table.GetFXPrefab(c.element, c.type), c.expected);
    }
}

// Builds models as templates, presses keys and watches the fault count around each case.
class UnitEffectsTest : public ::testing::Test {
protected:
    // The count belongs to the engine rather than to this world, so it is cleared here to keep one
    // case's faults out of the next.
    UnitEffectsTest() { engine::ResetFaultCount(); }
    ~UnitEffectsTest() override
    {
        // The switch is static and outlives the case. Turning it off in the destructor also covers
        // a case that stopped early at a fatal assertion.
        DeveloperTools::SetEnabled(false);
        // Counts the faults raised while the case ran. The world is a member, so it is torn down
        // after this body.
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    /// A model with the three phases (one particle system each), two death points and a body part,
    /// built as a template so its effects wake with their fields set.
    CharacterFXEventV2& Model()
    {
        // The model refers to its death effect by name, so that template is registered before a
        // model is made from it.
        engine::RegisterTemplate("UnitEffectsTestDeath", [](engine::Node& root) { root.AddChild("Burst"); });
        engine::RegisterTemplate("UnitEffectsTestModel", [](engine::Node& model) {
            model.AddChild("Body").Add<engine::render::SpriteRenderer>();
            auto& effects = model.Add<CharacterFXEventV2>();
            // Loops over the addresses of the three phase fields, so the assignment at the end of
            // the body writes each new node back into the effects component.
            for (auto* phase : {&effects._preAttack, &effects._attack, &effects._postAttack}) {
                engine::Node& node = model.AddChild("Phase");
                // With playOnAwake left on, a phase would start by itself and the check that
                // phases wait for their key would fail.
                node.Add<engine::render::ParticleSystem>().playOnAwake = false;
                *phase = &node;
            }
            // The order of this list is the order in which deaths open the points: PointA first,
            // then PointB.
            effects._deathParent = {&model.AddChild("PointA"), &model.AddChild("PointB")};
            effects._death = "UnitEffectsTestDeath";
        });
        return *world.Instantiate("UnitEffectsTestModel").Get<CharacterFXEventV2>();
    }
    static engine::render::ParticleSystem& Systems(const engine::Ref<engine::Node>& phase)
    {
        return *phase->Get<engine::render::ParticleSystem>();
    }
    // Plays one frame with the key freshly pressed. The new input frame comes before the press, so
    // the press belongs to the frame that is ticked. The release comes after the tick, so a second
    // call with the same key is a new press, as the developer tools case needs for Up.
    void Key(engine::Key key)
    {
        world.Input().NewFrame();
        world.Input().KeyChanged(key, true);
        world.Tick(frame);
        world.Input().KeyChanged(key, false);
    }

    engine::World world;
};

// Follows one model through an attack and three deaths. An attack key switches emission on its
// phase, while a death key uses up one death point and puts the glow out the first time.
TEST_F(UnitEffectsTest, ClipKeysSwitchEachPhaseAndDeathsOpenThePointsInTurnWithTheGlowOffOnce)
{
    CharacterFXEventV2& fresh = Model();
    world.Tick(frame);

    // Hands a key to the model's node by name, as a playing clip would, so the case needs neither
    // a figure nor a clip.
    const auto key = [&](const char* name) { engine::anim::DeliverEvent(fresh.Node(), {0, name, {}}); };
    key("CharFX_OnAttackStart");
    EXPECT_TRUE(Systems(fresh._attack).emission);
    EXPECT_FALSE(Systems(fresh._preAttack).IsPlaying()) << "phases wait stopped until keyed";
    key("CharFX_OnAttackEnd");
    EXPECT_FALSE(Systems(fresh._attack).emission);

    // The points start hidden, each already holding one child, so a death has only to switch its
    // point on.
    engine::Node* pointA = fresh._deathParent[0].Get();
    engine::Node* pointB = fresh._deathParent[1].Get();
    EXPECT_FALSE(pointA->ActiveSelf());
    EXPECT_EQ(pointA->ChildCount(), 1) << "each point holds its prepared effect";
    auto* body = fresh.Node().Find("Body")->Get<engine::render::SpriteRenderer>();
    body->material.SetFloat("_EmitPower", 1);

    // Paused: the glow still goes out at once, without looping on a zero frame time.
    engine::Time().SetTimeScale(0);
    key("CharFX_OnDeath");
    EXPECT_TRUE(pointA->ActiveSelf());
    EXPECT_FALSE(pointB->ActiveSelf());
    world.Tick(frame);
    // The fallback of -1 differs from the expected 0, so a property that was never set cannot pass
    // for a glow that went out.
    EXPECT_EQ(body->material.GetFloat("_EmitPower", -1), 0);
    EXPECT_TRUE(fresh.emitOff);
    // The time scale is set outside this world, so it is put back before the rest of the case
    // ticks.
    engine::Time().SetTimeScale(1);

    // Lit again by hand to show that emitOff holds: later deaths must leave it at 1. Of the three
    // deaths in all, the first opened PointA, the second opens PointB and the third finds no
    // point, so value stops at 2.
    body->material.SetFloat("_EmitPower", 1);
    key("CharFX_OnDeath");
    key("CharFX_OnDeath");
    world.Tick(frame);
    EXPECT_TRUE(pointB->ActiveSelf());
    EXPECT_EQ(fresh.value, 2) << "a third death has no point left";
    EXPECT_EQ(body->material.GetFloat("_EmitPower", -1), 1) << "the glow goes out only once";
}

TEST_F(UnitEffectsTest, ArrowKeysPlayAModelsStatesOnlyWithDeveloperTools)
{
    engine::Node& model = world.CreateNode("Model");
    model.Add<CharacterFXEventV2>();
    auto& figure = model.Add<engine::anim::Figure>();
    auto definition = std::make_shared<engine::anim::FigureDefinition>();
    // Up must pick "Attack" and Right must pick "Hurt" from these clips, so the names have to
    // match what the component asks for.
    for (const char* clip : {"Idle", "Attack", "Death", "Hurt"}) {
        engine::anim::FigureAnimation animation;
        animation.name = clip;
        animation.length = 1;
        definition->animations.push_back(animation);
    }
    figure.SetDefinition(definition);
    // Idle loops, so whatever replaces it in this case was started by a key and not by the clip
    // running out.
    figure.SetAnimation(0, "Idle", true);
    world.Tick(frame);

    // In normal play an arrow key must not start an attack clip, whose keys deal damage.
    Key(engine::Key::Up);
    EXPECT_EQ(figure.CurrentAnimation(0), "Idle");
    DeveloperTools::SetEnabled(true);
    Key(engine::Key::Up);
    EXPECT_EQ(figure.CurrentAnimation(0), "Attack");
    // The Attack clip is 1 s long and has run for about one frame, so this also shows that a key
    // interrupts a clip still playing.
    Key(engine::Key::Right);
    EXPECT_EQ(figure.CurrentAnimation(0), "Hurt");
}

// Each way of hiding the value is staged in turn, and the value is shown again by hand before the
// next, so a hidden node left over from the previous step cannot pass the check.
TEST_F(UnitEffectsTest, TheAttackValueGoesWhenTheUnitIsHealedOrNoLongerActsAndWhilePredictedDamageShows)
{
    engine::Node& card = world.CreateNode("Card");
    auto& view = card.Add<CharacterInstanceRendererUI>();
    engine::Node& valueNode = card.AddChild("Value");
    auto& display = valueNode.Add<CharacterDamageDisplay>();
    // The display sits on its own child node, so hiding it leaves the rest of the card active.
    view._characterDamageDisplay = &display;
    engine::Node& prediction = card.AddChild("Prediction");
    view.predictionParent = &prediction;
    world.Tick(frame);

    view.OnCharacterHealed();
    EXPECT_FALSE(valueNode.ActiveSelf());
    // Shown by an orb without a unit acting this turn: gone before the frame is drawn.
    valueNode.SetActive(true);
    world.Tick(frame);
    EXPECT_FALSE(valueNode.ActiveSelf());
    // A child under the prediction parent is how this case stages predicted damage being on show.
    prediction.AddChild("Bubble");
    valueNode.SetActive(true);
    world.Tick(frame);
    EXPECT_FALSE(valueNode.ActiveSelf());
    // Triggers without an animator do nothing.
    view.OnCharacterDamaged();
    view.OnTargetResolved();
}

TEST_F(UnitEffectsTest, AnEffectOverAPortraitHidesTheReadyShineAndCallsBackBeforeGoingBackToThePool)
{
    // The effect lasts 0.25 s, exactly two frames, well inside the four frames ticked below.
    engine::RegisterTemplate("UnitEffectsTestVfx",
                             [](engine::Node& root) { root.Add<CharacterInstanceFxPref>().animateDuration = 0.25f; });
    engine::Node& manager = world.CreateNode("Particles");
    auto& pool = manager.Add<engine::Pool>("UnitEffectsTestPool");
    // The portrait is never handed this manager or its pool; it has to reach them by itself when
    // it shows an effect.
    manager.Add<ParticleWorldManager>().spawnPool = &pool;
    engine::Node& root = world.CreateNode("Portrait");
    auto& portrait = root.Add<CharacterInstancePortrait>();
    portrait.skillReadyFXUIParent = &root.AddChild("SkillReadyParent");
    portrait.particleVfxParent = &root.AddChild("ParticleVfxParent");
    world.Tick(frame);

    portrait.ShowParticleVfx("", {});
    // This template is never registered. The ready shine must stay, since no effect would ever end
    // and bring it back.
    portrait.ShowParticleVfx("UnitEffectsTestMissing", {});
    EXPECT_TRUE(portrait.skillReadyFXUIParent->ActiveSelf()) << "no effect, no change";

    int calls = 0;
    bool outWhenCalled = false;
    engine::Node* parent = portrait.particleVfxParent.Get();
    // The state is read inside the callback because that is the one moment that proves the order:
    // after the ticks the copy is gone either way. The captured locals outlive the frames in which
    // the callback runs.
    portrait.ShowParticleVfx("UnitEffectsTestVfx", [&] {
        ++calls;
        outWhenCalled = parent->ChildCount() == 1 && parent->Children().front()->ActiveSelf();
    });
    EXPECT_FALSE(portrait.skillReadyFXUIParent->ActiveSelf());
    ASSERT_EQ(parent->ChildCount(), 1);
    // Four frames are 0.5 s, twice the effect's length, which leaves time for the copy to return
    // and for a wrong second callback to show.
    for (int i = 0; i < 4; ++i)
        world.Tick(frame);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(outWhenCalled) << "the caller hears the end before the copy leaves";
    EXPECT_EQ(parent->ChildCount(), 0) << "the copy is back in the pool";
}

TEST(OrientTowardsTest, AModelTurnsOnlyAboutTheVerticalAxisToFaceItsTarget)
{
    engine::World world;
    engine::Node& model = world.CreateNode("Model");
    // Seen from (1, 0, 2), the first target is offset by (0, 5, -10), which flattens to (0, 0,
    // -1). The third is offset by (-3, 9, 3), which flattens to the diagonal (-0.7071, 0, 0.7071).
    model.SetPosition({1, 0, 2});
    struct Case {
        glm::vec3 target;
        glm::vec3 front;
    };
    for (const Case& c :
         {Case{{1, 5, -8}, {0, 0, -1}}, Case{{4, -3, 2}, {1, 0, 0}}, Case{{-2, 9, 5}, {-0.7071f, 0, 0.7071f}}}) {
        OrientTowards(model, c.target);
        // A model's front is its local -Z axis, so turning that vector by the rotation gives the
        // way it faces.
        const glm::vec3 front = model.Rotation() * glm::vec3{0, 0, -1};
        EXPECT_NEAR(front.x, c.front.x, 1e-4f);
        EXPECT_NEAR(front.y, 0, 1e-4f) << "height never tilts the model";
        EXPECT_NEAR(front.z, c.front.z, 1e-4f);
    }
    // The model still has the diagonal turn of the last case, so a reset to no rotation would be
    // noticed. The target is offset by (0, 7, 0), which leaves no horizontal direction to turn to.
    const glm::quat before = model.Rotation();
    OrientTowards(model, {1, 7, 2});
    EXPECT_EQ(model.Rotation(), before) << "a target straight above leaves it as it was";
}

TEST(SimpleReceiversTest, TheCameraIndexWrapsAfterFourAndAFaceBlinksOnlyWithSetsItHas)
{
    engine::World world;
    auto& linkage = world.CreateNode("Linkage").Add<CharEventLinkage>();
    // The index runs over the five values 0 to 4. From 3 it goes to 4 and from 4 back to 0, and a
    // value already past the range, 9, comes back to 0 as well.
    for (const auto& [from, to] : {std::pair{0, 1}, std::pair{3, 4}, std::pair{4, 0}, std::pair{9, 0}}) {
        linkage.SetIndex(from);
        linkage.TryIncrementIndex();
        EXPECT_EQ(linkage.randomIndex, to) << from;
    }
    auto& face = world.CreateNode("Face").Add<FaceExpressions>();
    struct Case {
        int pictures;
        int asked;
        int used;
    };
    // Two pictures make a set. Four pictures hold sets 0 and 1; three hold set 0 and half of set
    // 1, so asking for 1 falls back to 0. With fewer than two pictures there is no whole set and
    // the answer is -1.
    for (const Case c : {Case{4, 1, 1}, Case{4, 0, 0}, Case{2, 1, 0}, Case{3, 1, 0}, Case{1, 0, -1}, Case{0, 1, -1}}) {
        face.textures.assign(static_cast<std::size_t>(c.pictures), "art/face");
        EXPECT_EQ(face.UsableSet(c.asked), c.used) << c.pictures << " pictures, set " << c.asked;
    }
}

TEST(SimpleReceiversTest, AHeadShotBlinksOnDrawsOfItsOwn)
{
    // A blinking face in a seeded battle must not change what the battle draws next.
    engine::World world;
    engine::Node& node = world.CreateNode("HeadShot");
    auto& shot = node.Add<engine::ui::Image>();
    auto& face = node.Add<FaceExpressions>();
    face.image = &shot;
    // A fixed seed makes the blink times the same on each run, so the limits on closed frames
    // below are repeatable.
    face.SetSeed(7);
    face.SetTextures({"art/heroes/aster", "art/heroes/aster_blink"});
    // Taken before the first tick, while the open picture is still showing, as the reference for
    // telling open from closed.
    const engine::render::Sprite open = shot.GetSprite();
    // A copy of the world's generator in its state before any blink. If a blink drew from the
    // world's generator, the two would be out of step and their next numbers would differ at the
    // end.
    engine::Random untouched = world.Random();
    int closedFrames = 0;
    for (int i = 0; i < 600; ++i) {
        world.Tick(1.0f / 60);
        closedFrames += shot.GetSprite() != open;
    }
    EXPECT_GT(closedFrames, 0) << "ten seconds hold at least one blink";
    // 120 of 600 frames is a fifth of the time, so a face that stays shut for long stretches fails
    // here.
    EXPECT_LT(closedFrames, 120);
    EXPECT_EQ(shot.GetSprite(), open) << "the eyes open again";
    EXPECT_EQ(world.Random().Next(), untouched.Next());
}

} // namespace
