/*
 * Checks the reward for mastering a region from the popup to the backend's record of it. Each test
 * starts logged in, with three-star results in the local save only; the backend learns of them
 * through Upload, and without that it refuses the claim. Closing the popup sends the claim,
 * pumping waits for the answer, and the gems and the claimed flag are then read from the shared
 * account. The last test leaves the backend aside and looks at who listens to the popup's close
 * event.
 */
#include "../backend/backend_fixture.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/region_save_data.h"
#include "game/shell/app_event_listener.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_mastery_popup.h"
#include "game/world_map/level_select_menu.h"

namespace {

using HalvernCore::CloudDataUtility::CloudDataUtility;
using HalvernCore::Social::PlayfabSessionCore;

/// A logged-in player whose first playable region holds three stars on every level, with the map's
/// menu and its mastery popup.
struct MasteryPopup : BackendFixture {
    // Both belong to nodes of the world and are valid only while the Map node lives; the last test
    // destroys it.
    LevelSelectMenu* menu = nullptr;
    LevelSelectMasteryPopup* popup = nullptr;

    void SetUp() override
    {
        BackendFixture::SetUp();
        // Counting starts after the base set-up, so the zero checked in TearDown covers this
        // fixture's own work and the test.
        engine::ResetFaultCount();
        Connect();
        PlayfabSessionCore::LoginCustom("mastery-player", true);
        // The account is usable only once the profile has arrived. A failed ASSERT in SetUp also
        // keeps the test body from running.
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        auto& hub = RPGGameData::Instance();
        ASSERT_NE(hub.regionDataMasterList, nullptr);
        hub.regionDataMasterList->LoadAllAddressableReferences(nullptr, {});
        world->Tick(1.0f / 60);
        auto& campaign = Account().campaignData;
        // The account is shared through RPGGameData, so records of an earlier test are dropped
        // before the prologue and region 1 are written in that order.
        campaign.regionSaveDataList.clear();
        for (int r = 0; r < 2; ++r) {
            auto record = std::make_shared<RegionSaveData>();
            record->regionID = std::to_string(Region(r)->Id);
            for (const LevelData* level : Region(r)->LevelDataList()) {
                auto levelRecord = std::make_shared<LevelSaveData>();
                levelRecord->levelID = std::to_string(level->Id);
                levelRecord->lowestTurnCount = 5;
                record->levelSaveDataList.push_back(levelRecord);
            }
            campaign.regionSaveDataList.push_back(record);
        }

        auto& node = world->CreateNode("Map");
        menu = &node.Add<LevelSelectMenu>();
        auto& popupNode = node.AddChild("MasteryPopup");
        popup = &popupNode.Add<LevelSelectMasteryPopup>();
        popup->m_RewardAmountText = &popupNode.AddChild("Amount").Add<engine::ui::Text>();
        popup->m_RewardNameText = &popupNode.AddChild("Name").Add<engine::ui::Text>();
        // The popup starts hidden, so that finding it active later proves that it was shown.
        popupNode.SetActive(false);
        menu->m_LevelSelectMasteryPopup = popup;
        world->Tick(1.0f / 60);
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    static AccountData& Account() { return RPGGameData::Instance().AccountData(); }
    static const RegionData* Region(int i)
    {
        return RPGGameData::Instance().regionDataMasterList->DataList()[static_cast<std::size_t>(i)];
    }
    static int Gems() { return Account().GetSaveableCurrencyCurrentValue("Gems"); }
    static bool Claimed() { return RPGGameData::GetRegionSaveData(Region(1))->isRegionMasteryRewardClaimed; }
    /// The campaign record reaches the backend as the game writes it.
    void Upload()
    {
        CloudDataUtility::SaveCloud(Account().campaignData.ToJSONString(), AccountData::campaignDataKey, {}, {});
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Pump());
    }
    void Close()
    {
        popup->OnCloseButtonClick();
        // The claim is answered by the backend, so gems and flag can be read only after the pump.
        ASSERT_TRUE(Pump());
        world->Tick(1.0f / 60);
    }
};

TEST_F(MasteryPopup, ClosingClaimsOnceAndStoresTheClaim)
{
    Upload();
    ASSERT_TRUE(LevelSelectManager::ShowLevelSelectMasteryPopup(Region(1)));
    EXPECT_TRUE(popup->Node().ActiveSelf());
    EXPECT_EQ(popup->Region(), Region(1));
    EXPECT_EQ(popup->m_RewardAmountText->GetText(), "50");
    EXPECT_EQ(popup->m_RewardNameText->GetText(), "Gems");
    // The open popup holds one back action and has to give it up on closing.
    EXPECT_EQ(AppEventListener::Instance().BackActionCount(), 1);

    const int before = Gems();
    Close();
    EXPECT_FALSE(popup->Node().ActiveSelf());
    EXPECT_EQ(AppEventListener::Instance().BackActionCount(), 0);
    EXPECT_EQ(Gems(), before + 50);
    EXPECT_TRUE(Claimed());
    // A claimed region is no longer offered: the call returns false and shows nothing.
    EXPECT_FALSE(LevelSelectManager::ShowLevelSelectMasteryPopup(Region(1)));

    // The stored record says so: a fresh read of the campaign keeps the claim.
    std::string stored;
    CloudDataUtility::LoadPlayerCloudData(AccountData::campaignDataKey,
                                          [&](const std::string& text) { stored = text; });
    ASSERT_TRUE(Pump());
    // A read fills the records of the campaign's shape, as a new session's sync does.
    CampaignData reread;
    for (int r = 0; r < 2; ++r)
        reread.regionSaveDataList.push_back(std::make_shared<RegionSaveData>());
    reread.InitFromJSON(stored);
    // Only the region at index 1 was claimed, so the prologue's record has to come back without
    // the mark.
    EXPECT_FALSE(reread.regionSaveDataList[0]->isRegionMasteryRewardClaimed);
    EXPECT_TRUE(reread.regionSaveDataList[1]->isRegionMasteryRewardClaimed);

    // Claiming again, as a second popup would, pays nothing.
    popup->ClaimRewards();
    // ClaimRewards was called directly, past the check that stops the popup from showing, so the
    // balance stays at 50 above the start even then.
    ASSERT_TRUE(Pump());
    EXPECT_EQ(Gems(), before + 50);
}

TEST_F(MasteryPopup, AClaimTheBackendRefusesLeavesTheRegionOfferedAgain)
{
    // The backend has no stars for the region yet, so it pays nothing and says nothing.
    const int before = Gems();
    ASSERT_TRUE(LevelSelectManager::ShowLevelSelectMasteryPopup(Region(1)));
    // Upload was left out on purpose: the stars exist only locally, enough to show the popup but
    // not to be paid.
    Close();
    EXPECT_FALSE(popup->Node().ActiveSelf());
    EXPECT_EQ(Gems(), before);
    EXPECT_FALSE(Claimed());
    EXPECT_TRUE(LevelSelectManager::ShowLevelSelectMasteryPopup(Region(1)));
}

TEST_F(MasteryPopup, CloseActionsEndWithTheirOwners)
{
    int heard = 0;
    auto& caller = world->CreateNode("Caller");
    // A bare component serves as owner; the actions live as long as it does.
    auto* owner = &caller.Add<engine::Component>();
    menu->ShowLevelSelectMasteryPopup(Region(1), owner, [&heard] { ++heard; });
    menu->ShowLevelSelectMasteryPopup(Region(1), owner, [&heard] { ++heard; });
    // Shown twice: the menu still listens once, beside the caller's two actions.
    EXPECT_EQ(LevelSelectMasteryPopup::OnPopupClose().Count(), 3);
    // The first pair of brackets fetches the event, the second raises it.
    LevelSelectMasteryPopup::OnPopupClose()();
    EXPECT_EQ(heard, 2);

    // A battle takes the map and the caller away: a later close calls neither.
    caller.Destroy();
    menu->Node().Destroy();
    // The tick completes both removals. Their close actions must go with them, or the raise below
    // would reach into dead objects.
    world->Tick(1.0f / 60);
    EXPECT_EQ(LevelSelectMenu::Instance(), nullptr);
    LevelSelectMasteryPopup::OnPopupClose()();
    EXPECT_EQ(heard, 2);
}

} // namespace
