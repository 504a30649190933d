#include "../../backend/backend_fixture.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/battle/manager/mission_rewards.h"
#include "game/battle_view/results/mission_result_canvas_manager.h"
#include "game/battle_view/results/rpg_game_manager_utility.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/scene_transition.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/results/result_templates.h"

#include <algorithm>

using HalvernCore::Social::PlayfabSessionCore;

namespace {

std::vector<std::string> Ids(const std::optional<RPGGameManagerUtility::Loot>& loot)
{
    std::vector<std::string> ids;
    if (loot)
        for (const auto& item : *loot)
            ids.push_back(item->masterID.MasterId() + " x" + std::to_string(item->amount));
    std::ranges::sort(ids);
    return ids;
}

/// A logged-in player with the starter items, about to fight a campaign level with a reward.
struct BattleEnd : BackendFixture {
    std::vector<std::string> loadedScenes;

    void SetUp() override
    {
        BackendFixture::SetUp();
        engine::ResetFaultCount();
        scenes::RegisterPopupTemplates();
        scenes::RegisterResultTemplates();
        Connect();
        PlayfabSessionCore::LoginCustom("battle-end-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        HalvernCore::CloudInventoryUtility::CloudInventoryUtility::GrantInitialItems([](const auto&) {});
        ASSERT_TRUE(Pump());
        auto& hub = RPGGameData::Instance();
        hub.rewardID = "Reward_Campaign_103";
        hub.rewardType = RewardType::Campaign;
        SceneTransition::SetLoadSceneHook(
            [this](const std::string& scene, SceneTransition::Continuation) { loadedScenes.push_back(scene); });
        MissionRewards::TryInit_MissionResult(nullptr);
    }
    void TearDown() override
    {
        SceneTransition::SetLoadSceneHook({});
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    AccountData& Account() { return RPGGameData::Instance().AccountData(); }
    RPGMissionResultData& Record() { return *MissionRewards::missionResult(); }

    /// Grants and waits; the number of times the battle's end was raised, and with what.
    std::vector<bool> Grant()
    {
        auto ends = std::make_shared<std::vector<bool>>();
        MissionRewards::GrantPreviewReward(true, [ends](bool completed) { ends->push_back(completed); });
        Pump();
        Tick(0.5f);
        return *ends;
    }
    void Tick(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 30)
            world->Tick(1.0f / 30);
    }
    MessageBoxPopup* ShownBox()
    {
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown())
                return box;
        return nullptr;
    }
    /// The result screen showing the record's complete canvas to its end.
    RPGMissionResultCanvasManager& ShowResults()
    {
        auto& screen =
            world->Instantiate(RPGMissionResultCanvasManager::templateName).Require<RPGMissionResultCanvasManager>();
        screen.ShowMissionComplete();
        // The level-up popup waits for its confirm button, as a player would press it.
        for (int second = 0; second < 15; ++second) {
            Tick(1);
            auto& levelUp = *screen.completeCanvas->levelUp;
            if (levelUp.popup->ActiveSelf() && levelUp.state() == MissionResultSubcomponent::State::Playing)
                levelUp.OnClickConfirmButton();
        }
        return screen;
    }
};

TEST_F(BattleEnd, AVictoryGrantsThePreviewOnceAndTheLootListShowsTheGrant)
{
    MissionRewards::TryInitRewards();
    ASSERT_TRUE(Pump([&] { return Record().nonstackingLoot.has_value(); }));
    const auto preview = Ids(Record().nonstackingLoot);
    ASSERT_FALSE(preview.empty());
    const int gold = Account().GetSaveableCurrencyCurrentValue("Gold");
    const int xp = Account().accountStats.currentXP;
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Gold"), gold) << "a preview adds nothing";

    EXPECT_EQ(Grant(), std::vector<bool>{true});
    EXPECT_EQ(Ids(Record().nonstackingLoot), preview) << "the grant pays what the preview promised";
    EXPECT_GT(Account().GetSaveableCurrencyCurrentValue("Gold"), gold);
    EXPECT_EQ(Account().accountStats.currentXP, xp + Record().experienceGained);
    EXPECT_GT(Record().experienceGained, 0);

    MissionRewards::FillOnGameOver(true, 4, std::nullopt, "RPGCombatScene_Zel");
    auto& screen = ShowResults();
    auto& loot = *screen.completeCanvas->loot;
    EXPECT_EQ(loot.rowCount(), preview.size());
    EXPECT_EQ(loot.state(), MissionResultSubcomponent::State::Finished);
    EXPECT_EQ(screen.completeCanvas->stars->starRating(), 3);

    // The same preview is never paid twice: a second grant is empty and lists nothing.
    const int paid = Account().GetSaveableCurrencyCurrentValue("Gold");
    EXPECT_EQ(Grant(), std::vector<bool>{true});
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Gold"), paid);
    EXPECT_TRUE(Ids(Record().nonstackingLoot).empty());
}

TEST_F(BattleEnd, AnEmptyGrantShowsAnEmptyLootListNotThePreview)
{
    MissionRewards::TryInitRewards();
    ASSERT_TRUE(Pump([&] { return Record().nonstackingLoot.has_value(); }));
    // Another preview replaces the first on the server; the grant of another type finds none.
    RPGGameData::Instance().rewardType = RewardType::DailyMissions;
    EXPECT_EQ(Grant(), std::vector<bool>{true});
    ASSERT_TRUE(Record().nonstackingLoot.has_value());
    EXPECT_TRUE(Record().nonstackingLoot->empty());
    EXPECT_EQ(Record().experienceGained, 0);

    MissionRewards::FillOnGameOver(true, 8, std::nullopt, "RPGCombatScene_Zel");
    auto& screen = ShowResults();
    EXPECT_EQ(screen.completeCanvas->loot->rowCount(), 0u);
    EXPECT_TRUE(screen.completeCanvas->loot->emptyLabel->ActiveInHierarchy());
}

} // namespace
