/*
 * Runs the ally panels and the older level display against the game's real definitions, with
 * widgets built in code instead of prefabs. The fixture registers small templates under the names
 * the panels are given, and swaps scene loading for a hook that just records the scene's name.
 * Each test wires a panel by hand, fills it, lets a few frames run and then reads labels,
 * selection and account back. Selection, hub and templates are shared state outside the fixture's
 * own world, so setup comes before the first fill. A fault recorded along the way fails the test
 * at the end, even when its own checks pass.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/scene_transition.h"
#include "game/social/support_character_set.h"
#include "game/tutorials/pickable_widgets.h"
#include "game/tutorials/rect_fetcher.h"
#include "game/tutorials/rect_fetcher_register.h"
#include "game/world_map/chapter_browsing.h"
#include "game/world_map/level_select_chapter_data.h"
#include "game/world_map/level_select_character_list.h"
#include "game/world_map/level_select_display.h"
#include "game/world_map/level_select_node.h"
#include "game/world_map/level_select_preset_ally_panels.h"
#include "game/world_map/level_select_support_ally_card.h"
#include "scenes/popups/popup_templates.h"

#include <gtest/gtest.h>

namespace {

using Brelvik::Tavorin::SupportCharacter::MockNames;
using Brelvik::Tavorin::SupportCharacter::SupportCharacterSetPreset;

// Used twice: Preset() looks the set up by this key, and the first test gives the same key to the
// panel, so expected and shown cards come from one definition.
constexpr const char* presetId = "SupportCharacterSetPreset_Guild";

/// The preset ally panels and the older level display, over the game's own content.
class OlderDisplays : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The count is reset before the templates are registered, so a fault during registration
        // also reaches the check in TearDown.
        engine::ResetFaultCount();
        scenes::RegisterPopupTemplates();
        // The keys here must match the prefab names the tests write into the panels and the
        // character list.
        engine::RegisterTemplates({
            {"TestPresetCard",
             [](engine::Node& root) {
                 root.Add<CharacterCardSupport>();
                 root.Add<PickableButton>();
                 // The flag is cleared while the template is built, before the panel gives the
                 // card its id. The first test then expects to find the rectangle under that id.
                 root.Add<RectFetcherRegister>().registerOnEnable = false;
             }},
            {"TestAllyCard",
             [](engine::Node& root) {
                 // The card writes to its view's labels, so each one gets a text on a child node
                 // of its own. Stars are held under a separate root, away from the labels.
                 auto& card = root.Add<LevelSelectSupportAllyCard>();
                 card.view.nameLabel = &root.AddChild("Name").Add<engine::ui::Text>();
                 card.view.attackLabel = &root.AddChild("Attack").Add<engine::ui::Text>();
                 card.view.healthLabel = &root.AddChild("Health").Add<engine::ui::Text>();
                 card.view.starRoot = &root.AddChild("Stars");
             }},
            {"TestSupportCard", [](engine::Node& root) { root.Add<CharacterCardSupport>(); }},
        });
        // The continuation is dropped, so nothing that should follow a load runs and the display
        // under test stays usable after it has started a battle.
        SceneTransition::SetLoadSceneHook(
            [this](const std::string& scene, SceneTransition::Continuation) { loadedScenes.push_back(scene); });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to be gone before the fixture is; a later load
        // would otherwise write into a destroyed vector.
        SceneTransition::SetLoadSceneHook({});
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    // Throws instead of returning null, so callers can use the reference without a check; the test
    // framework reports the exception as a failure of the running test.
    static const SupportCharacterSetPreset& Preset()
    {
        const auto* preset = GameDefinitions::Set().Find<SupportCharacterSetPreset>(presetId);
        if (!preset)
            throw std::runtime_error("no preset");
        return *preset;
    }
    // Three frames by default, 0.05 seconds of game time, for work that is finished in a frame
    // step and not in the call itself.
    void Tick(int frames = 3)
    {
        for (int i = 0; i < frames; ++i)
            world.Tick(1.0f / 60);
    }
    // Finds a visible message box by its exact title, or returns null. A box may have no title
    // label, so the pointer is tested before its text is read.
    MessageBoxPopup* ShownBox(std::string_view title)
    {
        for (auto* box : world.FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown() && box->titleLabel && box->titleLabel->GetText() == title)
                return box;
        return nullptr;
    }

    engine::World world;
    // Scene names in the order they were asked for, so a test can check both which scene was
    // loaded and that there was just one load.
    std::vector<std::string> loadedScenes;
};

TEST_F(OlderDisplays, ThePresetPanelNamesItsCardsForTutorialsAndChoosesOnlyOnATap)
{
    engine::Node& node = world.CreateNode("Panel");
    engine::Node& root = node.AddChild("Cards");
    auto& panel = node.Add<LevelSelectSupportPanel>();
    panel.supportAllyRoot = &root;
    panel.supportAllyPrefab = "TestPresetCard";
    // This panel gets the preset by id, and the ally panel in the next test gets a pointer to it,
    // so the two tests cover both ways in.
    panel.m_DebugSupportPresetRef = presetId;
    panel.PopulateSupportAllies(true);
    Tick();

    const auto& cards = panel.PresetCards();
    // The size must match before the loop indexes the cards. The later steps use card 2, so the
    // preset needs at least three entries.
    ASSERT_EQ(cards.size(), Preset().presets.size());
    // The ids count from zero in list order: the first card ends in "Ally.0" and the third in
    // "Ally.2".
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->Node().Get<PickableButton>()->Id(),
                  "LevelSelect.Loadout.SupportHeroes.Ally." + std::to_string(i));
    // No card is chosen by itself, and the fill is no part of the live lists' count.
    EXPECT_EQ(LevelSelectSupportAllyPanel::SelectedSupportCard(), nullptr);
    EXPECT_EQ(LevelSelectSupportAllyPanel::LoadingCount(), 0);

    // Stands in for a tap. The card, its own selected flag and the shared ally must then agree;
    // the ally is matched by player id against the same position in the preset.
    cards[2]->CardClicked();
    EXPECT_EQ(LevelSelectSupportAllyPanel::SelectedSupportCard(), cards[2].Get());
    EXPECT_TRUE(cards[2]->isSelected());
    ASSERT_TRUE(LevelSelectSupportAllyPanel::SelectedSupportAlly()) << "the live lists' fills compare with it";
    EXPECT_EQ(LevelSelectSupportAllyPanel::SelectedSupportAlly()->playerID(), Preset().supportAllies()[2].playerID());

    EXPECT_TRUE(RectFetcher::Has("LevelSelect.Loadout.SupportHeroes.Ally.1")) << "tutorials can point at it";

    // A second fill replaces the cards, and the chosen one goes with them; the new cards keep the ids.
    panel.PopulateSupportAllies(true);
    Tick();
    // Counted after the frames have run. If the first fill's cards had stayed, the root would hold
    // twice the preset's size.
    EXPECT_EQ(root.Children().size(), Preset().presets.size());
    EXPECT_EQ(LevelSelectSupportAllyPanel::SelectedSupportCard(), nullptr);
    EXPECT_TRUE(RectFetcher::Has("LevelSelect.Loadout.SupportHeroes.Ally.1"));
}

TEST_F(OlderDisplays, TheAllyPanelShowsEachLenderWithTheHerosAttackLifeAndRank)
{
    engine::Node& node = world.CreateNode("Panel");
    engine::Node& root = node.AddChild("Cards");
    auto& panel = node.Add<LevelSelectAllyPanel>();
    panel.supportAllyRoot = &root;
    panel.supportAllyPrefab = "TestAllyCard";
    panel.m_DebugSupportPreset = &Preset();
    panel.PopulateSupportAllies(false);
    Tick();

    // The list is kept in a local for the whole test, since the hero references taken in the loop
    // point into its entries.
    const auto allies = Preset().supportAllies();
    const auto& cards = panel.AllyCards();
    ASSERT_EQ(cards.size(), allies.size());
    // Which name a card gets is not fixed, so the loop checks only that the shown name is one of
    // these.
    const std::vector<std::string> names = MockNames();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& card = *cards[i];
        const auto& hero = *allies[i].saveableCharacterData();
        // Adds the hero's id to the message of a failing check, as the loop runs the same lines
        // for each ally.
        SCOPED_TRACE(hero.masterID);
        EXPECT_NE(std::ranges::find(names, card.view.nameLabel->GetText()), names.end()) << "a made-up name";
        ASSERT_NE(allies[i].characterObject(), nullptr) << "the panel holds its heroes loaded";
        // Rules out a match on zero: the label below is compared with this same value, and "0" on
        // both sides would pass without showing that the levelled stats work.
        EXPECT_GT(hero.GetAttackLeveledValue(true), 0);
        // The number comes first and the word goes on a second line, so an attack of 120 reads
        // "120" above "Attack". Health follows the same pattern.
        EXPECT_EQ(card.view.attackLabel->GetText(), std::to_string(hero.GetAttackLeveledValue(true)) + "\nAttack");
        EXPECT_EQ(card.view.healthLabel->GetText(), std::to_string(hero.GetHpLeveledValue(true)) + "\nHealth");
        // One star object per tier. The second fill below must not add to them.
        EXPECT_EQ(static_cast<int>(card.view.stars.size()), hero.tier());
        EXPECT_EQ(card.GetSupportAlly().playerID(), allies[i].playerID());
    }
    // A second fill starts over rather than adding stars or cards.
    panel.PopulateSupportAllies(false);
    Tick();
    EXPECT_EQ(root.Children().size(), allies.size());
}

TEST_F(OlderDisplays, TheLevelDisplayStartsTheBattleWithTheDevicesEnergyPartyAndAlly)
{
    auto& hub = RPGGameData::Instance();
    auto& account = hub.AccountData();
    // The loop variable is a C string, so it is wrapped in a std::string to compare text and not
    // addresses. The last argument is the id by which the party below refers to the character.
    for (const char* id : {"aster", "bramble"})
        account.inventorySaveData.ownedCharacters.AddNewCharacter({std::make_shared<SaveableCharacterData>(
            id == std::string("aster") ? "Hero_Aster" : "Hero_Bramble", 100, 1, 0, id)});
    auto party = std::make_shared<SaveablePartyData>(0, "Old guard");
    // The first two entries are the ids given to the characters above, which ties the party to
    // heroes the account owns.
    party->saveableCharacters.idList = {"aster", "bramble", "", "", ""};
    account.partySaveData.savedParties = {party};
    account.partySaveData.SetCurrentPartyIndex(0);
    const auto* energy = MasterIDManager::DefaultResources().energy.Get();
    ASSERT_NE(energy, nullptr);
    // Twenty is the starting amount for the sums below, and it has to cover the level's cost or
    // the first start would be refused.
    account.inventorySaveData.ownedMaterials.AddNewMaterial(
        SaveableCurrencyData::NewCurrency(energy->MasterId(), 20, ""));
    const auto* chapter = GameDefinitions::Set().Find<ChapterData>("Region_Greenvale.Chapter1");
    ASSERT_NE(chapter, nullptr);
    // Set before the display opens; the header's number and name are later compared with this same
    // chapter.
    ChapterBrowsing::Current().activeChapterData = chapter;
    const LevelData* level = chapter->LevelDataList().front().Get();
    ASSERT_NE(level, nullptr);
    // With a free level the energy sum would hold without any spending, and the refusal further
    // down could not happen.
    ASSERT_GT(level->StaminaCost(), 0);

    engine::Node& root = world.CreateNode("Display");
    auto& display = root.Add<LevelSelectDisplay>();
    auto& header = root.AddChild("Header").Add<LevelSelectChapterData>();
    header._chapterLabel_Number = &root.AddChild("Number").Add<engine::ui::Text>();
    header._chapterLabel_DisplayName = &root.AddChild("Name").Add<engine::ui::Text>();
    // The display reaches its parts through these pointers, so they are all in place before
    // Initialize. The nodes belong to the world, and the display merely refers to them.
    display._chapterAndLevelData = &header;
    display._resourceCostLabel = &root.AddChild("Cost").Add<engine::ui::Text>();
    engine::Node& listNode = root.AddChild("Allies");
    auto& list = listNode.Add<LevelSelectCharacterList>();
    list._parentRect = &listNode.AddChild("Cards");
    list._prefabCharacterCard = "TestSupportCard";
    list._supportCharacterSetPreset = &Preset();
    display._supportCharacterList = &list;
    auto& loadout = root.AddChild("Party").Add<LoadoutDisplay>();
    display._playerLoadoutDisplay = &loadout;
    display._missionResourceCost = energy;
    // Hidden first, so the later ActiveSelf check shows that Initialize opens the display.
    root.SetActive(false);

    auto& nodeObject = world.CreateNode("Level_1");
    auto& levelNode = nodeObject.Add<LevelSelectNode2D>();
    levelNode.SetLevelData(level);
    // The level reaches the display through the map node that was tapped, and is not passed
    // directly.
    display.Initialize(levelNode);
    Tick();
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(display.Level(), level);
    // For a cost of 6 the button would read "Start battle x6".
    EXPECT_EQ(display._resourceCostLabel->GetText(), "Start battle x" + std::to_string(level->StaminaCost()));
    EXPECT_EQ(header._chapterLabel_Number->GetText(), chapter->ChapterSubtitle());
    EXPECT_EQ(header._chapterLabel_DisplayName->GetText(), chapter->ChapterTitle());
    ASSERT_EQ(list._instances.size(), Preset().presets.size());

    // The chosen support card's ally goes into the battle with the party, and the energy is spent here.
    list._instances[1]->CardClicked();
    display.UI_StartBattle();
    // With a cost of 5 the account would go from 20 to 15. Comparing the whole scene list below
    // also proves that one start asks for one load.
    EXPECT_EQ(account.GetSaveableCurrencyCurrentValue(energy->MasterId()), 20 - level->StaminaCost());
    EXPECT_EQ(loadedScenes, std::vector<std::string>{LevelSelectDisplay::battleScene});
    EXPECT_EQ(hub.LevelData(), level);
    // The ally is optional in the hub, so it is checked before its player id is read and compared
    // with the list's choice.
    ASSERT_TRUE(hub.activeSupportAlly.has_value());
    EXPECT_EQ(hub.activeSupportAlly->playerID(), list.activeSupportAlly()->playerID());
    ASSERT_NE(hub.ActivePlayerParty(), nullptr);

    // Below the cost nothing is spent and nothing loads.
    account.ConsumeResource(energy->MasterId(), account.GetSaveableCurrencyCurrentValue(energy->MasterId()) - 1, false);
    display.UI_StartBattle();
    Tick();
    ASSERT_NE(ShownBox("INSUFFICIENT ENERGY"), nullptr);
    EXPECT_EQ(ShownBox("INSUFFICIENT ENERGY")->bodyLabel->GetText(), "You need more energy to play!");
    EXPECT_EQ(account.GetSaveableCurrencyCurrentValue(energy->MasterId()), 1);
    // Still the one load from the first start.
    EXPECT_EQ(loadedScenes.size(), 1u);

    // Back closes the display (without a scale-down animation, at once) and leaves the back actions.
    display.UI_Back();
    EXPECT_FALSE(root.ActiveSelf());
}

} // namespace
