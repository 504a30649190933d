/*
 * Tests how drop tables pick items and how a drop reports its rarity. The fixture loads a small
 * set of definitions from inline JSON before each test, and the tests look items and tables up by
 * id and compare pointers. Randomness is taken out by drop chances of 1 and −1, which always and
 * never succeed, so exact results can be expected.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/world.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/drop_table.h"
#include "game/data/definitions/game_definitions.h"

#include <gtest/gtest.h>

namespace {

class DropTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::assets::DefinitionLoader loader(set);
        GameDefinitions::RegisterTypes(loader);
        loader.LoadText("drops.json", R"([
          {"type": "CardRarityData", "id": "Epic", "rarity": "Epic"},
          {"type": "CharacterObject", "id": "Hero", "character": {"displayStats": {"cardRarityData": "Epic"}}},
          {"type": "CurrencyObject", "id": "Gold"},
          {"type": "RPGObjectData", "id": "Other", "cardRarityData": "Epic"},
          {"type": "DroppableItemObject", "id": "A", "amount": 100, "masterID": "Gold"},
          {"type": "DroppableItemObject", "id": "B", "masterID": "Hero"},
          {"type": "DroppableItemObject", "id": "C", "masterID": "Other"},
          {"type": "DropTable", "id": "Sure", "entries_Guaranteed": ["C"],
           "entries_Random": [{"droppable": "A", "dropChance": 1}, {"droppable": null, "dropChance": 1},
                              {"droppable": "B", "dropChance": 1}]},
          {"type": "DropTable", "id": "Never", "entries_Guaranteed": ["C"],
           "entries_Random": [{"droppable": "A", "dropChance": -1}]},
          {"type": "DropTable", "id": "Empty"}
        ])");
        loader.ResolveReferences();
        // The message is built only on failure, so front() is not called on an empty error list. A
        // fatal failure here also keeps the test body from running.
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
    }
    const DroppableItemObject* Item(std::string_view id) const { return set.Find<DroppableItemObject>(id); }
    // Dereferences the lookup unchecked, so pass only ids of tables defined in SetUp.
    const DropTable& Table(std::string_view id) const { return *set.Find<DropTable>(id); }

    engine::World world;
    engine::assets::DefinitionSet set;
};

} // namespace

TEST_F(DropTableTest, ASingleRollGivesTheLastSuccessAndIgnoresGuaranteedEntries)
{
    // Repeated so that a pick depending on chance would be likely to show up. A succeeds too, but
    // B comes later and replaces it.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Table("Sure").RollForRandomItem(), Item("B"));
    EXPECT_EQ(Table("Never").RollForRandomItem(), nullptr);
    EXPECT_EQ(Table("Empty").RollForRandomItem(), nullptr);
    EXPECT_EQ(Table("Empty").GetForcedRandomItem(), nullptr);
}

TEST_F(DropTableTest, AllRollsGiveGuaranteedEntriesThenEverySuccessInOrder)
{
    // The null droppable has chance 1 as well, yet leaves no gap in the result.
    EXPECT_EQ(Table("Sure").RollForRandomItems(), (std::vector{Item("C"), Item("A"), Item("B")}));
    EXPECT_EQ(Table("Never").RollForRandomItems(), (std::vector{Item("C")}));

    DropTable sample;
    // Tables from the set are const, so a local one borrows the entries and receives the sample.
    sample.entries_Random = Table("Sure").entries_Random;
    sample.Debug_GenerateSampleLoot(3);
    // Each sample is one single roll, hence B three times and no A.
    EXPECT_EQ(sample.DEBUG_Sample_Loot, (std::vector{Item("B"), Item("B"), Item("B")}));
}

TEST_F(DropTableTest, ADropShowsTheRarityOfHeroesGearAndCurrenciesOnly)
{
    EXPECT_EQ(Item("A")->amount, 100);
    EXPECT_EQ(Item("B")->rarity(), static_cast<int>(CardRarityData::Rarity::Epic));
    EXPECT_EQ(Item("C")->rarity(), 0); // another kind of definition, although it has a rarity
    EXPECT_FALSE(Item("B")->isStackable());
    EXPECT_EQ(DroppableItemObject().rarity(), 0);
}
