/*
 * Covers the card viewers of heroes and gear, their power-up panels, the row of dots, the cleaning
 * of a card list and the button that expands the inventory. A viewer takes its input from statics:
 * a test fills the record list, the list flag and the selected index first, then opens the scene,
 * and reaches the viewer or panel through its Instance. The checks compare the account before and
 * after an action, with Run or Pump in between where an answer comes later.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/cloud_hooks.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/inventory_cloud.h"
#include "game/data/save/player_data_cloud.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/card_info/character_panels.h"
#include "game/heroes/card_info/character_viewer.h"
#include "game/heroes/card_info/gadget_viewer.h"
#include "game/heroes/card_info/indexer.h"
#include "game/heroes/expand_inventory_slot_button.h"
#include "game/heroes/selectable_cards.h"
#include "heroes_fixture.h"
#include "scenes/battle_view/hud_templates.h"
#include "scenes/heroes/card_info_scenes.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/heroes/hero_panel_scenes.h"
#include "scenes/heroes/viewer_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_templates.h"

namespace {

// Signs in, loads one blade and two heroes and offers helpers to make gear and open a viewer. A
// fatal assertion inside a helper returns from that helper alone, so the wrappers around sign-in
// and loading are what end SetUp when either fails.
struct CardInfo : heroes_testing::HeroesTest {
    void SetUp() override
    {
        HeroesTest::SetUp();
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        scenes::RegisterViewerScenes();
        scenes::RegisterHeroPanelScenes();
        scenes::RegisterHudTemplates();
        scenes::RegisterCardInfoScenes();
        OpenCanvas("CardInfoTest");
        ASSERT_NO_FATAL_FAILURE(SignIn("card-info-player"));
        ASSERT_NO_FATAL_FAILURE(Load({"Hero_Aster", "Hero_Marin", "Weapon_IronBlade"}));
    }
    // The two cloud instances are statics, so they are emptied here, before the base tears down,
    // and the next test does not start with this one's.
    void TearDown() override
    {
        *InventoryCloud::instance = {};
        *PlayerDataCloud::instance = {};
        HeroesTest::TearDown();
    }
    std::shared_ptr<SaveableEquipableData> Blade(const std::string& id, int xp = 0)
    {
        return Gear("Weapon_IronBlade", id, xp);
    }
    /// Opens a viewer's scene on the list that its statics hold.
    void Open(const char* scene)
    {
        // Additive loading keeps the test's own scene and canvas beside the viewer, and the frames
        // that follow let the viewer come up before a test asks for it.
        world->LoadScene(scene, engine::LoadMode::Additive);
        Run(0.2f);
    }
};

TEST(Indexer, DropsDotsFromTheFrontAndLightsOne)
{
    engine::World world;
    // A dot's template needs the child named "On", since that is the node the checks below expect
    // to be lit for the current index.
    engine::RegisterTemplate("IndexerDot", [](engine::Node& root) { root.AddChild("On"); });
    engine::Node& row = world.CreateNode("Dots");
    auto& indexer = row.Add<Indexer>();
    indexer.InitValues(5, 0);
    ASSERT_EQ(indexer.indexList.size(), 5u);
    // Held before the row shrinks: going from five dots to two drops indices 0 to 2, so the dot
    // once at index 3 must now stand at index 0.
    const engine::Ref<engine::Node> fourth = indexer.indexList[3];
    indexer.InitValues(2, 1);
    ASSERT_EQ(indexer.indexList.size(), 2u);
    EXPECT_EQ(indexer.indexList[0], fourth) << "the first three went";
    EXPECT_FALSE(indexer.indexList[0]->Find("On")->ActiveSelf());
    EXPECT_TRUE(indexer.indexList[1]->Find("On")->ActiveSelf());
    indexer.InitValues(5, 4);
    EXPECT_EQ(indexer.indexList.size(), 5u);
    EXPECT_TRUE(indexer.indexList[4]->Find("On")->ActiveSelf());
}

// Entries without a definition leave, and the selected card stays the one the opener meant.
TEST(CardInfoList, KeepsKnownCardsAndCorrectsTheSelectionPastGaps)
{
    struct Card {
        bool known;
    };
    const auto a = std::make_shared<Card>(Card{true});
    const auto c = std::make_shared<Card>(Card{true});
    const std::vector<std::shared_ptr<Card>> party{a, nullptr, std::make_shared<Card>(Card{false}), c, nullptr};
    // Index 3 is `c`. The null at 1 and the unknown card at 2 both leave from in front of it, so
    // the corrected index is 3 - 2 = 1.
    int selected = 3;
    const auto kept = KeepKnown(party, selected, [](const Card& card) { return card.known; });
    EXPECT_EQ(kept, (std::vector<std::shared_ptr<Card>>{a, c}));
    EXPECT_EQ(selected, 1);
}

// One card: no swiping and no dots; two to five: a dot each; six: no dots. Positions wrap both ways.
TEST_F(CardInfo, TheCarouselSwipesAndShowsDotsOnlyForAFewCards)
{
    for (const auto& [count, swipes, dots] : {std::tuple{1, false, false}, {3, true, true}, {6, true, false}}) {
        // The list is a static that still holds the records of the previous round.
        CardInfoViewer_Gadget::saveableRecords->clear();
        for (int i = 0; i < count; ++i)
            CardInfoViewer_Gadget::saveableRecords->push_back(
                Blade("blade-" + std::to_string(count) + "-" + std::to_string(i)));
        *CardInfoViewer_Gadget::hasList = true;
        *CardInfoViewer_Gadget::selectedIndex = 0;
        Open(CardInfoViewer_Gadget::sceneName);
        auto viewer = *CardInfoViewer_Gadget::Instance;
        ASSERT_TRUE(viewer) << count;
        EXPECT_EQ(viewer->smoothScrollSnap->HorizontalScroll(), swipes) << count;
        EXPECT_EQ(viewer->indexer->Node().ActiveSelf(), dots) << count;
        if (count == 3) {
            EXPECT_EQ(viewer->indexer->indexList.size(), 3u);
            viewer->OnCardIndexChange(-1, CardInfoCarousel::ScrollDirection::LEFT);
            EXPECT_EQ(viewer->currentCardIndex, 2) << "left of the first is the last";
        }
        // The scene goes before the next round, so that Instance then gives a viewer built for the
        // new count.
        world->UnloadScene(CardInfoViewer_Gadget::sceneName);
        Run(0.1f);
    }
}

// Gear gives no experience as fodder: the power-up spends neither the gold nor the gear.
TEST_F(CardInfo, AGearPowerUpThatGainsNothingSpendsNothing)
{
    auto shown = Blade("shown-blade");
    // The account now holds two blades; the shown one is not offered as its own fodder, which is
    // why the panel loads one card.
    Blade("fodder-blade");
    Account().AddResource("Gold", "", 5000, false);
    *CardInfoViewer_Gadget::saveableRecords = {shown};
    *CardInfoViewer_Gadget::hasList = true;
    *CardInfoViewer_Gadget::selectedIndex = 0;
    Open(CardInfoViewer_Gadget::sceneName);
    auto panel = *CardInfoViewer_GadgetPowerUp::Instance;
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->loadedCards.size(), 1u);
    panel->CardClicked(*panel->loadedCards.front());
    // A cost above zero makes the unchanged gold below mean something.
    EXPECT_GT(panel->PowerUpCost(), 0);
    const int gold = Account().GetSaveableCurrencyCurrentValue("Gold");
    panel->PowerUpButtonClikced();
    Run(0.1f);
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Gold"), gold);
    EXPECT_TRUE(Account().inventorySaveData.ownedEquipables.Find("fodder-blade"));
    EXPECT_EQ(shown->xpTotal, 0);
}

// A hero fed another takes its experience. The costs leave the account only once the backend has taken them:
// the ruridozo goes, while a fed hero that the backend does not hold stays.
TEST_F(CardInfo, AHeroPowerUpTakesTheFedHerosExperience)
{
    auto hero = Hero("Hero_Aster", "fed-to");
    auto fodder = Hero("Hero_Marin", "fodder", 900);
    backend::InstallCloudHooks();
    // The cloud gets its EM by a request, which Pump has to see through, while the account's
    // Rerozode is added directly on the next step.
    InventoryCloud::SendAddCurrency("EM", 100000, {});
    ASSERT_TRUE(Pump());
    Account().AddResource("Rerozode", "", 100000, false);
    *CardInfoViewer_Character::saveableRecords = {hero, fodder};
    *CardInfoViewer_Character::hasList = true;
    *CardInfoViewer_Character::selectedIndex = 0;
    Open(CardInfoViewer_Character::sceneName);
    auto panel = *CardInfoViewer_CharacterPowerUp::Instance;
    ASSERT_TRUE(panel);
    panel->Show(hero);
    ASSERT_EQ(panel->loadedCards.size(), 1u);
    panel->CardClicked(*panel->loadedCards.front());
    // Gain, cost and balance are read before the boost finishes, while the fodder card is still
    // chosen.
    const int gained = fodder->ScapForXPValue(hero->tier());
    ASSERT_GT(gained, 0);
    const int cost = panel->PowerUpCost();
    const int ruridozo = Account().GetSaveableCurrencyCurrentValue("Rerozode");
    // The experience and the viewer's list change within this call. The balance is compared twice:
    // unchanged right after it, and lower by the cost once 0.2 seconds have run.
    panel->OnBoostFinish(panel->NewXp());
    EXPECT_EQ(hero->xpTotal, gained);
    EXPECT_EQ(CardInfoViewer_Character::saveableRecords->size(), 1u);
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Rerozode"), ruridozo);
    Run(0.2f);
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Rerozode"), ruridozo - cost);
    EXPECT_TRUE(Account().inventorySaveData.ownedCharacters.FindSavableCharacterData("fodder"));
}

// A hero of a party and the last hero cannot be sold; with five left the sale asks first.
TEST_F(CardInfo, SellingRefusesPartyHeroesAndTheLastOneAndAsksAtFive)
{
    auto first = Hero("Hero_Aster", "sell-0");
    *CardInfoViewer_Character::saveableRecords = {first};
    *CardInfoViewer_Character::hasList = true;
    *CardInfoViewer_Character::selectedIndex = 0;
    Open(CardInfoViewer_Character::sceneName);
    auto viewer = *CardInfoViewer_Character::Instance;
    ASSERT_TRUE(viewer);
    EXPECT_FALSE(viewer->CanSellCard()) << "the last hero";
    // Four more heroes make five, where the answer is still no because a box asks; the sixth,
    // added after that check, allows the sale.
    for (int i = 1; i < 5; ++i)
        Hero("Hero_Marin", "sell-" + std::to_string(i));
    EXPECT_FALSE(viewer->CanSellCard()) << "five heroes: the box asks";
    Hero("Hero_Marin", "sell-5");
    EXPECT_TRUE(viewer->CanSellCard());
    auto party = std::make_shared<SaveablePartyData>(0, "Party");
    // The first hero now stands in slot 0 of a party, so the sale is refused although six heroes
    // are owned.
    party->saveableCharacters.idList = {"sell-0", "", "", "", ""};
    Account().partySaveData.savedParties = {party};
    EXPECT_FALSE(viewer->CanSellCard()) << "a party hero";
    Run(0.1f);
}

// The slot button shows itself exactly while the account's cap is below the backend's hard limit.
TEST_F(CardInfo, TheSlotButtonHidesAtTheHardLimit)
{
    engine::Node& node = canvas->AddChild("Expand");
    node.Add<engine::ui::Button>();
    auto& button = node.Add<Brelvik::Tavorin::ExpandInventorySlotButton>();
    button._assignedLimitType = Brelvik::Tavorin::ExpandInventorySlotButton::LimitType::Gear;
    // The case of 101 of 100 shows that the button compares with less-than and not with unequal: a
    // cap already above the limit hides it too.
    for (const auto& [limit, hard, shown] : {std::tuple{100, 100, false}, {95, 100, true}, {101, 100, false}}) {
        Account().inventorySaveData.ownedEquipables.instanceLimit = limit;
        button.OnHardLimitFetchSuccess({0, hard, 0});
        EXPECT_EQ(node.ActiveSelf(), shown) << limit << " of " << hard;
    }
}

} // namespace
