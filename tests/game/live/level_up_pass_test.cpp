/*
 * Follows one free level reward from the opened pass to the changed Gold balance. The fixture logs
 * a player in, loads the shop and sets the experience that makes the first row claimable. The test
 * then presses that row's button, confirms the message box and checks that the row can no longer
 * be claimed. Results arrive some frames after the call that asks for them, so each stage runs
 * frames until its condition holds.
 */
#include "../store/store_fixture.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/live/packages/level_up_package_handler.h"
#include "game/store/playfab_store.h"
#include "protocol/calls/statistics.h"
#include "protocol/functions/shell.h"
#include "scenes/live/level_up_pass_scenes.h"
#include "scenes/popups/popup_templates.h"

namespace {

using Feature::LevelRewards::LevelUpPackageHandler;
using HalvernCore::HVPlayFab::PlayFabStore;

/// A player at account level 2 on both sides, with the store loaded.
struct LevelUpPass : StoreFixture {
    void SetUp() override
    {
        StoreFixture::SetUp();
        engine::ResetFaultCount();
        scenes::RegisterPopupTemplates();
        scenes::RegisterLevelUpPassScenes();
        Connect();
        AddDevice();
        LogIn();
        backend::Execute<tavorin::protocol::functions::GrantInitialItems>({}, false, {}, {});
        auto& store = world->CreateNode("Store").Add<PlayFabStore>();
        store.LoadShop();
        // A failed ASSERT in SetUp makes the test framework skip the test body, so the test does
        // not run against a shop that never loaded.
        ASSERT_TRUE(Frames([&] { return store.IsShopReady(); }));
        ASSERT_TRUE(Frames());
        backend::Call<tavorin::protocol::calls::UpdateStatistics>({{{"xpTotalKey", 150}}}, {}, {});
        ASSERT_TRUE(Frames());
        // The statistics call above sets the backend's figure; the account on the device gets the
        // same 150 here so that the two agree.
        RPGGameData::Instance().AccountData().accountStats.currentXP = 150;
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::FaultCount(), 0);
        StoreFixture::TearDown();
    }

    // Finds a visible box whose text starts with "You obtain", or gives null. Other boxes may be
    // open, so the text decides, and the label is checked before it is read.
    MessageBoxPopup* ShownBox()
    {
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(false))
            if (box->IsShown() && box->bodyLabel && box->bodyLabel->GetText().starts_with("You obtain"))
                return box;
        return nullptr;
    }
};

TEST_F(LevelUpPass, AReachedFreeRewardIsClaimedOnceAndItsCurrencyReachesTheAccount)
{
    engine::Node& panel = world->Instantiate(scenes::levelUpPassTemplate);
    auto& pass = *panel.Get<LevelUpPackageHandler>();
    ASSERT_TRUE(Frames([&] { return pass.Rows().size() == 3; }));
    ASSERT_TRUE(Frames());
    auto& first = *pass.Rows()[0];
    EXPECT_EQ(first.levelText->GetText(), "Level 2");
    // Reaching the level opens the free item only; the premium one stays shut behind its lock.
    EXPECT_TRUE(first.normalItemButton->IsInteractable());
    EXPECT_FALSE(first.premiumItemButton->IsInteractable());
    EXPECT_TRUE(first.lockIcon->ActiveSelf());
    EXPECT_FALSE(pass.Rows()[1]->normalItemButton->IsInteractable()) << "level 3 is not reached";

    auto& gold = RPGGameData::Instance().AccountData();
    // The claim is measured against the balance just before it, so the check does not depend on
    // what the starting items included.
    const int before = gold.GetSaveableCurrencyCurrentValue("Gold");
    first.normalItemButton->onClick.Raise();
    ASSERT_TRUE(Frames([&] { return ShownBox() != nullptr; }));
    EXPECT_EQ(ShownBox()->bodyLabel->GetText(), "You obtain 500 Gold");
    EXPECT_EQ(gold.GetSaveableCurrencyCurrentValue("Gold"), before + 500);
    ShownBox()->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
    // The row is looked up again instead of through `first`, because the list may be rebuilt after
    // the claim and the old reference would then point to a row that is gone.
    ASSERT_TRUE(Frames([&] { return pass.Rows().size() == 3 && pass.Rows()[0]->normalItemCheckMark->ActiveSelf(); }));
    EXPECT_FALSE(pass.Rows()[0]->normalItemButton->IsInteractable());
}

} // namespace
