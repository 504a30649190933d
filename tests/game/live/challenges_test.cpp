/*
 * Follows challenge progress from game events to rewards. The listener tests raise events such as
 * a finished mission, a rank-up or a death and compare the requests that wait in
 * ChallengeUpdateRequestManager; a world tick empties that queue, so the tests tick between steps.
 * The claim tests run against the store fixture's service: a win is counted, fetched, claimed and
 * turned into prizes. The row and order tests then check how a ChallengeStatistic is shown and
 * sorted. Listeners need ChallengeTracker::Initialize first, and except for awakening they report
 * only after SetEnabled(true).
 */
#include "../heroes/heroes_fixture.h"
#include "../store/store_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/status/status_handler.h"
#include "game/battle/units/character_instance.h"
#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "game/heroes/viewer/character_power_up.h"
#include "game/heroes/viewer/requirement_panel.h"
#include "game/live/challenges/challenge_cloud_utility.h"
#include "game/live/challenges/challenge_listeners.h"
#include "game/live/challenges/challenge_update_request_manager.h"
#include "game/live/challenges/challenge_views.h"
#include "game/store/playfab_store.h"
#include "scenes/live/challenge_scenes.h"

#include <stdexcept>

namespace {

using namespace KTR::Challenges;
using heroes_testing::HeroesTest;

// Copies the waiting requests into plain pairs of id and amount, in the manager's order. Tests
// compare the whole list, so an extra report or a different order fails as well.
std::vector<std::pair<std::string, int>> Pending()
{
    std::vector<std::pair<std::string, int>> pending;
    for (const auto& request : ChallengeUpdateRequestManager::Instance().PendingRequests())
        pending.emplace_back(request.id, request.amount);
    return pending;
}

using Reports = std::vector<std::pair<std::string, int>>;

// Fixture for the event tests. It starts the tracker but leaves the listeners' switch alone,
// because the first test needs to see what happens before it is turned on.
struct ChallengeListeners : HeroesTest {
    void SetUp() override
    {
        HeroesTest::SetUp();
        ChallengeTracker::Initialize();
        Load({"Hero_Aster", "Hero_Bramble"});
    }
    /// A hero of the player's at the first level of `tier`.
    std::shared_ptr<SaveableCharacterData> HeroAtTier(const std::string& id, int tier)
    {
        auto hero = Hero("Hero_Aster", id);
        hero->xpTotal = hero->PeekXPByTier(tier);
        return hero;
    }
};

TEST_F(ChallengeListeners, OnlyAwakeningReportsBeforeTheSwitchIsOn)
{
    // This win comes before the switch is on and leaves no trace: the first check finds only the
    // awakening's s25.
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Raise(GameMode::Story);
    auto hero = Hero("Hero_Aster", "awakened", 0, 5);
    CardModelViewer_CharacterAwaken::OnHeroAwaken->Raise(hero);
    EXPECT_EQ(Pending(), (Reports{{"s25", 1}}));

    // The same win now counts as s0 and the daily mission as s12, while the lost story mission
    // adds nothing. s25 is still listed because no frame has run since.
    ChallengeListener::SetEnabled(true);
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Raise(GameMode::Story);
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Raise(GameMode::DailyMission_Exp);
    RPGGameManager::OnMissionTypeFinishedUnsuccessfully().Raise(GameMode::Story);
    EXPECT_EQ(Pending(), (Reports{{"s25", 1}, {"s0", 1}, {"s12", 1}}));
}

TEST_F(ChallengeListeners, ABlitzRaidReportsItsBestAttemptAndAFinishInOneBatch)
{
    ChallengeListener::SetEnabled(true);
    // Without a raid manager no raid was played: its best attempt is 0.
    RPGGameManager::OnMissionTypeFinishedUnsuccessfully().Raise(GameMode::BlitzRaid);
    EXPECT_EQ(Pending(), (Reports{{"s1", 0}, {"s42", 1}}));
    // The tick sends the queue off, so the next comparison starts from an empty list.
    world->Tick(1.0f / 60);

    // The best attempt stands in the middle, so a listener that took the first or the last one
    // would report a different amount.
    Account().SetBlitzRaidScores(1, std::make_shared<std::vector<double>>(std::vector{10.5, 12.5, 3.0}), false);
    BlitzRaidManager::Ensure().LoadFromCloudData();
    // The manager's attempts count, not a record stored since.
    Account().SetBlitzRaidScores(1, std::make_shared<std::vector<double>>(std::vector{40.0, 0.0, 0.0}), false);
    RPGGameManager::OnMissionTypeFinishedUnsuccessfully().Raise(GameMode::BlitzRaid);
    // 12.5 rounds to the even 12.
    EXPECT_EQ(Pending(), (Reports{{"s1", 12}, {"s42", 1}}));
    world->Tick(1.0f / 60);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(ChallengeListeners, HeroUpgradesReportByTierAndPartyCounts)
{
    ChallengeListener::SetEnabled(true);
    // At the first level of tier 3 a power-up is not worth a report. Only after the XP is raised
    // to the tier's highest level does the same event give s16.
    auto belowTop = HeroAtTier("rank3", 3);
    CardModelViewer_CharacterPowerUp::OnCharacterPowerUp->Raise(belowTop);
    EXPECT_TRUE(Pending().empty());
    belowTop->xpTotal = belowTop->PeekXP(SaveableCharacterData::PeekMaxLevelInTier(3));
    CardModelViewer_CharacterPowerUp::OnCharacterPowerUp->Raise(belowTop);
    EXPECT_EQ(Pending(), (Reports{{"s16", 1}}));
    world->Tick(1.0f / 60);

    auto top = HeroAtTier("rank6", 6);
    // The return value is not needed: creating the hero adds it to the player's heroes, where the
    // party list below finds it by id.
    HeroAtTier("rank6b", 6);
    auto party = [](int index, std::vector<std::string> ids) {
        auto saved = std::make_shared<SaveablePartyData>(index, "Party");
        saved->saveableCharacters.idList = std::move(ids);
        return saved;
    };
    // Blank ids and the unknown "missing" are skipped. The first party holds one tier-6 hero and
    // the second holds two, and rank3 does not count. The report is 2, not the 3 that adding both
    // parties would give.
    Account().partySaveData.savedParties = {party(0, {"rank6", " ", "", "missing", ""}),
                                            party(1, {"rank6", "rank6b", "rank3", "", ""})};
    CardModelViewer_CharacterRankUp::OnHeroRankUp->Raise(top);
    EXPECT_EQ(Pending(), (Reports{{"s24", 1}, {"s29", 2}}));
    world->Tick(1.0f / 60);

    // The event carries no data, so the listener has to read the parties from the account. With no
    // weapon carrier in them it still reports, with an amount of 0.
    Account().partySaveData.savedParties = {party(0, {"", "", "", "", ""})};
    SaveableCharacterData::OnWeaponEquipped->Raise();
    EXPECT_EQ(Pending(), (Reports{{"s30", 0}}));
}

TEST_F(ChallengeListeners, OnlyEnemyDeathsCount)
{
    ChallengeListener::SetEnabled(true);
    auto& hero = world->CreateNode("Hero").Add<PlayerCharacterInstance>();
    auto& enemy = world->CreateNode("Enemy").Add<EnemyCharacterInstance>();
    // The player's own hero and a null character must both pass through without a report, which
    // leaves the enemy's death as the single count.
    StatusHandler::OnCharacterDeath().Raise(&hero);
    StatusHandler::OnCharacterDeath().Raise(nullptr);
    StatusHandler::OnCharacterDeath().Raise(&enemy);
    EXPECT_EQ(Pending(), (Reports{{"s26", 1}}));
}

TEST(ChallengeCategories, NamesEveryCategoryAndRefusesOthers)
{
    EXPECT_EQ(ChallengeExtensions::ToCategoryString(ChallengeCategoryEnum::DAILY), "challenges_daily");
    EXPECT_EQ(ChallengeExtensions::ToCategoryString(ChallengeCategoryEnum::ACHIEVEMENT), "challenges_achievement");
    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW checks only the type of an exception. The inner catch compares the
                // message and throws again, so that the outer check still sees it.
                ChallengeExtensions::ToCategoryString(static_cast<ChallengeCategoryEnum>(4));
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Not a valid challenge category!");
                throw;
            }
        },
        std::invalid_argument);
}

/// The real service and store: what a counted win, a fetch and a claim do end to end.
struct ChallengeClaims : StoreFixture {
    // Owner of the subscription that the row test adds. As a fixture member it outlives the test
    // body and the local list that the handler fills.
    engine::Trackable listener;

    void SetUp() override
    {
        StoreFixture::SetUp();
        // The order matters: the connection and the login come before the initial grant and the
        // shop, which both belong to a logged-in player. The tracker starts once the frames have
        // run.
        Connect();
        AddDevice();
        LogIn("challenge-player");
        backend::BackendClient::ExecuteFunction("GrantInitialItems", std::nullopt, false, nullptr, nullptr);
        auto& store = world->CreateNode("Store").Add<HalvernCore::HVPlayFab::PlayFabStore>();
        store.LoadShop();
        ASSERT_TRUE(Frames());
        ChallengeTracker::Initialize();
        ChallengeListener::SetEnabled(true);
    }
    std::vector<ChallengeStatistic> Fetch(ChallengeCategoryEnum category)
    {
        // An empty optional means that no answer has come yet, which differs from an answer with
        // an empty list.
        std::optional<std::vector<ChallengeStatistic>> list;
        ChallengeCloudUtility::Fetch<ChallengeStatistic>(
            category, [&](const auto& fetched) { list = fetched; }, nullptr);
        // A fatal assertion cannot be used in a function that returns a value. If the fetch gets
        // no answer, the failure is recorded here and the caller receives an empty list.
        EXPECT_TRUE(Frames([&] { return list.has_value(); }));
        return list.value_or(std::vector<ChallengeStatistic>{});
    }
};

TEST_F(ChallengeClaims, AWinCountsAndItsClaimBecomesPrizes)
{
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Raise(GameMode::Story);
    // The counted win has to reach the service before the fetch, or the list would still show the
    // old progress.
    ASSERT_TRUE(Frames());
    const auto daily = Fetch(ChallengeCategoryEnum::DAILY);
    ASSERT_FALSE(daily.empty());
    EXPECT_EQ(daily.front().id, "daily_story");
    EXPECT_TRUE(daily.front().IsCompleted());

    std::optional<std::vector<Prize>> prizes;
    ChallengeCloudUtility::ClaimReward(
        "daily_story", [&](const auto& granted) { prizes = granted; }, nullptr);
    ASSERT_TRUE(Frames([&] { return prizes.has_value(); }));
    ASSERT_EQ(prizes->size(), 2u);
    // The material comes before the currency, and it carries an instance id because it is a real
    // item in the inventory.
    EXPECT_EQ((*prizes)[0].masterId, "Material_PowerUpChip_S");
    EXPECT_EQ((*prizes)[0].itemClass, "consumable");
    EXPECT_EQ((*prizes)[0].amount, 2);
    EXPECT_FALSE((*prizes)[0].instanceId.empty());
    EXPECT_EQ((*prizes)[1].masterId, "Gold");
    EXPECT_EQ((*prizes)[1].itemClass, "virtualCurrency");
    EXPECT_EQ((*prizes)[1].amount, 500);

    std::optional<std::string> refusal;
    // Claiming again has to reach the failure callback. No success callback is given, so a second
    // grant would leave the optional empty and fail the wait.
    ChallengeCloudUtility::ClaimReward("daily_story", nullptr,
                                       [&](const backend::BackendError& error) { refusal = error.message; });
    ASSERT_TRUE(Frames([&] { return refusal.has_value(); }));
    EXPECT_EQ(*refusal, "This challenge reward has already been claimed.");
}

TEST_F(ChallengeClaims, PrizesFollowTheClassOrderAndOnlyTheFirstBundlePaysCurrencies)
{
    using Instance = ChallengeRewardUtility::ItemInstance;
    auto item = [](std::string id, std::string itemClass, int uses = 0) {
        Instance instance;
        instance.ItemId = std::move(id);
        instance.ItemClass = std::move(itemClass);
        instance.ItemInstanceId = "i-" + instance.ItemId;
        instance.UsesIncrementedBy = uses;
        return instance;
    };
    // The input is mixed on purpose; the result is ordered as consumables, weapon, character, then
    // currencies. The two chip stacks stay separate as 2 and 3, in their input order. Items with 0
    // uses count as 1, and the building yields no prize. The second bundle's Gold is absent,
    // because the currencies come from the first bundle alone.
    const auto prizes = ChallengeRewardUtility::FetchPrizesFromItemInstances(
        {item("Hero_Aster", "character"), item("Reward_Challenge_DailyEnemies", "prize_bundle"),
         item("Material_RankUpChip", "consumable", 2), item("Weapon_IronBlade", "weapon"),
         item("Material_RankUpChip", "consumable", 3), item("Reward_Challenge_DailyStory", "prize_bundle"),
         item("Building_Arena", "building")});
    std::vector<std::tuple<std::string, std::string, int>> seen;
    for (const auto& prize : prizes)
        seen.emplace_back(prize.masterId, prize.itemClass, prize.amount);
    EXPECT_EQ(seen, (std::vector<std::tuple<std::string, std::string, int>>{{"Material_RankUpChip", "consumable", 2},
                                                                            {"Material_RankUpChip", "consumable", 3},
                                                                            {"Weapon_IronBlade", "weapon", 1},
                                                                            {"Hero_Aster", "character", 1},
                                                                            {"Rerozode", "virtualCurrency", 200},
                                                                            {"Gems", "virtualCurrency", 10}}));
    EXPECT_TRUE(ChallengeRewardUtility::FetchPrizesFromItemInstances({}).empty());

    // Currencies come in code order. A bundle that repeats a stackable material previews it once with its count.
    const auto crate = ChallengeRewardUtility::PeekPrizesFromItemInstance("Pack_PowerUpChips_12");
    ASSERT_EQ(crate.size(), 1u);
    EXPECT_EQ(crate[0].masterId, "Material_PowerUpChip_S");
    EXPECT_EQ(crate[0].amount, 12);
    const auto story = ChallengeRewardUtility::PeekPrizesFromItemInstance("Reward_Challenge_DailyStory");
    ASSERT_EQ(story.size(), 2u);
    // In a preview the currency comes first and the material second, the reverse of the order in
    // which a claim lists its prizes.
    EXPECT_EQ(story[0].masterId, "Gold");
    EXPECT_EQ(story[1].amount, 2);
}

/// The rows of the list screens, built from the game's own templates.
struct ChallengeRows : ChallengeClaims {
    // The templates must be registered before Row can instantiate "ChallengeRow" by name.
    void SetUp() override
    {
        ChallengeClaims::SetUp();
        scenes::live::RegisterChallengeTemplates();
    }
    ChallengeStatisticView& Row()
    {
        auto& node = engine::World::Current().Instantiate("ChallengeRow");
        return *node.Get<ChallengeStatisticView>();
    }
    static ChallengeStatistic Statistic(std::string id, int amount, int target, bool claimed)
    {
        ChallengeStatistic statistic;
        statistic.id = std::move(id);
        statistic.amount = amount;
        statistic.targetAmount = target;
        statistic.isClaimed = claimed;
        // The description and the reward bundle are the same for each statistic, so the rows
        // differ only in id, amounts and claim state.
        statistic.descripId = "challenges/daily.enemies";
        statistic.rewardBundleId = "Reward_Challenge_WeeklyEnemies";
        return statistic;
    }
};

TEST_F(ChallengeRows, ShowProgressStateAndTheirRewards)
{
    auto& row = Row();
    // The count is shown as it is, even above the target: 120/100. The 100 in the description
    // comes from the target amount.
    row.Initialize(Statistic("a", 120, 100, false));
    EXPECT_EQ(row.progressText->GetText(), "120/100");
    EXPECT_EQ(row.descriptionText->GetText(), "Defeat 100 enemies");
    EXPECT_GE(row.Progress(), 1.0f);
    EXPECT_TRUE(row.claimButton->Interactable());
    EXPECT_EQ(row.claimButtonText->GetText(), "Claim");
    EXPECT_FLOAT_EQ(row.canvasGroup->Alpha(), 1.0f);
    // The bundle previews gold and one group of chips: the third slot stays hidden.
    EXPECT_TRUE(row.prizeViews[0]->Node().ActiveSelf());
    EXPECT_TRUE(row.prizeViews[1]->Node().ActiveSelf());
    EXPECT_FALSE(row.prizeViews[2]->Node().ActiveSelf());
    EXPECT_EQ(row.prizeViews[0]->amountText->GetText(), "2,000");

    // The same row is initialised again, so each call has to set the button, its text and the
    // opacity anew. A claimed challenge stays complete, yet its button is off.
    row.Initialize(Statistic("a", 120, 100, true));
    EXPECT_FALSE(row.claimButton->Interactable());
    EXPECT_EQ(row.claimButtonText->GetText(), "Claimed");
    EXPECT_FLOAT_EQ(row.canvasGroup->Alpha(), 0.5f);

    std::vector<std::string> pressed;
    ChallengeStatisticView::OnButtonPressed().Add(&listener, [&](const std::string& id) { pressed.push_back(id); });
    row.Initialize(Statistic("b", 1500, 2000, false));
    EXPECT_EQ(row.progressText->GetText(), "1,500/2,000");
    EXPECT_FALSE(row.claimButton->Interactable());
    // Claim is called directly, without the button, so the row has to check the state itself: "b"
    // at 1,500 of 2,000 raises nothing, and "c" at 2,000 does.
    row.Claim();
    row.Initialize(Statistic("c", 2000, 2000, false));
    row.Claim();
    EXPECT_EQ(pressed, std::vector<std::string>{"c"});
}

TEST(ChallengeOrder, ClaimableFirstThenUnfinishedThenClaimed)
{
    auto entry = [](std::string id, int amount, bool claimed) {
        ChallengeStatistic statistic;
        statistic.id = std::move(id);
        statistic.amount = amount;
        statistic.targetAmount = 10;
        statistic.isClaimed = claimed;
        return statistic;
    };
    // With a target of 10, "ready" at 12 can be claimed and goes first. "claimed" is complete too,
    // but its reward is gone, so it goes behind the unfinished ones, and "open" stays ahead of
    // "open2".
    std::vector<ChallengeStatistic> list{entry("claimed", 10, true), entry("open", 3, false), entry("ready", 12, false),
                                         entry("open2", 0, false)};
    SortForDisplay(list);
    std::vector<std::string> ids;
    for (const auto& statistic : list)
        ids.push_back(statistic.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"ready", "open", "open2", "claimed"}));
}

} // namespace
