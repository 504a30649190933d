/*
 * Tests the panels that describe a level: element rows, enemy power and count labels, sliding
 * party pages, loot cards and the list of allies. The tests build a panel by hand in an empty
 * world, point its references at plain nodes and name the bare templates registered in SetUp, then
 * fill it from the game's definitions. Where nodes are replaced, a frame is ticked before they are
 * counted, which lets the removed ones go. TearDown fails a test in which the engine counted a
 * fault.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/drop_table.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_instance.h"
#include "game/social/support_character_set.h"
#include "game/world_map/dungeons/dungeon_loots.h"
#include "game/world_map/level_select_character_list.h"
#include "game/world_map/level_select_enemy_affinity.h"
#include "game/world_map/level_select_team_panel.h"

#include <gtest/gtest.h>

namespace {

using Brelvik::Tavorin::SupportCharacter::SupportCharacterSet;
using Brelvik::Tavorin::SupportCharacter::SupportCharacterSetPreset;

/// The level information panels and the dungeon loot row, over the game's own content.
class InfoPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        // The panels create their parts by template name, so these small templates keep the tests
        // independent of the real card layouts.
        engine::RegisterTemplates({
            {"TestElement", [](engine::Node& root) { root.Add<engine::ui::Image>(); }},
            {"TestPartyPage",
             [](engine::Node& root) {
                 auto& page = root.Add<LevelSelectPartyGroup>();
                 // A page brings five slots, and the avatar image of each sits on the same node as
                 // its team component.
                 for (int i = 0; i < 5; ++i) {
                     engine::Node& slot = root.AddChild("Slot" + std::to_string(i));
                     auto& team = slot.Add<LevelSelectTeam>();
                     team.m_HeroAvatarImage = engine::Ref<engine::ui::Image>(&slot.Add<engine::ui::Image>());
                     page.m_LevelSelectTeam.emplace_back(&team);
                 }
             }},
            {"TestHeroLoot", [](engine::Node& root) { root.Add<CharacterCardInstance>(); }},
            {"TestGearLoot", [](engine::Node& root) { root.Add<EquipableCardInstance>(); }},
            {"TestCurrencyLoot", [](engine::Node& root) { root.Add<CurrencyCardInstance>(); }},
            {"TestSupportCard", [](engine::Node& root) { root.Add<CharacterCardSupport>(); }},
        });
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    static const LevelData* Level(const char* id) { return GameDefinitions::Set().Find<LevelData>(id); }

    /// Rows of the given bounds and one configuration per element count, each sending element i to row i.
    LevelSelectEnemyAffinity& Affinity(std::vector<int> bounds, std::size_t configs)
    {
        // The bounds give the room of each row and must hold at least one, since the last row is
        // used for every element beyond it.
        engine::Node& node = world.CreateNode("Affinity");
        auto& display = node.Add<LevelSelectEnemyAffinity>();
        display._affinityDisplayPrefab = "TestElement";
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            auto& row = node.AddChild("Row" + std::to_string(i)).Add<AffinityDisplayRow>();
            row._maxInstances = bounds[i];
            display._affinityRows.emplace_back(&row);
        }
        // Configuration n - 1 is the one for n elements, so a level's element count decides which
        // is used, and a count above configs has none.
        for (std::size_t n = 1; n <= configs; ++n) {
            AffinityDisplayConfig config;
            // Elements go to the rows in order, and those past the last row go to that last row:
            // with one row and two elements, both are sent to row 0.
            for (std::size_t i = 0; i < n; ++i)
                config._rowOrder.push_back(display._affinityRows[std::min(i, bounds.size() - 1)]);
            display._affinityDisplayConfigs.push_back(config);
        }
        return display;
    }

    engine::World world;
};

TEST_F(InfoPanels, ElementRowsTakeEachEnemyElementOnceAndHideWhenEmpty)
{
    const LevelData* twoElements = Level("level.dungeon.trial.easy");
    const LevelData* fourElements = Level("level.dungeon.rush.hard");
    ASSERT_NE(twoElements, nullptr);
    ASSERT_NE(fourElements, nullptr);

    auto& display = Affinity({1, 1, 1}, 3);
    display.Initialize(twoElements);
    world.Tick(1.0f / 60);
    EXPECT_EQ(display.uniqueElementCount(), 2);
    // Two distinct elements select index 1, the configuration with two row entries. The third row
    // gets nothing and is hidden.
    EXPECT_EQ(display.activeDisplayConfig(), &display._affinityDisplayConfigs[1]);
    EXPECT_EQ(display._affinityRows[0]->instanceCount(), 1);
    EXPECT_EQ(display._affinityRows[1]->instanceCount(), 1);
    EXPECT_TRUE(display._affinityRows[0]->Node().ActiveSelf());
    EXPECT_FALSE(display._affinityRows[2]->Node().ActiveSelf());

    // Four elements and only three configurations: nothing is placed, and nothing is left lying about.
    display.Initialize(fourElements);
    world.Tick(1.0f / 60);
    EXPECT_EQ(display.uniqueElementCount(), 4);
    EXPECT_EQ(display.activeDisplayConfig(), nullptr);
    // The rows filled for the level before have to be emptied as well, although no configuration
    // applies to the new one.
    for (const auto& row : display._affinityRows) {
        EXPECT_EQ(row->instanceCount(), 0);
        EXPECT_FALSE(row->Node().ActiveSelf());
    }
    EXPECT_EQ(display.Node().ChildCount(), 3) << "only the rows stay under the display";

    // A level without enemies uses no configuration at all.
    LevelData empty;
    display.Initialize(&empty);
    EXPECT_EQ(display.uniqueElementCount(), 0);
    EXPECT_EQ(display.activeDisplayConfig(), nullptr);
}

TEST_F(InfoPanels, AFullRowRefusesMoreAndASpriteNoRowTakesIsDropped)
{
    auto& row = world.CreateNode("Row").Add<AffinityDisplayRow>();
    row._maxInstances = 2;
    // A node that is taken moves under the row, so the row's child count rises although the nodes
    // were created directly in the world.
    EXPECT_TRUE(row.TryAddInstance(world.CreateNode("A")));
    EXPECT_TRUE(row.TryAddInstance(world.CreateNode("B")));
    // The refused node does not become a child of the row, so the count and the children agree at
    // 2.
    EXPECT_FALSE(row.TryAddInstance(world.CreateNode("C")));
    EXPECT_EQ(row.instanceCount(), 2);
    EXPECT_EQ(row.Node().ChildCount(), 2);
    row.Clear();
    // The removed nodes are counted after a frame, which gives their removal time to take effect.
    world.Tick(1.0f / 60);
    EXPECT_EQ(row.instanceCount(), 0);
    EXPECT_EQ(row.Node().ChildCount(), 0);

    // Two elements sent to one row of room 1: the second is refused and destroyed.
    auto& display = Affinity({1}, 2);
    display.Initialize(Level("level.dungeon.trial.easy"));
    world.Tick(1.0f / 60);
    EXPECT_EQ(display._affinityRows[0]->instanceCount(), 1);
    // The one child is the row itself, so the refused element did not stay behind under the
    // display.
    EXPECT_EQ(display.Node().ChildCount(), 1);
}

TEST_F(InfoPanels, EnemyPowerAndAnEnemyEntryShowTheirNumbers)
{
    const LevelData* level = Level("Level_101");
    ASSERT_NE(level, nullptr);
    engine::Node& node = world.CreateNode("Power");
    auto& power = node.Add<LevelSelectEnemyPower>();
    power._powerDisplayLabel = engine::Ref<engine::ui::Text>(&node.Add<engine::ui::Text>());
    power.Initialize(level);
    // The expected number is worked out from the level, over its top five characters, so the test
    // still holds when the level's content changes.
    EXPECT_EQ(power._powerDisplayLabel->GetText(), std::to_string(level->GetTopCharacterPowerLevel(5)));
    // A null level is allowed and has to overwrite the old number with 0 instead of leaving it on
    // the label.
    power.Initialize(nullptr);
    EXPECT_EQ(power._powerDisplayLabel->GetText(), "0");

    engine::Node& entry = world.CreateNode("Enemy");
    auto& enemy = entry.Add<LevelSelectEnemy>();
    enemy.m_EnemyCountLabel = engine::Ref<engine::ui::Text>(&entry.Add<engine::ui::Text>());
    // The count is handed in by the caller and shown as given; it is not looked up in the level.
    enemy.Initialize(level->GetAllUniqueEnemyObjectList().front(), 3);
    EXPECT_EQ(enemy.m_EnemyCountLabel->GetText(), "3");
}

TEST_F(InfoPanels, PartyPagesSlideOnlyWithinTheSavedParties)
{
    auto& account = RPGGameData::Instance().AccountData();
    auto& owned = account.inventorySaveData.ownedCharacters.ownedCharacters;
    // The owned heroes and the saved parties are assigned whole, not added to, so what another
    // test left in the shared account does not matter.
    owned = {std::make_shared<SaveableCharacterData>("Character_Angel_Mechanic", 500, 0, 0, "team-hero")};
    std::vector<std::shared_ptr<SaveablePartyData>> parties;
    for (int i = 0; i < 2; ++i) {
        auto party = std::make_shared<SaveablePartyData>(i, "Party " + std::to_string(i));
        // Covers the kinds of slot: an owned hero, an id that no owned hero has, empty places, and
        // a sixth id beyond the page's five slots.
        party->saveableCharacters.idList = {"team-hero", "nobody-has-this", "", "", "", "sixth-is-ignored"};
        parties.push_back(party);
    }
    account.partySaveData.savedParties = parties;

    engine::Node& node = world.CreateNode("Team");
    engine::Node& page = node.AddChild("PageWidth");
    // The size is set before Initialize because the panel takes its page width from this node: 600
    // for one page, so 2 * 600 = 1200 for the strip of two parties.
    engine::ui::RectOf(page).SetSize({600, 200});
    engine::Node& strip = node.AddChild("Strip");
    auto& panel = node.Add<LevelSelectTeamPanel>();
    panel.m_RectWidthRefT = engine::Ref<engine::Node>(&page);
    panel.m_HeroTeamParentT = engine::Ref<engine::Node>(&strip);
    panel.m_HeroTeamPanelRef = "TestPartyPage";
    panel.m_HeroTeamPowerLabel = engine::Ref<engine::ui::Text>(&node.Add<engine::ui::Text>());
    panel.Initialize(Level("Level_101"));
    world.Tick(1.0f / 60);

    EXPECT_EQ(panel.m_HeroTeamPowerLabel->GetText(), "Team Power\n9999");
    ASSERT_EQ(panel.m_LevelSelectPartyGroupList.size(), 2u);
    EXPECT_FLOAT_EQ(engine::ui::RectOf(strip).SizeDelta().x, 1200);
    const LoadedParty* shown = panel.SelectedHeroParty();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->saveableCharacters[0], nullptr);
    EXPECT_EQ(shown->saveableCharacters[1], nullptr) << "an id no owned hero has leaves its slot empty";

    // There is no party before the first, so the index stays 0 and does not wrap round to the
    // last.
    panel.OnPrevButtonClick();
    EXPECT_EQ(panel.m_SelectedPartyDataIdx, 0);
    // With two parties the highest index is 1: the first tap goes there and the second changes
    // nothing.
    panel.OnNextButtonClick();
    panel.OnNextButtonClick();
    EXPECT_EQ(panel.m_SelectedPartyDataIdx, 1);
    // The strip slides over several frames, so 40 of them, two thirds of a second, are run before
    // its place is read. Page 1 rests at -1 * 600.
    for (int i = 0; i < 40; ++i)
        world.Tick(1.0f / 60);
    EXPECT_NEAR(strip.LocalPosition().x, -600, 0.5f);
}

TEST_F(InfoPanels, LootCardsFollowTheShowTypeAndPoolAcrossCalls)
{
    const auto* table = GameDefinitions::Set().Find<DropTable>("DropTable_Wave_Default");
    ASSERT_NE(table, nullptr);
    engine::Node& node = world.CreateNode("Loots");
    engine::Node& parent = node.AddChild("Cards");
    auto& loots = node.Add<DungeonUI_Loots>();
    loots.spawnPool = engine::Ref<engine::Pool>(&node.Add<engine::Pool>("LootPool"));
    loots.cardParent = engine::Ref<engine::Node>(&parent);
    loots.characterCardPref = "TestHeroLoot";
    loots.gadgetCardPref = "TestGearLoot";
    loots.currencyCardPref = "TestCurrencyLoot";
    world.Tick(1.0f / 60);

    // Both counts are taken from the table, so the expectations follow its content.
    const int guaranteed = static_cast<int>(table->entries_Guaranteed.size());
    const int chance = static_cast<int>(table->entries_Random.size());
    struct Case {
        DungeonUI_Loots::ShowType type;
        int cards;
        bool shown;
    };
    using Show = DungeonUI_Loots::ShowType;
    // None still spawns the cards of both lists and hides the row, so its count equals that of All
    // and the visibility tells them apart.
    for (const Case& c : {Case{Show::GuaranteedDrop, guaranteed, true}, Case{Show::ChanceDrop, chance, true},
                          Case{Show::All, guaranteed + chance, true}, Case{Show::None, guaranteed + chance, false}}) {
        loots.InitValues(table, c.type);
        world.Tick(1.0f / 60);
        // The pool counts the cards of the present call alone. If those of the call before were
        // not given back, the numbers would add up from case to case.
        EXPECT_EQ(loots.spawnPool->Count(), c.cards) << static_cast<int>(c.type);
        EXPECT_EQ(node.ActiveSelf(), c.shown);
        // None leaves the node hidden, so it is shown again for whichever case might follow.
        node.SetActive(true);
    }
    // Whichever of the three templates a card came from, it must have been given its data.
    for (engine::Node* card : loots.spawnPool->Spawned())
        EXPECT_NE(card->Get<CardInstance>()->SaveableData(), nullptr);
}

TEST_F(InfoPanels, TheOlderAllyListSizesByWholeRowsAndHighlightsOneCard)
{
    engine::Node& node = world.CreateNode("List");
    engine::Node& parent = node.AddChild("Cards");
    auto& list = node.Add<LevelSelectCharacterList>();
    list._parentRect = engine::Ref<engine::Node>(&parent);
    list._prefabCharacterCard = "TestSupportCard";
    list.cardTemplateHeight = 300;
    auto ally = [](int i) {
        return SupportAlly("p" + std::to_string(i), "Player " + std::to_string(i), 1, false, true,
                           std::make_shared<SaveableCharacterData>("Character_Angel_Mechanic", 100, 0, 0,
                                                                   "ally-" + std::to_string(i)));
    };
    list._supportCharacterSetPreset =
        GameDefinitions::Set().Find<SupportCharacterSetPreset>("SupportCharacterSetPreset_Guild");
    ASSERT_NE(list._supportCharacterSetPreset, nullptr);

    struct Case {
        int allies;
        float height;
    };
    // Three cards make a row, and the height is 300 a row plus 10: 4 allies need two rows and 610,
    // 3 allies need one row and 310, and no allies leave 10.
    for (const Case& c : {Case{4, 610}, Case{3, 310}, Case{0, 10}}) {
        std::vector<SupportAlly> allies;
        for (int i = 0; i < c.allies; ++i)
            allies.push_back(ally(i));
        const SupportCharacterSet set(std::move(allies));
        list.Initialize(&set);
        world.Tick(1.0f / 60);
        EXPECT_EQ(static_cast<int>(list._instances.size()), c.allies);
        EXPECT_FLOAT_EQ(engine::ui::RectOf(parent).SizeDelta().y, c.height) << c.allies << " allies";
        // The list is put at the same place on every call, whatever its height.
        EXPECT_FLOAT_EQ(engine::ui::RectOf(parent).AnchoredPosition().y, -800);
    }

    list.Initialize();
    world.Tick(1.0f / 60);
    // Without a set the list shows the preset's allies, each lending its own hero.
    ASSERT_EQ(list._supportPlayerNames(), (std::vector<std::string>{"Lumen", "Skyward", "Tidecall", "Old Oak"}));
    ASSERT_NE(list._supportAllies.front().saveableCharacterData(), nullptr);
    EXPECT_EQ(list._supportAllies.front().saveableCharacterData()->masterID, "Hero_Solenne");
    EXPECT_TRUE(list._supportAllies.front().isAlly());
    // Filling the list chooses no card, so there is no active ally until one is clicked.
    EXPECT_EQ(list.activeSupportAlly(), nullptr);
    list._instances[0]->CardClicked();
    // The second click has to take the highlight off the first card, because the list keeps a
    // single active index.
    list._instances[1]->CardClicked();
    EXPECT_FALSE(list._instances[0]->isSelected());
    EXPECT_EQ(list.activeSupportCardIndex(), 1);
    ASSERT_NE(list.activeSupportAlly(), nullptr);
    // The id comes from the preset and is not the shown name, which is "Skyward" for this second
    // card.
    EXPECT_EQ(list.activeSupportAlly()->playerID(), "preset.kestrel");
}

} // namespace
