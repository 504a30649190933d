/*
 * Checks that an enemy's death rolls the current drop table once and that heroes and a missing
 * table yield nothing. The set-up loads a small level with a certain drop, adds a loot manager and
 * records who dropped through its event; the test then kills units one by one and compares that
 * record.
 */
#include "battle_fixture.h"
#include "game/battle_view/loot/game_loot_manager.h"
#include "game/battle_view/loot/loot_death_event.h"
#include "game/battle_view/units/entity_side_views.h"
#include "game/data/definitions/drop_table.h"

namespace battle_test {
namespace {

/// A battle whose first wave always drops a potion and whose second drops nothing.
class LootDropTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // This loader adds to the fixture's own definitions, so the level can name parties that
        // are not in the text below.
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
        loader.LoadText("drops.json", R"([
          {"type": "DroppableItemObject", "id": "Potion", "amount": 2},
          {"type": "DropTable", "id": "Drops", "entries_Random": [{"droppable": "Potion", "dropChance": 1}]},
          {"type": "LevelData", "id": "Looted", "m_GameMode": "Story",
           "m_LevelWaveList": [{"m_Party": "TwoImps", "m_DropTable": "Drops"}, {"m_Party": "OneBrute"}]}
        ])");
        // Names such as "Drops" become pointers only here, after all the text is loaded.
        loader.ResolveReferences();
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
        loot = &world.CreateNode("Loot").Add<GameLootManager>();
        loot->onLootDeathEvent.Add(&loot->Node(), [this](const LootDeathEvent& event) {
            ASSERT_TRUE(event.isValid());
            dropsBy.push_back(event.characterInstance());
        });
        // The enemies' side views roll the loot.
        giveViews = GiveViews;
        // The battle starts last because the level, the loot manager and the view setting must
        // already exist.
        StartBattle("Looted");
    }

    GameLootManager* loot = nullptr;
    std::vector<CharacterInstance*> dropsBy;
};

TEST_F(LootDropTest, EachDyingEnemyRollsItsWavesTableOnceAndHeroesDropNothing)
{
    ASSERT_EQ(loot->dropTable(), definitions.Find<DropTable>("Drops"));
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    Kill({enemies[0]});
    Kill({enemies[0]}); // a hit on the dead unit drops nothing more
    EXPECT_EQ(dropsBy, std::vector<CharacterInstance*>{enemies[0]});
    EXPECT_EQ(loot->CurrentLoots().size(), 1u);
    EXPECT_EQ(loot->CurrentLoots()[0]->amount, 2);

    // The table is still set at this point, so only the unit's side can explain the missing drop.
    Kill({Heroes()[0]});
    EXPECT_EQ(dropsBy.size(), 1u) << "a fallen hero rolls no table";

    // A wave without a table drops nothing.
    loot->SetDropTable(nullptr);
    Kill({enemies[1]});
    EXPECT_EQ(dropsBy.size(), 1u);
}

} // namespace
} // namespace battle_test
