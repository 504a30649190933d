/*
 * Checks that the feature utilities turn the service's answers into the models, errors and
 * callbacks their callers rely on. The fixture logs a player in and grants the starter items, and
 * the tests then call rewards, upgrades, conversions, level rewards, dungeon passes and selectors.
 * Most calls only queue a request: their callbacks run while Pump delivers the answers, so results
 * are checked after it. Selector lookups are different and answer at once from the fetched
 * catalog.
 */
#include "backend_fixture.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/dungeon_cloud_utility.h"
#include "game/backend/level_rewards_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/reward_utility.h"
#include "game/backend/upgrade_utilities.h"
#include "game/data/save/account_data_editor.h"
#include "protocol/functions/shell.h"

#include <boost/json.hpp>

using HalvernCore::Social::PlayfabSessionCore;
using RewardUtility::RewardType;

namespace {

namespace json = boost::json;
using Reward = RewardUtility::RewardUtility;

/// A logged-in player of the real service, with the starter items.
struct Features : BackendFixture {
    void SetUp() override
    {
        BackendFixture::SetUp();
        Connect();
        PlayfabSessionCore::LoginCustom("feature-player", true);
        // The starter items belong to a player, so the login has to be complete before they are
        // granted.
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        Run<tavorin::protocol::functions::GrantInitialItems>();
    }
    /// Runs a server function directly and waits for its answer.
    template <tavorin::protocol::FunctionDeclaration F> void Run(const typename F::Arguments& arguments = {})
    {
        // Both callbacks are left empty, so a refusal is not reported here. It shows only in what
        // the test reads afterwards.
        backend::Execute<F>(arguments, true, {}, {});
        Pump();
    }
    // Upgrades and conversions take the id of an owned instance, not the item id, so this looks it
    // up in the service's inventory. The result is empty when the player does not hold the item,
    // and with several matches the last one wins.
    std::string Instance(std::string_view itemId)
    {
        std::string found;
        backend::BackendClient::Send("GetInventory", json::object{}, [&](tavorin::protocol::Answer answer) {
            for (const auto& item : answer.Value().at("Inventory").as_array())
                if (item.at("ItemId").as_string() == itemId)
                    found = std::string(item.at("ItemInstanceId").as_string());
        });
        Pump();
        return found;
    }
};

TEST_F(Features, RewardRefusalsReachTheirCallersInTheirOwnForms)
{
    // No preview: the grant is empty, not an error.
    std::vector<std::string> empty;
    bool granted = false;
    // The success and error callbacks set the same flag, so a false flag below proves that only
    // the callback for an empty grant ran.
    Reward::GrantPreviewReward(
        RewardType::Campaign, [&](const auto&) { granted = true; },
        [&](const std::string& text) { empty.push_back(text); }, [&](const backend::BackendError&) { granted = true; });
    // A region without a campaign record: error 1071 with the warning text.
    std::vector<backend::BackendError> regionErrors;
    Reward::CheckRegionReward(
        "1", [&](const auto&) { granted = true; }, [&](const backend::BackendError& e) { regionErrors.push_back(e); });
    // A rank not reached: one error line, so one OnFail.
    std::vector<backend::BackendError> codexErrors;
    Reward::ClaimCodexReward(
        "Hero_Aster", 3, [&](const auto&) { granted = true; },
        [&](const backend::BackendError& e) { codexErrors.push_back(e); });
    // The three requests above are answered by this one pump. Each keeps its own list, so the
    // order of the answers does not matter.
    Pump();
    EXPECT_FALSE(granted);
    // The empty grant passes on the word "null" as text, not an empty string.
    EXPECT_EQ(empty, std::vector<std::string>{"null"});
    ASSERT_EQ(regionErrors.size(), 1u);
    EXPECT_EQ(regionErrors[0].code, 1071);
    EXPECT_EQ(regionErrors[0].message,
              "WARNING: You are trying to access a region reward without the proper requirements met");
    // The size is asserted first because the next lines index the list, and it also shows that the
    // refusal was reported only once.
    ASSERT_EQ(codexErrors.size(), 1u);
    EXPECT_EQ(codexErrors[0].code, 1071);
    EXPECT_EQ(codexErrors[0].message, "This rank has not been reached yet.");
}

TEST_F(Features, GrantsAndChargesArriveAsTheirModels)
{
    RewardUtility::Models::Response::AddBundle bundle;
    // The failure callback is empty. A refused grant would leave the bundle in its default state,
    // and the item count asserted below would catch it.
    Reward::GrantReward("Reward_Campaign_103", RewardType::Campaign, [&](const auto& b) { bundle = b; }, {});
    RewardUtility::Models::Response::ModifyUserVirtualCurrencyResult revive;
    Reward::CheckRevive([&](const auto& r) { revive = r; }, [](const backend::BackendError&) { FAIL(); });
    RewardUtility::Models::Response::RetrieveDailyReward daily;
    Reward::CheckDailyRewards([&](const auto& d) { daily = d; }, {});
    Pump();
    ASSERT_EQ(bundle.Items.size(), 1u);
    EXPECT_EQ(bundle.Items[0].InstanceData.ItemClass, "weapon");
    EXPECT_FALSE(bundle.Items[0].InstanceData.ItemInstanceId.empty());
    EXPECT_EQ(bundle.Currencies.at("GO"), 200);
    // The level's 200, boosted by half by the title's running event.
    EXPECT_EQ(bundle.Experience, 300);
    ASSERT_TRUE(bundle.LevelRewards) << "300 experience is a level rise";
    EXPECT_EQ(revive.VirtualCurrency, "GM");
    // The change is signed: a charge of 50 arrives as -50.
    EXPECT_EQ(revive.BalanceChange, -50);
    EXPECT_TRUE(daily.DR7.Flag);
    EXPECT_EQ(daily.DR7.Index, 1);
    // The longer track previews all of its 28 days, one entry each.
    EXPECT_EQ(daily.DR28.Preview.size(), 28u);
    EXPECT_EQ(daily.DR7.Preview.front().first, "Day1");
}

TEST_F(Features, UpgradeRefusalsCallOnFailOnceAndConversionsTheHookThenOnFail)
{
    const auto hero = Instance("Hero_Aster");
    // An empty id would also be refused, but for another reason than the one tested, so the test
    // stops here if the hero is missing.
    ASSERT_FALSE(hero.empty());
    std::vector<backend::BackendError> failures;
    bool succeeded = false;
    Feature::RankUpUtility::RankUpUtility::RankUp(
        hero, {}, [&](const auto&) { succeeded = true; },
        [&](const backend::BackendError& e) { failures.push_back(e); });
    Feature::PowerUpUtility::PowerUpUtility::ClaimBoost([&](const auto&) { succeeded = true; },
                                                        [&](const backend::BackendError& e) { failures.push_back(e); });
    Pump();
    EXPECT_FALSE(succeeded);
    // Two calls and two entries: each utility reported its refusal exactly once, in the order the
    // calls were made.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].message, "The Angel must reach the top level of its rank first.");
    EXPECT_EQ(failures[1].message, "There is no boost to claim.");

    Feature::PowerUpUtility::Models::Result::PowerUp powered;
    Feature::PowerUpUtility::PowerUpUtility::PowerUp(
        hero, {{Instance("Material_PowerUpChip_S"), 2}}, [&](const auto& p) { powered = p; },
        [](const backend::BackendError&) { FAIL(); });
    Pump();
    // Two chips give 200 experience at a cost of 100, which works out at 100 and 50 for each chip.
    EXPECT_EQ(powered.Exp, 200);
    EXPECT_EQ(powered.Cost, 100);

    bool converted = false;
    bool failed = false;
    // A stack of chips is not something that can become a character, so the service refuses this
    // one while the hero's conversion below goes through.
    ConvertUtility::ConvertUtility::ConvertToCharacter(
        Instance("Material_PowerUpChip_S"), [&](const auto&) { converted = true; },
        [&](const backend::BackendError&) { failed = true; });
    std::vector<HalvernCore::Models::Response::ItemInstanceData> fragments;
    ConvertUtility::ConvertUtility::ConvertToFragments(hero, [&](const auto& list) { fragments = list; });
    Pump();
    EXPECT_FALSE(converted);
    EXPECT_TRUE(failed) << "a conversion refusal goes to the inventory hook, then to the waiting screen";
    ASSERT_EQ(fragments.size(), 1u);
    EXPECT_EQ(fragments[0].ItemId, "Fragment_Aster");
    EXPECT_EQ(fragments[0].RemainingUses, 5 + 3) << "tier 1 row plus level 3";
}

TEST_F(Features, LevelRewardsAndDungeonPassesReportAsTheirCallersExpect)
{
    Feature::LevelRewards::Models::Result::FetchLevelRewards track;
    Feature::LevelRewards::LevelRewardsUtility::FetchLevelRewards([&](const auto& t) { track = t; },
                                                                  [](const backend::BackendError&) { FAIL(); });
    std::vector<backend::BackendError> refusals;
    // Buying the track is refused for this player, so success fails the test and the error is kept
    // for the check below.
    Feature::LevelRewards::LevelRewardsUtility::PurchaseLevelRewards(
        [](const auto&) { FAIL(); }, [&](const backend::BackendError& e) { refusals.push_back(e); });
    std::vector<std::pair<bool, std::string>> spends;
    // This utility has a single callback for both outcomes, with the flag telling them apart.
    DungeonUtility::DungeonCloudUtility::ConsumeDungeonPasses(
        "AffinityMissionPass", [&](bool ok, const std::string& text) { spends.emplace_back(ok, text); });
    std::string dungeons;
    DungeonUtility::DungeonCloudUtility::RetrieveDungeonData([&](const std::string& text) { dungeons = text; });
    Pump();
    ASSERT_EQ(track.Rewards.size(), 3u);
    EXPECT_EQ(track.Rewards[0].Requirement, 2);
    EXPECT_FALSE(track.Rewards[0].NormalItem.IsGranted) << "a new player is level 1";
    EXPECT_FALSE(track.IsPremium);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].code, 1071);
    ASSERT_EQ(spends.size(), 1u);
    // A spend that succeeds carries a text of one space, not an empty one.
    EXPECT_EQ(spends[0], std::make_pair(true, std::string(" ")));
    // The dungeon data is handed over as raw JSON text, so the test parses it before looking for
    // the key.
    EXPECT_TRUE(json::parse(dungeons).as_object().contains("Affinity"));

    // From here on there is no session. The calls are dropped without running either callback, so
    // a caller must not wait for one.
    backend::BackendClient::ForgetSession();
    bool called = false;
    Feature::LevelRewards::LevelRewardsUtility::FetchLevelRewards([&](const auto&) { called = true; },
                                                                  [&](const backend::BackendError&) { called = true; });
    Reward::ClaimCodexReward(
        "Hero_Aster", 1, [&](const auto&) { called = true; }, [&](const backend::BackendError&) { called = true; });
    // Checked before the pump, so it proves that nothing was queued, not that a request was
    // already answered.
    EXPECT_EQ(backend::BackendClient::Pending(), 0);
    Pump();
    EXPECT_FALSE(called);
}

TEST_F(Features, SelectorItemsComeFromTheTicketsContainerOrAreEmpty)
{
    bool fetched = false;
    Brelvik::Social::CatalogAPI::FetchCatalog([&] { fetched = true; });
    // Selectors are resolved from the local catalog, so it must have arrived before the first
    // lookup.
    ASSERT_TRUE(Pump([&] { return fetched; }));
    // The placeholder tells an empty answer from a callback that never ran, in which case "unset"
    // would still be there.
    std::vector<std::string> offered{"unset"};
    Feature::Selector::SelectorUtility::FetchSelectorItems("Selector_Hero", [&](const auto& ids) { offered = ids; });
    // There is no pump between the call and this check, because the lookup runs its callback
    // before it returns.
    EXPECT_EQ(offered, (std::vector<std::string>{"Hero_Aster", "Hero_Bramble", "Hero_Cinder"}));
    // Three ways to miss: an item that is no container, a container that is no selector, and an id
    // the catalog does not have.
    for (const char* notASelector : {"Hero_Aster", "Container_StarterChest", "No_Such_Item"}) {
        offered = {"unset"};
        Feature::Selector::SelectorUtility::FetchSelectorItems(notASelector, [&](const auto& ids) { offered = ids; });
        EXPECT_TRUE(offered.empty()) << notASelector;
    }
}

TEST_F(Features, CampaignRewardIsGrantedByTheServerAndAddedLocally)
{
    AccountDataEditor editor;
    // The amounts held before are read first, so the checks below test the increase and do not
    // depend on what the record starts with.
    const auto gold = editor.accountData->GetSaveableCurrencyCurrentValue("Gold");
    const auto chips = editor.accountData->GetSaveableCurrencyCurrentValue("Material_PowerUpChip_S");
    editor.AddCampaignReward("Reward_Campaign_101");
    // The local amounts are compared only after the server's answer has been delivered.
    Pump();
    EXPECT_EQ(editor.accountData->GetSaveableCurrencyCurrentValue("Gold"), gold + 120);
    EXPECT_EQ(editor.accountData->GetSaveableCurrencyCurrentValue("Material_PowerUpChip_S"), chips + 2);
    const auto stack = editor.accountData->GetSaveableCurrencyData("Material_PowerUpChip_S");
    // The stack is dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(stack);
    EXPECT_FALSE(stack->instanceID.empty()) << "the stack keeps the server's instance id";
}

} // namespace
