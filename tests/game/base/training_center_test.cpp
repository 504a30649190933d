/*
 * Drives the training centre from the player's side: a test presses a slot's button, answers the
 * box or prompt that follows, then compares the slot's state with the local balances, the
 * backend's balances and the stored training record. The fixture signs in, loads the player data
 * and then the inventory, and opens the window last, so a test begins on a synced account. Backend
 * replies arrive while the world is pumped, which is why answers are followed by a settling step
 * before results are read. The final test needs neither window nor account and draws heroes from a
 * hand-built drop table.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/backend/backend_client.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/cloud_hooks.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/player_data_controller.h"
#include "game/base/base_building_save_data.h"
#include "game/base/building_canvas.h"
#include "game/base/building_object.h"
#include "game/base/feature_window.h"
#include "game/base/training_center_menu_item.h"
#include "game/base/training_center_prompts.h"
#include "game/base/training_center_window.h"
#include "game/base/training_slot_hero.h"
#include "game/base/training_slot_object.h"
#include "game/base/training_slot_save_data.h"
#include "game/battle_view/droppable_item.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/drop_table.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/heroes_fixture.h"
#include "game/heroes/selectable_cards.h"
#include "scenes/base/training_module.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/live/level_up_pass_scenes.h"
#include "scenes/popups/popup_templates.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

using ButtonType = MessageBoxPopup::ButtonType;
using State = TrainingCenterMenuItemState;
using HalvernCore::CloudDataUtility::CloudDataUtility;
using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;

/// The training centre's window over a new account on the real service, brought in as the start-up
/// brings it in: the training record from its title-data default, the buildings from the inventory.
struct TrainingCenter : heroes_testing::HeroesTest {
    // Null until SetUp has synced and built the window. It points at a component on a node of the
    // world, so the fixture does not delete it.
    TrainingCenterWindow* window = nullptr;

    // The order matters: hooks and templates first, then the sign-in, the sync and the window. A
    // window opened before the sync would show slots from a record that has not arrived yet.
    void SetUp() override
    {
        HeroesTest::SetUp();
        // The game's start puts the device's records in touch with the backend.
        backend::InstallCloudHooks();
        // Templates are looked up by name when something is instantiated, so they are registered
        // before the window is built further down.
        scenes::RegisterPopupTemplates();
        scenes::RegisterTrainingWindow();
        scenes::RegisterCardTemplates();
        OpenCanvas("TrainingCenterTest");
        // A fatal failure inside SignIn leaves just that function. The wrapper makes SetUp stop as
        // well, so the sync is not attempted without an account.
        ASSERT_NO_FATAL_FAILURE(SignIn("training-player"));
        auto& sync = world->CreateNode("Sync");
        auto& inventory = sync.Add<CloudInventoryController>();
        auto& playerData = sync.Add<PlayerDataController>();
        bool synced = false;
        // The two loads are chained: the finished player data starts the inventory request, and
        // the finished inventory sets the flag. Both listeners are attached before GetPlayerData,
        // so neither completion can be missed.
        playerData.OnFinish.Add(&listener, [&inventory] { inventory.RetrieveCloudInventory(); });
        inventory.OnSyncingFinish.Add(&listener, [&synced] { synced = true; });
        playerData.GetPlayerData();
        // The flag belongs to the second step, so waiting for it covers both loads.
        ASSERT_TRUE(Pump([&synced] { return synced; }));
        window = world->Instantiate(TrainingCenterWindow::templateName, canvas).Get<TrainingCenterWindow>();
        ASSERT_NE(window, nullptr);
        window->Initialize();
        window->OpenPopup();
        // Gives the opened window a few frames before a test reads its labels and states.
        Run(0.1f);
    }

    // Uses at(), so an index beyond the menu's entries throws instead of reading past the end. The
    // tests use 0 to 2, one for each training option.
    TrainingCenterMenuItem& Item(std::size_t index) { return *window->_menuItems.at(index); }
    // Hidden boxes can remain in the world, so the search result is filtered by IsShown. Each
    // string is the title, a colon and a space, then the body, which lets a test compare text and
    // number of boxes in one go.
    std::vector<std::string> ShownBoxes()
    {
        std::vector<std::string> shown;
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown())
                shown.push_back(box->titleLabel->GetText() + ": " + box->bodyLabel->GetText());
        return shown;
    }
    /// Answers the one box shown, then lets the backend answer.
    void Answer(ButtonType answer)
    {
        // If several boxes were shown, the last one found would get the answer. If none is shown,
        // the assertion records a failure and leaves this helper before the click.
        MessageBoxPopup* shown = nullptr;
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown())
                shown = box;
        ASSERT_NE(shown, nullptr);
        shown->OnButtonClick(answer);
        Settle();
    }
    // Pumps first so that pending replies are delivered, then runs 0.2 seconds of game time so
    // that the window can react to them.
    void Settle()
    {
        Pump();
        Run(0.2f);
    }
    // Reads the account in memory and sends no request, so comparing it with Backend() shows
    // whether both sides agree.
    static int Local(const char* currency) { return Account().GetSaveableCurrencyCurrentValue(currency); }
    /// The backend's balances by code and its hero instances.
    std::pair<std::map<std::string, std::int64_t>, std::vector<std::string>> Backend()
    {
        std::map<std::string, std::int64_t> balances;
        std::vector<std::string> heroes;
        // Set by the success and by the failure callback, so a refused request ends the wait too.
        // The result is then empty, and looking up a currency code in it yields 0.
        bool read = false;
        CloudInventoryUtility::RetrieveCloudInventory(
            [&](const tavorin::protocol::calls::GetInventoryResult& result) {
                for (const auto& [code, amount] : result.VirtualCurrency)
                    balances[code] = amount;
                // The inventory also holds items that are not heroes, such as buildings. Filtering
                // by class keeps the hero count unaffected by them.
                for (const auto& item : result.Inventory)
                    if (item.at("ItemClass").as_string() == "character")
                        heroes.emplace_back(item.at("ItemInstanceId").as_string());
                read = true;
            },
            [&](int) { read = true; });
        // The callbacks write into this function's locals by reference, so the reply is awaited
        // here before the values are returned.
        EXPECT_TRUE(Pump([&read] { return read; }));
        return {balances, heroes};
    }
    // Reads the training record back from the backend as raw text, so that a test checks what was
    // really saved and not the copy in memory. The wait ends on the first text that is not empty,
    // so an empty record counts as a failure.
    std::string StoredRecord()
    {
        std::string text;
        CloudDataUtility::LoadPlayerCloudData("trainingSlotKey", [&text](const std::string& value) { text = value; });
        EXPECT_TRUE(Pump([&text] { return !text.empty(); }));
        return text;
    }
};

// Follows one slot through its whole cycle, Ready, InUse, Completed and Ready again, and checks
// after each payment that the local and the backend balance fell by the same amount.
TEST_F(TrainingCenter, StartRushAndClaimPayOnBothSidesAndTheHeroComesFromTheBackend)
{
    // A new account's record, from the title data, has a slot for every training option.
    std::vector<std::string> slots, options;
    for (const auto& slot : TrainingSlotSaveData::Of(Account()).trainingSlots)
        slots.push_back(slot->masterID);
    for (const auto* option : GameDefinitions::Set().All<TrainingSlotObject>())
        options.push_back(option->MasterId());
    // The order of slots and options carries no meaning here. Sorting both lists makes the
    // comparison fail just for a missing, extra or repeated id.
    std::ranges::sort(slots);
    std::ranges::sort(options);
    EXPECT_EQ(slots, options);
    ASSERT_EQ(window->_menuItems.size(), 3u) << "one entry per training option";
    EXPECT_EQ(Item(0).state(), State::Ready) << "the centre starts at level 1";
    EXPECT_EQ(Item(1).state(), State::Ready);
    EXPECT_EQ(Item(2).state(), State::NeedsUpgrade);
    EXPECT_EQ(Item(2)._errorLabel->GetText(), "Needs Upgrade");
    // Later checks use differences from these balances, 300 gold, 50 Rerozode and 10 gems, so the
    // test does not depend on how much a new account starts with.
    const int gold = Local("Gold"), rerozode = Local("Rerozode"), gems = Local("Gems");
    // Remembered so that the hero granted by the claim can be told apart from those the account
    // already had.
    const auto heroesBefore = Backend().second;

    Item(0).Try_Start_Training();
    Run(0.1f);
    // Pressing start pays nothing yet. The slot asks first, and the expected list also proves that
    // no second box is open.
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"RECRUIT: Are you sure you want to Train a Recruit"}));
    Answer(ButtonType::Yes_Ok);
    EXPECT_EQ(Item(0).state(), State::InUse);
    EXPECT_EQ(Item(1).state(), State::NeedsMoreSlots) << "one training at a time";
    EXPECT_EQ(Local("Gold"), gold - 300);
    EXPECT_EQ(Local("Rerozode"), rerozode - 50);
    // The backend keeps the currencies under short codes: GO is compared with Gold, EM with
    // Rerozode and, after the rush, GM with Gems.
    auto [balances, heroes] = Backend();
    EXPECT_EQ(balances["GO"], gold - 300) << "the spend reaches the backend, so no sync refunds it";
    EXPECT_EQ(balances["EM"], rerozode - 50);
    // No other slot can be training at this point, so finding this fragment anywhere in the record
    // means that the start was saved.
    EXPECT_NE(StoredRecord().find(R"("isTrainingKey":true)"), std::string::npos);

    Item(0).Try_Rush_Training();
    Run(0.1f);
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"[Rush Training]:  Finish this training session now? "}));
    Answer(ButtonType::Yes_Ok);
    // A rush completes the training but does not claim it. The hero is still to be collected, and
    // the price is 10 gems on both sides.
    EXPECT_EQ(Item(0).state(), State::Completed);
    EXPECT_EQ(Local("Gems"), gems - 10);
    EXPECT_EQ(Backend().first["GM"], gems - 10);
    EXPECT_NE(StoredRecord().find(R"("wasRushedKey":true)"), std::string::npos);

    // The window's layout shows the hero on its card; a window without one says it in a box.
    auto* claimPopup = window->Node().GetInChildren<TrainingCenterClaimPopup>(true);
    // The claim prompt is inactive until it is needed, so the search includes inactive children.
    // The check stops the test before the pointer is used.
    ASSERT_NE(claimPopup, nullptr);
    Item(0).Try_Claim_Droppables();
    Settle();
    // With a claim prompt in the layout, the result is shown there, so no message box may appear
    // as well.
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_TRUE(claimPopup->Node().ActiveInHierarchy());
    const auto heroesAfter = Backend().second;
    // Fatal on purpose: with exactly one more hero than before, the loop below finds one new id.
    // Otherwise the id could stay empty and the next check would mislead.
    ASSERT_EQ(heroesAfter.size(), heroesBefore.size() + 1);
    std::string granted;
    for (const auto& id : heroesAfter)
        if (std::ranges::find(heroesBefore, id) == heroesBefore.end())
            granted = id;
    // The lookup uses the id taken from the backend's inventory. A hero stored locally under an id
    // of its own would not be found.
    EXPECT_NE(Account().inventorySaveData.ownedCharacters.FindSavableCharacterData(granted), nullptr)
        << "the account holds the hero under the backend's instance id";
    EXPECT_EQ(Item(0).state(), State::Ready);
    EXPECT_NE(StoredRecord().find(R"("isTrainingKey":false)"), std::string::npos);
}

// Goes through the ways a start, a rush or a cancel can be turned down, and checks that none of
// them takes currency beyond what a successful start costs.
TEST_F(TrainingCenter, RefusalsAndCancelsTakeNothingMore)
{
    const int gems = Local("Gems");
    // Consumes everything above 299, which leaves the balance one short of the price of 300. With
    // 1000 gold, for example, 701 would be consumed.
    Account().ConsumeResource("Gold", Local("Gold") - 299, false);
    Item(0).Try_Start_Training();
    Run(0.1f);
    Answer(ButtonType::Yes_Ok);
    // The answer to the first box brought up this one, so the shortage is found after the player
    // confirms and not when the button is pressed.
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"NOTICE: You don't have enough Gold to start this session. "
                                                      "Would you like to purchase more?"}));
    // Accepting the offer to purchase neither starts the training nor changes the gold.
    Answer(ButtonType::Yes_Ok);
    EXPECT_EQ(Item(0).state(), State::Ready);
    EXPECT_EQ(Local("Gold"), 299);

    // Brings the balance to exactly 300. The same start now succeeds and leaves 0, so a balance
    // equal to the price is enough.
    Account().AddVirtualCurrency("Gold", 1, false);
    Item(0).Try_Start_Training();
    Run(0.1f);
    Answer(ButtonType::Yes_Ok);
    ASSERT_EQ(Item(0).state(), State::InUse);
    EXPECT_EQ(Local("Gold"), 0);

    // A rush that the slot no longer needs is refused by the record and costs nothing.
    Item(0).Try_Rush_Training();
    Run(0.1f);
    // Cancels in the record itself while the rush question is still open. The Yes that follows
    // therefore reaches a slot that is no longer training, and the 10 gems must stay.
    TrainingSlotSaveData::Of(Account()).TryCancelTrainingSlot(std::string_view("TrainingSlot_Basic"));
    Answer(ButtonType::Yes_Ok);
    EXPECT_EQ(Local("Gems"), gems);
    EXPECT_EQ(Item(0).state(), State::Ready);

    // The earlier start used up all the gold and the cancel gave none back, so this attempt ends
    // in the shortage notice again.
    Item(0).Try_Start_Training();
    Run(0.1f);
    Answer(ButtonType::Yes_Ok);
    EXPECT_EQ(ShownBoxes().size(), 1u) << "out of gold again";
    // Closes the notice. Left open, it would be a second shown box when the next question comes
    // up, and Answer could pick the wrong one.
    Answer(ButtonType::No);
    Account().AddVirtualCurrency("Gold", 300, false);
    Item(0).Try_Start_Training();
    Run(0.1f);
    Answer(ButtonType::Yes_Ok);
    // Cancelling asks first too. It is tried twice, with No and then with Yes, to show that the
    // question alone leaves the training running.
    Item(0).Try_Cancel_Training();
    Run(0.1f);
    Answer(ButtonType::No);
    EXPECT_EQ(Item(0).state(), State::InUse) << "No keeps it training";
    Item(0).Try_Cancel_Training();
    Run(0.1f);
    Answer(ButtonType::Yes_Ok);
    EXPECT_EQ(Item(0).state(), State::Ready);
    EXPECT_EQ(Local("Gold"), 0) << "a cancel refunds nothing";
    EXPECT_NE(StoredRecord().find(R"("isTrainingKey":false)"), std::string::npos);
}

// A claim that finds no room must fail without losing anything: no grant on the backend, and a
// slot that stays finished so that the player can come back to it.
TEST_F(TrainingCenter, AFullBarracksLeavesTheTrainingClaimable)
{
    Item(0).Try_Start_Training();
    Run(0.1f);
    Answer(ButtonType::Yes_Ok);
    Item(0).Try_Rush_Training();
    Run(0.1f);
    Answer(ButtonType::Yes_Ok);
    ASSERT_EQ(Item(0).state(), State::Completed);
    auto& owned = Account().inventorySaveData.ownedCharacters;
    // The loop runs until the game itself reports a full barracks, so the test does not repeat the
    // limit. Each filler gets its own instance id: filler-0, filler-1 and so on.
    for (int i = 0; RPGGameData::Instance().canAcceptMoreCharacters(); ++i)
        owned.AddNewCharacter(
            {std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "filler-" + std::to_string(i))});
    // Counted after the filling, right before the claim, so that the comparison at the end covers
    // the claim alone.
    const auto heroes = Backend().second.size();

    Item(0).Try_Claim_Droppables();
    Settle();
    EXPECT_EQ(ShownBoxes(),
              (std::vector<std::string>{"[INVENTORY FULL]: Cannot claim character. Your Barracks is full"}));
    Answer(ButtonType::Yes_Ok);
    // Closing the notice must not reset the slot. The state stays Completed and the claim button
    // remains active, which is what allows another try.
    EXPECT_EQ(Item(0).state(), State::Completed);
    EXPECT_TRUE(Item(0)._claimButton->ActiveSelf());
    EXPECT_EQ(Backend().second.size(), heroes) << "nothing granted";
}

// Covers tapping an option's picture, where the slot's state decides what happens: Ready opens the
// confirmation, InUse opens the cancel prompt and Completed claims the hero.
TEST_F(TrainingCenter, ThePromptsStartAndCancelAnOptionAndShowTheClaimedHerosCard)
{
    auto* confirm = window->Node().GetInChildren<TrainingCenterConfirmPopup>(true);
    auto* cancel = window->Node().GetInChildren<TrainingCenterCancelPopup>(true);
    auto* claim = window->Node().GetInChildren<TrainingCenterClaimPopup>(true);
    // All three prompts are used without further checks below, so one missing from the layout ends
    // the test here.
    ASSERT_TRUE(confirm && cancel && claim);
    const int gold = Local("Gold");

    // A tap on a ready option's picture asks in the confirmation prompt; going back changes nothing.
    Item(0).OnClicked();
    Run(0.1f);
    ASSERT_TRUE(confirm->Node().ActiveInHierarchy());
    EXPECT_EQ(confirm->_headerText->GetText(), "Train a Recruit");
    EXPECT_EQ(confirm->_promptText->GetText(), "Are you sure you want to use Train a Recruit");
    // The prompt displays the same amounts that the first test sees deducted: 300 gold, 50
    // Rerozode and 10 gems for a rush.
    EXPECT_EQ(confirm->_goldDisplay->_resourceCount->GetText(), "300");
    EXPECT_EQ(confirm->_rerozodeDisplay->_resourceCount->GetText(), "50");
    EXPECT_EQ(confirm->_rushCostDisplay->_resourceCount->GetText(), "10");
    EXPECT_EQ(confirm->_timeDisplay->_resourceName->GetText(), "Duration ");
    confirm->OnCancel();
    // ActiveSelf looks at the prompt's own switch. ActiveInHierarchy would also be false if a
    // parent had been hidden, which would not prove that the prompt closed itself.
    EXPECT_FALSE(confirm->Node().ActiveSelf());
    EXPECT_EQ(Item(0).state(), State::Ready);

    // Confirmed, the option starts and is paid at once, with no second box.
    Item(0).OnClicked();
    // The prompt has already asked, so confirming goes straight to the payment.
    confirm->OnConfirm();
    Settle();
    EXPECT_FALSE(confirm->Node().ActiveSelf());
    EXPECT_TRUE(ShownBoxes().empty());
    ASSERT_EQ(Item(0).state(), State::InUse);
    EXPECT_EQ(Local("Gold"), gold - 300);
    EXPECT_EQ(Backend().first["GO"], gold - 300);

    // A running option's picture asks whether to give it up; confirmed, it is idle and nothing comes back.
    Item(0).OnClicked();
    Run(0.1f);
    ASSERT_TRUE(cancel->Node().ActiveInHierarchy());
    EXPECT_EQ(cancel->_cancelPropmtLabel->GetText(), TrainingCenterCancelPopup::BASE_CANCEL_PROMPT);
    EXPECT_EQ(cancel->_trainingSlotName->GetText(), "Train a Recruit");
    EXPECT_FALSE(cancel->_timeRemainingLabel->GetText().empty());
    cancel->OnConfirm();
    Settle();
    EXPECT_FALSE(cancel->Node().ActiveSelf());
    EXPECT_EQ(Item(0).state(), State::Ready);
    // Still exactly one price below the start, so the cancel neither refunded nor charged
    // anything.
    EXPECT_EQ(Local("Gold"), gold - 300);

    // A finished option's picture claims it; the hero the backend granted is shown on its card.
    Item(0).Try_Start_Training();
    // This second start is paid in full again, as the cancelled one was not refunded. The account
    // therefore needs at least 600 gold to get through this test.
    Run(0.1f);
    Answer(ButtonType::Yes_Ok);
    Item(0).Try_Rush_Training();
    Run(0.1f);
    Answer(ButtonType::Yes_Ok);
    ASSERT_EQ(Item(0).state(), State::Completed);
    Item(0).OnClicked();
    Settle();
    EXPECT_TRUE(ShownBoxes().empty()) << "the card says it";
    ASSERT_TRUE(claim->Node().ActiveInHierarchy());
    // Checks the chain of pointers once, so that the comparisons below can follow it.
    ASSERT_TRUE(claim->_toClaim && claim->_toClaim->_characterMasterData());
    ASSERT_NE(claim->_claimableCharacter->SaveableCharacter(), nullptr);
    // The character on the card carries this fixed instance id, so the test ties it to the claimed
    // hero through the master id instead.
    EXPECT_EQ(claim->_claimableCharacter->SaveableCharacter()->instanceID, "DummyInstance");
    EXPECT_EQ(claim->_claimableCharacter->SaveableCharacter()->masterID,
              claim->_toClaim->_characterMasterData()->MasterId());
    // The path names nodes below the prompt. Renaming or moving one of them in the layout breaks
    // this lookup.
    const std::string caption = claim->Node().Find("Panel/Content/Caption/Text")->Get<engine::ui::Text>()->GetText();
    EXPECT_EQ(caption,
              claim->_toClaim->_characterMasterData()->displayName() + " finished training and joins your heroes.");
    EXPECT_EQ(Item(0).state(), State::Ready);
    claim->OnConfirm();
    EXPECT_FALSE(claim->Node().ActiveSelf());
}

// Windows are connected to buildings by template name, which the compiler cannot check. This test
// follows the names from building to template, and from each listed function to a building that
// the new account owns.
TEST_F(TrainingCenter, EveryWindowABuildingNamesIsATemplate)
{
    // The fixture registers just the training window, so the other windows are added before any
    // name is looked up.
    scenes::RegisterFeatureWindows();
    scenes::RegisterRewardsHubWindow();
    // Counts the buildings that name a window. Without the check after the loop, definitions that
    // name none would pass with nothing tested.
    int named = 0;
    for (const auto* building : GameDefinitions::Set().All<BuildingObject>())
        if (const auto& name = building->data.windowTemplate; !name.empty()) {
            ++named;
            EXPECT_NE(engine::FindTemplate(name), nullptr) << building->MasterId() << " names " << name;
        }
    EXPECT_GT(named, 0);
    for (auto function :
         {SpecialBuildingFunction::Train, SpecialBuildingFunction::DailyDungeon, SpecialBuildingFunction::Defense,
          SpecialBuildingFunction::PVP, SpecialBuildingFunction::ShowAlliance, SpecialBuildingFunction::Ads})
        EXPECT_NE(engine::FindTemplate(FeatureWindowTemplate(function)), nullptr) << FeatureWindowTemplate(function);

    // Each of those windows has a building of the village that opens it, and the player starts with it.
    const auto* master = GameDefinitions::Set().Find<BuildingMasterList>("BuildingMasterList");
    ASSERT_NE(master, nullptr);
    for (auto function :
         {SpecialBuildingFunction::Train, SpecialBuildingFunction::DailyDungeon, SpecialBuildingFunction::Defense,
          SpecialBuildingFunction::PVP, SpecialBuildingFunction::ShowAlliance, SpecialBuildingFunction::Ads}) {
        // The function and the window must match on the same building. The leading null test skips
        // entries of the master list that have no object behind them.
        const auto opens = [function](const auto& preset) {
            return preset && preset->data.specialFunction == function &&
                   preset->data.windowTemplate == FeatureWindowTemplate(function);
        };
        const auto building =
            std::ranges::find_if(master->presetObjects, [&](const auto& ref) { return opens(ref.Get()); });
        ASSERT_NE(building, master->presetObjects.end()) << "no building opens " << FeatureWindowTemplate(function);
        // A building's first instance has the id made of its format text followed by 0, so this
        // asks whether the player's save holds that first one.
        const std::string id = (*building)->data.instanceIDFormat + "0";
        EXPECT_NE(BaseBuildingSaveData::Of(Account()).GetSaveableBuilding(id), nullptr) << id << " is not granted";
    }
}

// Checks how a trained hero is picked from a drop table, from an empty table through random
// entries to a guaranteed one.
TEST(TrainedHero, AGuaranteedHeroComesFirstAndARandomOneIsNeverMissing)
{
    engine::World world;
    // The references below point at these locals. Heroes come first, then drops, table and slot,
    // so each target outlives whatever refers to it.
    CharacterObject aster, bramble;
    DroppableItemObject asterDrop(engine::assets::DefinitionRef<RPGObjectData>::To(&aster), 1);
    DroppableItemObject brambleDrop(engine::assets::DefinitionRef<RPGObjectData>::To(&bramble), 1);
    // A drop without an object. It fills a row of the table but can never produce a hero.
    DroppableItemObject nothing;
    DropTable table;
    TrainingSlotData slot;
    slot._dropTable = engine::assets::DefinitionRef<DropTable>::To(&table);

    EXPECT_EQ(TrainedHero(slot), nullptr) << "an empty table";
    table.entries_Random = {{engine::assets::DefinitionRef<DroppableItemObject>::To(&nothing), 1.0f}};
    EXPECT_EQ(TrainedHero(slot), nullptr) << "a table of no hero";

    // Chances that add up to less than one still always give a hero, in their proportions.
    table.entries_Random = {{engine::assets::DefinitionRef<DroppableItemObject>::To(&asterDrop), 0.03f},
                            {engine::assets::DefinitionRef<DroppableItemObject>::To(&brambleDrop), 0.01f}};
    // The chances are 0.03 and 0.01, so their proportion is 3 to 1 and the first hero should come
    // up in about three quarters of the draws.
    int asters = 0;
    for (int i = 0; i < 400; ++i) {
        const CharacterObject* hero = TrainedHero(slot);
        ASSERT_NE(hero, nullptr);
        asters += hero == &aster;
    }
    // Of 400 draws, 300 are expected for this hero. The standard deviation is about 8.7, so the
    // bounds lie almost 7 deviations away and chance practically cannot fail the test.
    EXPECT_GT(asters, 240);
    EXPECT_LT(asters, 360);

    // The random entries stay in the table, where the other hero is three times as likely. Getting
    // this one shows that the guaranteed entry takes precedence.
    table.entries_Guaranteed = {engine::assets::DefinitionRef<DroppableItemObject>::To(&brambleDrop)};
    EXPECT_EQ(TrainedHero(slot), &bramble);
}

} // namespace
