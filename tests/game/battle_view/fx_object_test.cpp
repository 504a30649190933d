/*
 * Spawns effects from named templates through FXManager and follows them back into its pool, at
 * once or after a delay. The fixture registers one template that carries an effect and one that
 * doesn't, and its destructor checks that no engine fault was recorded. Time passes in ticks of
 * 0.1 s, and the tests read the pool's counts and the effect's own counter.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/battle_view/fx_object.h"

#include <gtest/gtest.h>

namespace {

// Counts its Init calls, so an object that was started again after coming out of the pool would
// show 2.
class CountingFX : public FXObject {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

class FXObjectTest : public ::testing::Test {
protected:
    FXObjectTest()
    {
        engine::ResetFaultCount();
        engine::RegisterTemplate("FXObjectTestSpark", [](engine::Node& root) { root.Add<CountingFX>(); });
        engine::RegisterTemplate("FXObjectTestPlain", [](engine::Node&) {});
        manager = &world.CreateNode("FX").Add<FXManager>();
    }
    ~FXObjectTest() override { EXPECT_EQ(engine::FaultCount(), 0); }
    void Tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Tick(0.1f);
    }

    engine::World world;
    FXManager* manager = nullptr;
};

} // namespace

TEST_F(FXObjectTest, SpawnedEffectsInitOnStartAndGoBackToThePool)
{
    engine::Node& parent = world.CreateNode("Stage");
    auto* fx = dynamic_cast<CountingFX*>(manager->_Spawn("FXObjectTestSpark", {1, 2, 3}, &parent));
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetFXManager(), manager);
    EXPECT_EQ(fx->Node().Parent(), &parent);
    EXPECT_EQ(fx->Node().LocalPosition(), glm::vec3(1, 2, 3));
    Tick();
    EXPECT_EQ(fx->inits, 1);

    fx->Despawn();
    EXPECT_EQ(manager->spawnPool()->Count(), 0);
    EXPECT_EQ(manager->spawnPool()->FreeCount("FXObjectTestSpark"), 1);
    // Reuse takes the same object back and does not start it again.
    EXPECT_EQ(manager->_Spawn("FXObjectTestSpark", {}, nullptr), fx);
    Tick();
    EXPECT_EQ(fx->inits, 1);
}

TEST_F(FXObjectTest, DelayedDespawnWaitsItsTime)
{
    auto* fx = manager->_Spawn("FXObjectTestSpark", {}, nullptr);
    ASSERT_NE(fx, nullptr);
    Tick();
    fx->DelayedDespawn(0.35f);
    Tick(3);
    // Three ticks make 0.3 s, short of the 0.35 s delay; two more make 0.5 s, past it.
    EXPECT_TRUE(manager->spawnPool()->IsSpawned(fx->Node()));
    Tick(2);
    EXPECT_FALSE(manager->spawnPool()->IsSpawned(fx->Node()));
}

TEST_F(FXObjectTest, TemplatesThatAreNotEffectsSpawnNothing)
{
    EXPECT_EQ(manager->_Spawn("FXObjectTestPlain", {}, nullptr), nullptr);
    EXPECT_EQ(manager->_Spawn("FXObjectTestMissing", {}, nullptr), nullptr);
    // Neither failed spawn may leave an object behind that the pool counts as in use.
    EXPECT_EQ(manager->spawnPool()->Count(), 0);
}
