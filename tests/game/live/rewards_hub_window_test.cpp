/*
 * Checks the window that offers a reward for watching a video: opening it, closing it, the grant
 * after the video and the end of the day's supply. The fixture logs a player in, grants the
 * starting items and creates the window closed under a scene root. Opening asks for a preview and
 * shows a waiting icon until the entries are ready, so the tests pump the backend and tick the
 * world together. The number of listeners on the watch button is followed throughout, because it
 * must be one while the window is open and none once it is closed.
 */
#include "../backend/backend_fixture.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/live/events/rewards_hub_window.h"
#include "scenes/live/level_up_pass_scenes.h"
#include "scenes/popups/popup_templates.h"

#include <string>
#include <vector>

namespace {

using Brelvik::Tavorin::RewardsHub::RewardContent;
using Brelvik::Tavorin::RewardsHub::RewardsHubWindow;
using HalvernCore::Social::PlayfabSessionCore;

/// A player with the starter village and the ads building's window, closed.
struct HubWindow : BackendFixture {
    // Set at the end of SetUp. It belongs to a node that the world created, so the fixture does
    // not delete it.
    RewardsHubWindow* window = nullptr;

    void SetUp() override
    {
        BackendFixture::SetUp();
        engine::ResetFaultCount();
        scenes::RegisterPopupTemplates();
        scenes::RegisterRewardsHubWindow();
        engine::RegisterScene("HubBase", [](engine::Scene& scene) { scene.AddRoot("Root"); });
        engine::ui::UISystem::Of(*world);
        world->LoadScene("HubBase");
        world->Tick(1.0f / 60);
        Connect();
        PlayfabSessionCore::LoginCustom("hub-watcher", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        HalvernCore::CloudInventoryUtility::CloudInventoryUtility::GrantInitialItems([](const auto&) {});
        ASSERT_TRUE(Pump());
        engine::Node* root = world->FindScene("HubBase")->Roots().front().get();
        window = world->Instantiate(RewardsHubWindow::templateName, root).Get<RewardsHubWindow>();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    /// The watch button's listeners beyond the one that broadcasts its name.
    int Listeners() const { return window->watchAdRewardButton->onClick.Count() - 1; }
    // Waits for the button panel, which stays hidden until the reward is ready to be shown.
    bool Revealed()
    {
        // The entries' pictures load on later frames.
        return Pump([this] {
            world->Tick(1.0f / 60);
            return window->buttonPanel->ActiveSelf();
        });
    }
    // A hidden count is given as "-", so that it cannot be mistaken for a label that still holds
    // an old text.
    std::vector<std::string> Counts() const
    {
        std::vector<std::string> counts;
        for (const auto& entry : window->ContentList())
            counts.push_back(entry->textCount->Node().ActiveSelf() ? entry->textCount->GetText() : "-");
        return counts;
    }
};

TEST_F(HubWindow, OpensOnTheDrawnRewardWithOneWatchListenerAndGrantsItAfterTheVideo)
{
    window->OpenPopup();
    EXPECT_TRUE(window->Node().ActiveSelf());
    EXPECT_TRUE(window->waitingIcon->ActiveSelf()) << "waiting for the preview";
    EXPECT_FALSE(window->buttonPanel->ActiveSelf());
    // This second call comes while the first preview is still on its way. Two listeners would make
    // one tap on the button start the watch twice.
    window->OpenPopup();
    ASSERT_TRUE(Revealed());
    EXPECT_FALSE(window->waitingIcon->ActiveSelf());
    EXPECT_EQ(Listeners(), 1) << "opening twice attaches the watch listener once";
    // One drawn material, then the currencies by code: EM (Rerozode) before GO (Gold).
    ASSERT_EQ(window->ContentList().size(), 3u);
    // Entry 0 is drawn, so its amount is not checked; the two currencies have fixed ones, 40 and
    // 250.
    EXPECT_EQ(Counts()[1], "40");
    EXPECT_EQ(Counts()[2], "250");
    EXPECT_EQ(window->ContentList()[2]->textName->GetText(), "Gold");

    // Closing takes the listener off and reopening puts one back, so the count goes 1, 0, 1 and
    // does not grow with each visit.
    window->ClosePopup();
    EXPECT_FALSE(window->Node().ActiveSelf());
    EXPECT_EQ(Listeners(), 0);
    window->OpenPopup();
    ASSERT_TRUE(Revealed());
    EXPECT_EQ(Listeners(), 1);

    auto& account = RPGGameData::Instance().AccountData();
    const int gold = account.GetSaveableCurrencyCurrentValue("Gold");
    // Stands in for the end of the video, so nothing is played. The window closes and drops its
    // listener at once, while the Gold arrives only after the service has answered, which is why
    // the balance is read after the pump and the tick.
    window->FinishedWatching();
    EXPECT_FALSE(window->Node().ActiveSelf());
    EXPECT_EQ(Listeners(), 0);
    ASSERT_TRUE(Pump());
    world->Tick(1.0f / 60);
    EXPECT_EQ(account.GetSaveableCurrencyCurrentValue("Gold"), gold + 250);
    bool boxed = false;
    // Other boxes may exist, so one that is shown must have both the title and the text; `boxed
    // ||` keeps a match found earlier in the loop.
    for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
        boxed = boxed || (box->IsShown() && box->titleLabel->GetText() == "REWARDS" &&
                          box->bodyLabel->GetText() == "Congratulations!");
    EXPECT_TRUE(boxed);
}

TEST_F(HubWindow, TheDaysLastWatchLeavesNothingToWatchFor)
{
    // Five watches use up the day's supply. Each round has to open the window again, since
    // FinishedWatching closes it, and waits for the grant before the next preview is asked for.
    for (int watch = 0; watch < 5; ++watch) {
        window->OpenPopup();
        ASSERT_TRUE(Revealed()) << watch;
        window->FinishedWatching();
        ASSERT_TRUE(Pump());
    }
    window->OpenPopup();
    // Revealed() would not do here: it waits for the button panel, which stays hidden without a
    // reward. The end of the waiting icon shows that the answer has come.
    ASSERT_TRUE(Pump([this] {
        world->Tick(1.0f / 60);
        return !window->waitingIcon->ActiveSelf();
    }));
    EXPECT_TRUE(window->ContentList().empty());
    EXPECT_FALSE(window->buttonPanel->ActiveSelf()) << "no watch button without a reward";
    EXPECT_EQ(window->text1->GetText(), "You have collected every supply of the day.");
}

TEST_F(HubWindow, AnEntryHidesAZeroCountAndAMissingPicture)
{
    auto& entry = world->Instantiate("RewardsHubEntry").Get<RewardContent>()->Node();
    auto* content = entry.Get<RewardContent>();
    content->SetInfo(std::nullopt, 0);
    EXPECT_FALSE(content->textCount->Node().ActiveSelf()) << "a hero or a piece of gear shows no count";
    EXPECT_FALSE(content->imageSprite->Node().ActiveSelf());
    // The same entry is filled a second time, as SetInfo has to bring back a count it hid before
    // and not just hide it.
    content->SetInfo(std::nullopt, 3);
    EXPECT_TRUE(content->textCount->Node().ActiveSelf());
    EXPECT_EQ(content->textCount->GetText(), "3");
}

} // namespace
