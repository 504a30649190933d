/*
 * Builds one layered stage that carries every prop and checks where the props hang, how light
 * reaches the layers and how the props move over time. The fixture's constructor registers
 * templates, instantiates the stage, applies the layers and ticks once, so each test starts from a
 * stage that is already set up. Placed finds a prop through the parent the environment reports for
 * it, and Run advances the world in fixed ticks. The fixture's destructor also requires that no
 * engine fault was counted along the way.
 */
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/stage/environment_prefab.h"
#include "game/battle_view/stage/stage_props.h"
#include "game/data/definitions/battle_environment_data.h"
#include "scenes/battle_view/stage_prop_templates.h"
#include "scenes/battle_view/stage_templates.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float frame = 1.0f / 60;
using Prop = BattleEnvironmentData::Prop;

// Lists the enumerators through Boost.Describe, so a value added to the described enum is covered
// here without editing the tests.
std::vector<Prop> EveryProp()
{
    std::vector<Prop> props;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Prop>>([&](auto e) { props.push_back(e.value); });
    return props;
}

/// A layered stage carrying every prop, under a warm light.
class StagePropPlacementTest : public ::testing::Test {
protected:
    // The fault count is reset first because it outlives a single fixture, and the templates must
    // exist before Instantiate asks for one by name.
    StagePropPlacementTest()
    {
        engine::ResetFaultCount();
        scenes::RegisterStageTemplates();
        scenes::RegisterStagePropTemplates();
        stage.farLayer.key = "art/backgrounds/battle/greenvale_meadow_far";
        stage.middleLayer.key = "art/backgrounds/battle/greenvale_meadow_middle";
        stage.nearLayer.key = "art/backgrounds/battle/greenvale_meadow_near";
        // The three colour channels differ, so a swapped or missing channel shows up in the
        // shading checks.
        stage.light = {1, 0.5f, 0.25f, 1};
        stage.props = EveryProp();
        root = &world.Instantiate(EnvironmentManager::layeredTemplate);
        environment = root->Get<EnvironmentPrefab>();
        environment->ApplyLayers(stage);
        world.Tick(frame);
    }
    // Runs after the test body while the world member still exists, so it covers faults from both
    // setup and the test itself.
    ~StagePropPlacementTest() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // On a miss this records a failure and returns the root, so the caller still gets a valid
    // reference and the remaining checks can run.
    engine::Node& Placed(Prop prop) const
    {
        engine::Node* parent = environment->PropParent(prop);
        engine::Node* placed = parent ? parent->Find(BattleEnvironmentData::PropTemplate(prop)) : nullptr;
        EXPECT_NE(placed, nullptr) << BattleEnvironmentData::PropTemplate(prop);
        return placed ? *placed : *root;
    }

    // Rounds up to whole ticks: Run(0.04f) makes three of them, which is 0.05 seconds. Zero makes
    // none.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += frame)
            world.Tick(frame);
    }

    engine::World world;
    BattleEnvironmentData stage;
    engine::Node* root = nullptr;
    EnvironmentPrefab* environment = nullptr;
};

TEST_F(StagePropPlacementTest, EveryPropHangsFromItsLayerAndTheLayersTakeTheStagesLight)
{
    for (Prop prop : EveryProp())
        EXPECT_TRUE(engine::World::HasTemplate(BattleEnvironmentData::PropTemplate(prop)))
            << BattleEnvironmentData::PropTemplate(prop);
    EXPECT_EQ(environment->PropParent(Prop::Sky), environment->_farLayer.Get());
    EXPECT_EQ(environment->PropParent(Prop::Braziers), environment->_nearLayer.Get());
    EXPECT_EQ(environment->PropParent(Prop::Snow), environment->_farLayer->Parent())
        << "weather does not pan with a layer";
    // The lookup is the check here, since Placed itself fails for a prop missing under its parent.
    for (Prop prop : EveryProp())
        Placed(prop);

    for (const auto& layer : {environment->_farLayer, environment->_middleLayer, environment->_nearLayer}) {
        const auto* sprite = layer->Get<engine::render::SpriteRenderer>();
        // Shading pure white leaves just the material's tint, so green and blue should equal the
        // stage light's 0.5 and 0.25.
        const auto shade = engine::render::Shade(engine::Color::White(), sprite->material, nullptr);
        EXPECT_FLOAT_EQ(shade.color.g, 0.5f) << layer->Name();
        EXPECT_FLOAT_EQ(shade.color.b, 0.25f) << layer->Name();
        // A view wider than the picture sees it continue, mirrored and lit alike, on both sides.
        for (const char* name : EnvironmentPrefab::layerWings) {
            SCOPED_TRACE(std::string(layer->Name()) + "/" + name);
            engine::Node* wing = layer->Find(name);
            ASSERT_NE(wing, nullptr);
            const auto* mirrored = wing->Get<engine::render::SpriteRenderer>();
            ASSERT_NE(mirrored, nullptr);
            EXPECT_TRUE(mirrored->sprite == sprite->sprite);
            EXPECT_TRUE(mirrored->flipX);
            // The absolute value lets one check serve the wings on both sides. An offset of
            // exactly one picture width makes the edges meet without a gap or an overlap.
            EXPECT_FLOAT_EQ(std::abs(wing->LocalPosition().x), sprite->WorldSize().x);
            EXPECT_FLOAT_EQ(engine::render::Shade(engine::Color::White(), mirrored->material, nullptr).color.b, 0.25f);
        }
    }
}

TEST_F(StagePropPlacementTest, PropsMoveOnTheirOwnWithoutDrawingOnTheBattlesRandomSequence)
{
    // A copy of the generator's state, taken after the fixture's setup and first tick, so the
    // final comparison covers only what happens from here on.
    const engine::Random untouched = world.Random();
    engine::Node& sky = Placed(Prop::Sky);
    const float skyStart = sky.Children().front()->LocalPosition().x;
    const auto* flame = Placed(Prop::Braziers).Find("Brazier0")->Find("Flame")->Get<engine::render::QuadRenderer>();
    engine::Node& birds = Placed(Prop::Birds);
    const float birdsStart = birds.Position().z;
    const auto* embers = Placed(Prop::Embers).Get<engine::render::ParticleSystem>();

    std::vector<glm::vec2> frames;
    // Thirty rounds of 0.1 seconds give about three seconds of movement. An offset is stored only
    // when it differs from the last one stored, so the list counts steps, not distinct pictures:
    // offsets A, A, B, A would count as three.
    for (int i = 0; i < 30; ++i) {
        Run(0.1f);
        if (frames.empty() || frames.back() != flame->offset)
            frames.push_back(flame->offset);
    }

    EXPECT_LT(sky.Children().front()->LocalPosition().x, skyStart) << "the sky turns";
    // Both positions are read at the same moment, so the gap does not depend on how far the sky
    // has moved.
    EXPECT_NEAR(sky.Children().back()->LocalPosition().x - sky.Children().front()->LocalPosition().x, 81, 1e-3f)
        << "its two copies stay side by side";
    EXPECT_GE(frames.size(), 8u) << "the flames step through their sheet";
    EXPECT_GT(birds.Position().z, birdsStart + 3) << "the flock flies off";
    EXPECT_GT(embers->ParticleCount(), 0);
    // The glow round a brazier holds its strength; the mist banks fade together.
    const auto* pool = Placed(Prop::Braziers).Find("Brazier0")->Find("Light")->Get<engine::render::QuadRenderer>();
    EXPECT_FLOAT_EQ(engine::render::Shade(engine::Color::White(), pool->material, nullptr).color.a, 0.55f);
    // Every bank must have the same alpha at this moment, which would fail if each faded at its
    // own pace.
    for (const auto* mist : Placed(Prop::Mist).GetAllInChildren<engine::render::SpriteRenderer>())
        EXPECT_FLOAT_EQ(mist->material.GetColor("_Color").a, 0.55f);
    // Next advances the generator and the saved one is const, so a copy is drawn from instead. Had
    // a prop taken even one number during the run, the world's generator would be further along
    // and the two draws would be expected to differ.
    engine::Random copy = untouched;
    EXPECT_EQ(world.Random().Next(), copy.Next()) << "a seeded battle replays as it did without props";
}

} // namespace
