/*
 * Covers party uploads, match parties, inventory limits and the popups around them, and player
 * events, with a logged-in player on the fixture's service. The tests change the local account
 * data, raise a check or call a client, pump until the answers are in, and then compare local
 * state with what the server stored. Dropping the transport with a null pointer plays a lost
 * connection, and Connect restores it. Party and sync events are static delegates, so listeners
 * must be removed before the locals they capture go away.
 */
#include "backend_fixture.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/party_cloud_controller.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/analytics_manager.h"
#include "game/shell/scene_transition.h"
#include "scenes/popups/popup_templates.h"

#include <boost/json.hpp>

using Brelvik::Tavorin::InventoryMethods;
using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
using HalvernCore::Social::PlayfabSessionCore;
using PartyUtility::PartyCloudUtility;

namespace {

// Every test starts with a finished login and ends with a check that the engine counted no fault
// on the way, including those that cut the connection.
struct Online : BackendFixture {
    engine::Trackable listener;

    void SetUp() override
    {
        BackendFixture::SetUp();
        // Clears faults left by earlier tests, so the check in TearDown speaks for this test
        // alone.
        engine::ResetFaultCount();
        Connect();
        PlayfabSessionCore::LoginCustom("party-and-limits-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Pump());
    }
    void TearDown() override
    {
        // The delegate outlives the test, while the callback refers to locals of the test body
        // that are already gone by now.
        PartyCloudController::OnPartyUpdated->RemoveAll(&listener);
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }
    AccountData& Account() { return RPGGameData::Instance().AccountData(); }

    std::vector<boost::json::object> GrantStarterItems()
    {
        // The callback writes into this local by reference, so the pump has to deliver the answer
        // before the function returns.
        std::vector<boost::json::object> granted;
        CloudInventoryUtility::GrantInitialItems([&](const auto& items) { granted = items; });
        EXPECT_TRUE(Pump());
        return granted;
    }
};

// A single blank marks an empty slot. All five gadget slots are blank, while the hero list is
// taken as given, whatever its length.
std::shared_ptr<SaveablePartyData> Party(int index, const std::string& name, std::vector<std::string> heroes)
{
    auto party = std::make_shared<SaveablePartyData>(index, name);
    party->saveableCharacters.idList = std::move(heroes);
    party->saveableGadgets.idList = std::vector<std::string>(5, " ");
    return party;
}

TEST_F(Online, AFailedPartyUploadIsSentAgainAtTheNextCheck)
{
    // The party is in place before the controller exists, so the first check finds nothing changed
    // and sends nothing.
    Account().partySaveData.savedParties = {Party(0, "Team", {"a", "b", " ", " ", " "})};
    auto& controller = world->CreateNode("Party").Add<PartyCloudController>();
    int uploads = 0;
    // Counts upload attempts: the event also comes for the upload that fails below.
    PartyCloudController::OnPartyUpdated->Add(&listener, [&](const PartySaveData&) { ++uploads; });

    PartyCloudController::OnCheckPartyData->Raise();
    EXPECT_EQ(uploads, 0) << "nothing changed";

    // The connection drops while the renamed party is uploaded.
    backend::BackendClient::SetTransport(nullptr);
    // The data changes after the transport is gone, so the upload is tried and fails, and the
    // controller has to remember it.
    Account().partySaveData.savedParties[0]->partyDisplayName = "Renamed";
    PartyCloudController::OnCheckPartyData->Raise();
    ASSERT_TRUE(Pump());
    EXPECT_EQ(uploads, 1);
    // The flag is what carries the failed upload over to the next check, because comparing the
    // data again would show no difference.
    EXPECT_TRUE(controller.UploadPending());

    // Back online, the next check sends it though nothing changed since.
    Connect();
    PartyCloudController::OnCheckPartyData->Raise();
    ASSERT_TRUE(Pump());
    EXPECT_EQ(uploads, 2);
    EXPECT_FALSE(controller.UploadPending());
    std::string stored;
    // Reads the raw record to find the new name; GetPartyData below parses the same record into
    // hero ids, blanks and positions included.
    HalvernCore::CloudDataUtility::CloudDataUtility::LoadPlayerCloudData(
        "partyDataKey", [&](const std::string& text) { stored = text; });
    std::vector<std::string> heroes;
    PartyCloudUtility::GetPartyData([&](const std::vector<std::string>& ids) { heroes = ids; });
    ASSERT_TRUE(Pump());
    EXPECT_NE(stored.find("Renamed"), std::string::npos);
    EXPECT_EQ(heroes, (std::vector<std::string>{"a", "b", " ", " ", " "}));

    PartyCloudController::OnCheckPartyData->Raise();
    EXPECT_EQ(uploads, 2) << "no change and nothing pending";
    // A reorder is a change; a party added since the snapshot is not compared.
    std::swap(Account().partySaveData.savedParties[0]->saveableCharacters.idList[0],
              Account().partySaveData.savedParties[0]->saveableCharacters.idList[1]);
    // The swap and the new party share one check and give one upload, taking the count from 2 to
    // 3. The check after it stays at 3, so the comparison data was renewed.
    Account().partySaveData.savedParties.push_back(Party(1, "New", {"c"}));
    PartyCloudController::OnCheckPartyData->Raise();
    EXPECT_EQ(uploads, 3);
    PartyCloudController::OnCheckPartyData->Raise();
    EXPECT_EQ(uploads, 3);
    ASSERT_TRUE(Pump());
}

TEST_F(Online, MatchPartiesJoinTheStoredPartyWithTheItems)
{
    const auto granted = GrantStarterItems();
    std::vector<std::string> heroIds;
    // The grant also holds items of other classes; the instance ids of the heroes are kept in the
    // order granted.
    for (const auto& item : granted)
        if (item.at("ItemClass") == "character")
            heroIds.emplace_back(item.at("ItemInstanceId").as_string());
    ASSERT_EQ(heroIds.size(), 5u) << "a new account owns one hero of each element";

    // Starts with an entry, so that an empty list afterwards proves that the callback ran.
    std::vector<std::string> none{"unread"};
    PartyCloudUtility::GetPartyData([&](const std::vector<std::string>& ids) { none = ids; });
    ASSERT_TRUE(Pump());
    EXPECT_TRUE(none.empty()) << "a player without a party record gets an empty list";

    // Puts the second hero in slot 0 and the first in slot 2. The match data skips the blanks, so
    // the two come back as entries 0 and 1 in slot order.
    Account().partySaveData.savedParties = {Party(0, "Default", {heroIds[1], " ", heroIds[0], " ", " "})};
    // Saved before the match data is requested, since the server joins the record it has stored
    // and not the local one.
    PartyCloudUtility::SavePartyData(Account().partySaveData.ToJSONString());
    PartyUtility::Models::Response::RetrieveMatchPartyData match;
    PartyCloudUtility::RetrieveMatchPartyData(
        PlayfabSessionCore::PlayfabId(), [&](const auto& party) { match = party; },
        [](const backend::BackendError&) { ADD_FAILURE(); });
    // Counted, because a call that never answered would otherwise pass unnoticed.
    int refused = 0;
    PartyCloudUtility::RetrieveMatchPartyData(
        "nobody-at-all", [](const auto&) { ADD_FAILURE(); },
        [&](const backend::BackendError& error) {
            EXPECT_EQ(error.code, 0) << "no result gives an empty error";
            ++refused;
        });
    ASSERT_TRUE(Pump());
    ASSERT_EQ(match.size(), 2u);
    EXPECT_EQ(match[0].Character.instanceId, heroIds[1]);
    // Entry 1 is the hero from slot 2, the first one granted, now with its master id filled in
    // from the inventory.
    EXPECT_EQ(match[1].Character.masterId, "Hero_Aster");
    EXPECT_EQ(match[1].Weapon.instanceId, "") << "no weapon equipped";
    EXPECT_TRUE(match.MatchPartyList.empty());
    EXPECT_EQ(refused, 1);
}

TEST_F(Online, LimitsCountTaggedItemsAndTheHardCapsComeFromTheServer)
{
    GrantStarterItems();
    // Starts at -2 because -1 is a real answer for a slot without a limit; a callback that never
    // ran would still show -2.
    std::pair<int, int> heroes{-2, -2}, none{-2, -2};
    InventoryMethods::FetchLimit(ItemSlot::Character, [&](int owned, int capacity) { heroes = {owned, capacity}; });
    InventoryMethods::GetLimit(ItemSlot::None, [&](int owned, int capacity) { none = {owned, capacity}; });
    Brelvik::Tavorin::HardLimit hard;
    InventoryMethods::FetchInventoryHardLimit([&](const auto& limit) { hard = limit; },
                                              [](const backend::BackendError&) { ADD_FAILURE(); });
    ASSERT_TRUE(Pump());
    // Five starter heroes of 50 slots. The hard caps of 200 below come from a separate server call
    // and are not this capacity.
    EXPECT_EQ(heroes, std::make_pair(5, 50));
    EXPECT_EQ(none, std::make_pair(-1, -1));
    EXPECT_EQ(InventoryMethods::ToLimitKey(ItemSlot::None), "");
    EXPECT_EQ(hard.Material, 200);
    EXPECT_EQ(hard.Character, 200);

    // The re-sync lists the consumables first, then every balance.
    int synced = 0;
    // Adds 1 for the consumable tag and 0 for any other, so further sync events do not disturb the
    // count.
    InventoryMethods::OnSync->Add(&listener, [&](ItemTags tag) { synced += tag == ItemTags::consumable; });
    bool finished = false;
    InventoryMethods::SyncMaterials([&] { finished = true; });
    ASSERT_TRUE(Pump());
    // Removed while the captured counter still exists, as the delegate is static.
    InventoryMethods::OnSync->RemoveAll(&listener);
    ASSERT_TRUE(finished);
    EXPECT_EQ(synced, 1);
    const auto& materials = Account().inventorySaveData.ownedMaterials.ownedMaterials;
    // At least one consumable and one balance are needed; the consumable is expected at index 0
    // because the sync lists those first.
    ASSERT_GE(materials.size(), 2u);
    EXPECT_EQ(materials[0]->masterID, "Material_PowerUpChip_S");
    EXPECT_EQ(materials[0]->currentValue, 5);
    EXPECT_FALSE(materials[0]->instanceID.empty());
    EXPECT_EQ(Account().inventorySaveData.ownedMaterials.GetSaveableCurrency("Gems")->currentValue, 100);
}

// Adds a loaded scene, the popup templates and the starter items, which the inventory check needs
// to show its message boxes.
struct InventoryCheck : Online {
    void SetUp() override
    {
        Online::SetUp();
        // Templates and scene are registered before the scene is loaded, and one frame runs before
        // the first popup is asked for.
        scenes::RegisterPopupTemplates();
        engine::RegisterScene("InventoryCheckBase", [](engine::Scene& s) { s.AddRoot("Root"); });
        engine::ui::UISystem::Of(*world);
        world->LoadScene("InventoryCheckBase");
        world->Tick(1.0f / 60);
        GrantStarterItems();
    }
    /// Runs one check to its end; answers "free", "full" or "neither".
    std::string Check()
    {
        // Stays as it is when neither callback runs, which is how a failed fetch shows.
        std::string outcome = "neither";
        InventoryMethods::CheckInventoryPopup(
            ItemSlot::Character, [&] { outcome = "free"; }, [&] { outcome = "full"; });
        // Looks before pumping: the waiting box has to be up as soon as the call returns, while
        // the answer is still out.
        EXPECT_TRUE(Verifying());
        Pump();
        world->Tick(1.0f / 60);
        return outcome;
    }
    // The title tells the waiting box from the full-inventory prompt, which is the same popup
    // type. A missing box or label counts as not verifying.
    bool Verifying() const
    {
        auto* box = world->FindObjectOfType<MessageBoxPopup>();
        return box && box->IsShown() && box->titleLabel && box->titleLabel->GetText() == "Verifying";
    }
};

TEST_F(InventoryCheck, RoomLeftFullAndAFailedFetchEachEndTheVerifyingBox)
{
    EXPECT_EQ(Check(), "free");
    EXPECT_FALSE(Verifying());
    // The heroes are added to the local account alone, without a server call, and the next check
    // still answers "full", so the owned count comes from the local data.
    for (int i = 0; i < 50; ++i)
        Account().inventorySaveData.ownedCharacters.ownedCharacters.push_back(
            std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "h" + std::to_string(i)));
    EXPECT_EQ(Check(), "full") << "50 heroes fill 50 slots";
    auto* prompt = world->FindObjectOfType<MessageBoxPopup>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->titleLabel->GetText(), "Inventory is Full");
    // Cancel declines the expansion, and hiding the prompt keeps it from being taken for the box
    // of the next check.
    prompt->OnButtonClick(MessageBoxPopup::ButtonType::Cancel);
    prompt->Hide();

    // Without a transport the capacity cannot be fetched, so neither callback runs, yet the
    // waiting box must still close.
    backend::BackendClient::SetTransport(nullptr);
    EXPECT_EQ(Check(), "neither");
    EXPECT_FALSE(Verifying()) << "a failed fetch leaves no box behind";
}

TEST_F(InventoryCheck, ConfirmingTheExpansionClosesOnlyTheRecruitmentScene)
{
    // A bare node with just the transition component stands in for the full template.
    engine::RegisterTemplate(SceneTransition::RESOURCE_NAME, [](engine::Node& root) { root.Add<SceneTransition>(); });
    // Loaded additively, so both scenes are open beside the base scene and the test can tell which
    // one the prompt closes.
    for (const char* name : {"GachaScene", "CardModelViewer_Character"}) {
        engine::RegisterScene(name, [](engine::Scene& scene) { scene.AddRoot("Root"); });
        world->LoadScene(name, engine::LoadMode::Additive);
    }
    world->Tick(1.0f / 60);
    // Fills the 50 slots locally, so that the check brings up the expansion prompt.
    for (int i = 0; i < 50; ++i)
        Account().inventorySaveData.ownedCharacters.ownedCharacters.push_back(
            std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 1, 0, "h" + std::to_string(i)));
    ASSERT_EQ(Check(), "full");
    auto* prompt = world->FindObjectOfType<MessageBoxPopup>();
    ASSERT_NE(prompt, nullptr);
    prompt->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
    // 120 frames of a sixtieth of a second give the scene change two seconds of game time to
    // finish.
    for (int i = 0; i < 120; ++i)
        world->Tick(1.0f / 60);
    EXPECT_EQ(world->FindScene("GachaScene"), nullptr);
    // The model viewer has to survive, which shows that confirming does not unload every additive
    // scene.
    EXPECT_NE(world->FindScene("CardModelViewer_Character"), nullptr);
}

TEST_F(Online, PlayerEventsReachTheServiceAndAFailureIsReportedAsFalse)
{
    // The three callbacks append to one list, so it pins the order of the answers too: both named
    // events succeed and the one with an empty name gives false.
    std::vector<bool> answers;
    auto& analytics = HVAnalytics::AnalyticsManager::Instance();
    analytics.SendPlayerEvent("TEST_EVENT", [&](bool ok) { answers.push_back(ok); });
    analytics.SendPlayerEvent("TEST_EVENT", boost::json::object{{"Amount", "3"}},
                              [&](bool ok) { answers.push_back(ok); });
    analytics.SendPlayerEvent("", [&](bool ok) { answers.push_back(ok); });
    // Takes no callback here, so it adds nothing to the list; a fault it raised would show in
    // TearDown.
    analytics.SendGlobalEvent("TEST_TITLE_EVENT");
    ASSERT_TRUE(Pump());
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
    // Ends the singleton with the test, so that its state does not reach the next one.
    HVAnalytics::AnalyticsManager::Destroy();
}

} // namespace
