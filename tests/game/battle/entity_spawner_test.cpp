/*
 * Checks how battle spawners choose a template and a parent node, and how an enemy wave gets its
 * models and bars from them. The first two tests drive single spawners by hand. The third starts a
 * battle, gives the enemy side its spawners, views and stage points, then spawns the same wave
 * twice, so that the second spawn has to replace what the first one put in the scene. Spawners,
 * views and points are all in place before the spawn that uses them.
 */
#include "battle_fixture.h"
#include "engine/scene/registry.h"
#include "game/battle/sides/entity_spawner.h"
#include "game/battle_view/hud/character_slider.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/entity_group_views.h"
#include "game/battle_view/units/entity_side_views.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

namespace battle_test {
namespace {

// Only slots 2 and 3 are filled, so a unit's place in the wave list differs from its slot: the Imp
// is unit 0 but belongs on point 1, the Brute is unit 1 but belongs on point 2. With a full first
// slot the two numberings would agree and a mix-up would go unseen.
constexpr std::string_view gapWave = R"([
  {"type": "PartyObject", "id": "GapWave",
   "_slot2CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 2},
   "_slot3CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 3},
   "slot2Saveable": {"masterID": "Imp"}, "slot3Saveable": {"masterID": "Brute"}},
  {"type": "LevelData", "id": "GapLevel", "m_GameMode": "Story",
   "m_LevelWaveList": [{"m_Party": "GapWave"}, {"m_Party": "GapWave"}]}
])";

class EntitySpawnerTest : public BattleFixture {
protected:
    EntitySpawnerTest()
    {
        // GoogleTest runs the constructor before SetUp, so the extra definitions are already there
        // when the fixture sets itself up and when StartBattle asks for GapLevel.
        extraContent = gapWave;
        // The names registered here are the strings that the tests put into _prefabToSpawn. Each
        // template builds a root with one component, just enough for the views to find what they
        // look for.
        engine::RegisterTemplate("TestModel", [](engine::Node& root) { root.Add<CharacterInstanceWorld>(); });
        engine::RegisterTemplate("TestBar", [](engine::Node& root) { root.Add<CharacterSlider>(); });
        engine::RegisterTemplate("TestIcons", [](engine::Node& root) { root.Add<EffectDisplayGroup>(); });
    }

    // An empty prefab or a null parent is accepted: the first gives a spawner that cannot spawn
    // until SetPrefab is called, the second suits a multi-point spawner whose points come later.
    template <class Kind> Kind& AddSpawner(const std::string& prefab, engine::Node* parent)
    {
        auto& spawner = world.CreateNode("Spawner").Add<Kind>();
        spawner._prefabToSpawn = prefab;
        spawner.SetSpawnPoint(parent);
        return spawner;
    }

    /// The stage's five enemy places.
    std::vector<engine::Ref<engine::Node>> Points()
    {
        // Sibling order follows the slots, so points[i] is the place for slot i.
        engine::Node& stage = world.CreateNode("Stage");
        std::vector<engine::Ref<engine::Node>> points;
        for (int i = 0; i < 5; ++i)
            points.emplace_back(&stage.AddChild(fmt::format("Point{}", i)));
        return points;
    }

    // Nothing here moves on to the next wave, so a second call spawns from the same wave data
    // again.
    void SpawnCurrentWave()
    {
        enemies->SpawnArrayOfEntities(waves->currentEnemyCharacterDataList(),
                                      waves->currentEnemyAdditionalAttackArray(),
                                      waves->currentEnemyAdditionalHpArray(), waves->currentEnemyCombatStatsModifiers(),
                                      waves->currentCharacterEnemyBehaviours());
    }
};

TEST_F(EntitySpawnerTest, OnlyASpawnerWithATemplateAndAPlaceSpawns)
{
    engine::Node& place = world.CreateNode("Place");
    // The turn of one radian makes the place differ from the identity rotation; otherwise the
    // rotation check below would pass without any inheriting.
    place.SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    auto& plain = world.CreateNode("Plain").Add<EntitySpawner>();
    plain._prefabToSpawn = "TestBar";
    EXPECT_FALSE(plain.canSpawn()) << "a plain spawner stands for a slot that spawns nothing";
    EXPECT_EQ(plain.parentTransform(), nullptr);

    // The parent is set but the template name is empty, which shows that a place alone is not
    // enough.
    auto& world_ = AddSpawner<EntitySpawner_World>("", &place);
    EXPECT_FALSE(world_.canSpawn());
    EXPECT_EQ(world_.NewSpawnedPrefab(), nullptr);
    world_.SetPrefab("TestBar");
    world_._prefabScaleOverride = 2;
    world_._useParentRotation = true;
    ASSERT_TRUE(world_.canSpawn());
    engine::Node* spawned = world_.NewSpawnedPrefab();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->Parent(), &place);
    EXPECT_EQ(spawned->LocalScale(), glm::vec3(2));
    // The dot product of two unit quaternions is 1 when they are the same rotation; the tolerance
    // covers float rounding.
    EXPECT_NEAR(glm::dot(spawned->Rotation(), place.Rotation()), 1, 1e-5f);
    // The override of 2 is still set, so a scale of 1 on the next spawn shows that keeping the
    // template's scale wins over the override.
    world_._keepPrefabScale = true;
    // Changing the first instance to 3 makes sure the next one takes its scale from the template
    // and not from an earlier copy.
    spawned->SetLocalScale(3);
    EXPECT_EQ(world_.NewSpawnedPrefab()->LocalScale(), glm::vec3(1)) << "the template's own scale";

    // A spawner of another kind ignores the place meant for a canvas.
    auto& ui = world.CreateNode("UI").Add<EntitySpawner_UI>();
    ui._prefabToSpawn = "TestBar";
    ui.SetSpawnPoint(&place);
    EXPECT_FALSE(ui.canSpawn());
}

TEST_F(EntitySpawnerTest, AMultiPointSpawnerWalksItsPointsThenFallsBack)
{
    engine::Node& fallback = world.CreateNode("Fallback");
    auto& multi = AddSpawner<EntitySpawner_World_Multi>("TestBar", &fallback);
    const auto points = Points();
    multi.SetPossibleSpawns({points[0], points[1]});
    EXPECT_EQ(multi.parentTransform(), points[0].Get());
    // Both this call and OnSuccessfulSpawn move the index on by one: 0 to 1 here, 1 to 2 below.
    // With two points, index 2 is past the end and the parent set by SetSpawnPoint is used.
    multi.ForceIterateSpawnIndex();
    EXPECT_EQ(multi.parentTransform(), points[1].Get());
    multi.OnSuccessfulSpawn();
    EXPECT_EQ(multi.parentTransform(), &fallback) << "past the last point";
    // A new list also resets the index. Left at 2, it would miss the single new point and give the
    // fallback again.
    multi.SetPossibleSpawns({points[3]});
    EXPECT_EQ(multi.spawnedIndex(), 0);
    EXPECT_EQ(multi.parentTransform(), points[3].Get());
}

TEST_F(EntitySpawnerTest, EachUnitStandsOnItsSlotsPointAndANewWaveTakesItsModelAndBar)
{
    StartBattle("GapLevel");
    const auto points = Points();
    enemies->_worldInstanceSpawner = &AddSpawner<EntitySpawner_World_Multi>("TestModel", nullptr);
    enemies->_hpSliderSpawner = &AddSpawner<EntitySpawner_World>("TestBar", &world.CreateNode("Bars"));
    enemies->_effectDisplayGroupSpawner = &AddSpawner<EntitySpawner_World>("TestIcons", &world.CreateNode("Icons"));
    // Left unset, as the scene may leave it: its field stays empty.
    enemies->_countdownBarSpawner = &AddSpawner<EntitySpawner_World>("", &world.CreateNode("Countdowns"));
    enemies->SetViews(std::make_unique<EnemySideViews>(*enemies));
    enemies->SetPossibleWorldSpawnPoints(points);
    SpawnCurrentWave();

    const auto wave = enemies->egp_Instaneces();
    ASSERT_EQ(wave.size(), 2u);
    // These refs test false once their node is destroyed, which the checks after the second spawn
    // rely on; raw pointers would dangle there.
    std::vector<engine::Ref<engine::Node>> models, bars, icons;
    for (EntityGroup_Enemy* enemy : wave) {
        ASSERT_NE(enemy, nullptr);
        const EnemyViews* views = EnemyViewsOf(enemy);
        ASSERT_NE(views, nullptr);
        ASSERT_NE(views->worldInstance(), nullptr);
        EXPECT_EQ(views->worldInstance()->Node().Parent(), points[std::size_t(enemy->spawnedPositionIndex())].Get())
            << "the empty first slot still takes the first point";
        EXPECT_EQ(views->worldInstance()->unit.Get(), enemy->characterInstance());
        ASSERT_NE(views->hpSliderinstance(), nullptr);
        EXPECT_EQ(views->countdownBarInstance(), nullptr);
        EXPECT_EQ(GetEntityGroup_OfWorldInstance(views->worldInstance()), enemy);
        models.emplace_back(&views->worldInstance()->Node());
        bars.emplace_back(&views->hpSliderinstance()->Node());
        icons.emplace_back(&views->activeEffectsDisplayGroup()->Node());
    }
    EXPECT_EQ(wave[0]->spawnedPositionIndex(), 1);
    EXPECT_EQ(wave[1]->spawnedPositionIndex(), 2);

    // The points are handed over again so that the walk starts at the first one; the last check
    // expects unit 0 of the new wave back on points[1].
    enemies->SetPossibleWorldSpawnPoints(points);
    SpawnCurrentWave();
    // A frame passes before the refs are read, so that the removal of the old nodes has gone
    // through.
    world.Tick(1.0f / 60);
    for (std::size_t i = 0; i < models.size(); ++i) {
        EXPECT_FALSE(models[i]) << "the model goes with its wave";
        EXPECT_FALSE(bars[i]) << "and so does the life bar";
        EXPECT_TRUE(icons[i]) << "effect icons are left in the scene";
    }
    EXPECT_EQ(WorldInstanceOf(enemies->egp_Instaneces()[0])->Node().Parent(), points[1].Get());
}

} // namespace
} // namespace battle_test
