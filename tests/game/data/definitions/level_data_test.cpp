/*
 * Tests levels and what is derived from their waves: enemy power, boss, enemy lists, life,
 * rewards, layouts and drop tables, then the master list and the XP span type. Most tests assemble
 * a JSON array from the hero fixture and the two helpers below, load it and query the resulting
 * definitions. Waves refer to parties by id, and party slots refer to heroes by id, so the results
 * depend on slot and wave order. That order is what many of the expectations pin down.
 */
#include "campaign_fixture.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/level_group.h"
#include "game/data/definitions/region_data.h"
#include "game/data/save/level_save_data.h"

#include <cmath>
#include <vector>

namespace {

/// A party "P<n>" whose slots hold the heroes of the given attacks (10 … 50) at level 1.
std::string Party(int n, const std::vector<int>& attacks)
{
    // The text begins with a comma because it is appended to an array that already has an element,
    // so it cannot come first.
    std::string json = R"(, {"type": "PartyObject", "id": "P)" + std::to_string(n) + "\"";
    // Slots are numbered from 1 while the vector counts from 0: attacks {10, 20} fill slot 1 with
    // H10 and slot 2 with H20.
    for (std::size_t i = 0; i < attacks.size(); ++i)
        json +=
            R"(, "slot)" + std::to_string(i + 1) + R"(Saveable": {"masterID": "H)" + std::to_string(attacks[i]) + "\"}";
    return json + "}";
}

// Builds a level whose two waves are fixed to P1 and P2, so a party of each name has to be in the
// same text. Extra fields are pasted in before the closing brace and must start with a comma.
std::string Level(const char* id, const std::string& extra = {})
{
    return R"(, {"type": "LevelData", "id": ")" + std::string(id) + R"(", "m_LevelWaveList": [{"m_Party": "P1"},
        {"m_Party": "P2"}])" +
           extra + "}";
}

} // namespace

TEST(LevelData, EnemyPowerSumsTheLastUnitsNotTheStrongest)
{
    const struct {
        std::vector<int> first, second;
        int limit, power;
    } cases[] = {
        {{10, 20}, {30, 40, 50}, 2, 90}, {{10, 20}, {30, 40, 50}, 5, 150}, {{10, 20}, {30, 40, 50}, 10, 150},
        {{50, 40, 30}, {20, 10}, 2, 30}, {{10, 20}, {30}, 0, 0},           {{10}, {20}, -1, 0},
    };
    for (const auto& c : cases) {
        const auto set =
            LoadDefinitions("[" + HeroFixture() + Party(1, c.first) + Party(2, c.second) + Level("L") + "]");
        EXPECT_EQ(set->Find<LevelData>("L")->GetTopCharacterPowerLevel(c.limit), c.power) << c.limit;
    }
}

TEST(LevelData, WavesGiveEnemiesBossAndLife)
{
    const auto set = LoadDefinitions("[" + HeroFixture() + R"(,
        {"type": "PartyObject", "id": "P1", "slot1Saveable": {"masterID": "H10", "level": 12},
         "slot2Saveable": {"masterID": "H20"}, "slot3Saveable": {"masterID": "H10", "level": 40}},
        {"type": "PartyObject", "id": "P2", "slot1Saveable": {"masterID": "H20", "level": 15},
         "slot2Saveable": {"masterID": "H30"}, "slot4Saveable": {"masterID": "H10", "level": 35}})" +
                                     Level("Boss", R"(, "m_IsBossLevel": true, "m_BossWaveIdx": 1, "m_BossIdx": 2)") +
                                     Level("NoBoss") + Level("Six", R"(, "m_BossWaveIdx": 0, "m_BossIdx": 6)") + "]");
    const auto* boss = set->Find<LevelData>("Boss");
    const auto* h10 = set->Find<CharacterObject>("H10");
    const auto* h20 = set->Find<CharacterObject>("H20");
    const auto* h30 = set->Find<CharacterObject>("H30");
    // The wave index counts from 0 and the boss index from 1: wave 1 is P2, and its slot 2 holds
    // H30.
    EXPECT_EQ(boss->GetBossCharacter(), h30);
    EXPECT_EQ(set->Find<LevelData>("NoBoss")->GetBossCharacter(), nullptr);
    // Slot 6 of P1 holds no hero, so there is no boss.
    EXPECT_EQ(set->Find<LevelData>("Six")->GetBossCharacter(), nullptr);

    // Heroes are listed in the order they first appear, wave by wave and slot by slot.
    EXPECT_EQ(boss->GetAllUniqueEnemyObjectList(), (std::vector<const CharacterObject*>{h10, h20, h30}));
    const auto counts = boss->GetAllUniqueEnemyObjectWithCount();
    EXPECT_EQ(counts, (std::vector<std::pair<const CharacterObject*, int>>{{h10, 3}, {h20, 2}, {h30, 1}}));
    // Highest tier wins; of equal tiers the first stays: H10 tier 3 in wave 1 beats tier 3 later,
    // H20 tier 2 in wave 2 beats tier 1 in wave 1.
    const auto best = boss->GetAllUniqueEnemySaveableData();
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].first, h10);
    // Level 40 replaces the level 12 record met before it, and the later 35 does not replace 40.
    EXPECT_EQ(best[0].second->level, 40);
    EXPECT_EQ(best[1].second->level, 15);
    EXPECT_EQ(best[2].first, h30);

    const int life =
        std::max(set->Find<PartyObject>("P1")->partyHpLevel(), set->Find<PartyObject>("P2")->partyHpLevel());
    // A level's life is that of its toughest party, not the sum over the waves.
    EXPECT_EQ(boss->GetHealthPoints(), life);
    // Repeats stay in this list, and the empty slot 3 of P2 is skipped.
    EXPECT_EQ(boss->GetMasterIdList(), (std::vector<std::string>{"H10", "H20", "H10", "H20", "H30", "H10"}));
    EXPECT_EQ(boss->GetPartyObjectList().size(), 2u);
}

TEST(LevelData, RewardsModeAndNodeLayout)
{
    const auto set = LoadDefinitions(R"([
        {"type": "NodeLayoutData", "id": "Forest_LayoutDataQuorel_3"}, {"type": "NodeLayoutData", "id": "Plain_3"},
        {"type": "LevelData", "id": "L", "Id": 3, "m_RawXpReward": 101, "m_GameMode": "Story",
         "m_LevelNodeLayoutDataList": [{"regionId": 7, "nodeLayoutData": "Plain_3"},
                                       {"regionId": 7, "nodeLayoutData": "Forest_LayoutDataQuorel_3"},
                                       {"regionId": 8, "nodeLayoutData": "Plain_3"}]},
        {"type": "RegionData", "id": "R7", "Id": 7, "m_LevelDataList": ["L"]},
        {"type": "RegionData", "id": "R8", "Id": 8}])");
    const auto& level = *set->Find<LevelData>("L");
    // Two entries name region 7, and the second one is returned. Region 8 has an entry too but
    // yields null below, so an equal region id is not enough for a match.
    EXPECT_EQ(level.GetNodeLayoutData(*set->Find<RegionData>("R7")),
              set->Find<NodeLayoutData>("Forest_LayoutDataQuorel_3"));
    EXPECT_EQ(level.GetNodeLayoutData(*set->Find<RegionData>("R8")), nullptr);

    const struct {
        int stars, xp;
    } rewards[] = {{-1, 0}, {0, 101}, {1, 151}, {2, 202}, {3, 0}};
    for (const auto& r : rewards)
        EXPECT_EQ(level.GetXPReward(r.stars), r.xp) << r.stars;

    EXPECT_EQ(level.LevelGameMode(), GameMode::Story);
    // The level is const here, so the setter changes the mode even on a definition that callers
    // only hold as const.
    level.SetLevelGameMode(GameMode::DailyMission_Affinty);
    EXPECT_EQ(level.LevelGameMode(), GameMode::DailyMission_Affinty);
    EXPECT_EQ(level.m_BossIdx, -1);
}

TEST(LevelDataMasterList, FindsLevelsBySavedIdAndTheCurrentOne)
{
    const auto set = LoadDefinitions(R"([
        {"type": "LevelData", "id": "A", "Id": 1}, {"type": "LevelData", "id": "B", "Id": 2},
        {"type": "LevelData", "id": "C", "Id": 3},
        {"type": "LevelDataMasterList", "id": "Levels", "m_DataListRefs": ["A", "B", "C"]}])");
    const auto& levels = *set->Find<LevelDataMasterList>("Levels");
    const auto* a = set->Find<LevelData>("A");
    const auto* c = set->Find<LevelData>("C");
    levels.SetDataList({a, set->Find<LevelData>("B"), c});
    LevelSaveData saved;
    // The saved id is text and is matched against the level's number Id, not its name: "3" finds
    // C.
    saved.levelID = "3";
    EXPECT_EQ(levels.GetData(saved), c);
    EXPECT_EQ(levels.GetIndex(saved), 2);
    saved.levelID = "";
    EXPECT_FALSE(levels.IsDataExist(saved));
    EXPECT_EQ(levels.GetIndex(saved), -1);

    const auto upTo = [](int id) { return [id](const LevelData& l) { return l.Id <= id; }; };
    // Moves on to the level after the given index if the predicate accepts it: from index 1 to C.
    EXPECT_EQ(levels.GetCurrentData(1, upTo(3)), c);
    // A negative index leads to the first level.
    EXPECT_EQ(levels.GetCurrentData(-5, upTo(3)), a);
    EXPECT_EQ(levels.GetCurrentData(0, upTo(0)), a);
    // C is refused, so the level at the index stays, although B, with Id 2, fails the predicate
    // itself.
    EXPECT_EQ(levels.GetCurrentData(1, upTo(1)), set->Find<LevelData>("B"));
}

TEST(LevelData, WavesCarryTheirDropTablesAndTheBoardInWaveOrder)
{
    const auto set = LoadDefinitions("[" + HeroFixture() + Party(1, {10}) + Party(2, {20}) + R"(,
        {"type": "DropTable", "id": "Loot"},
        {"type": "TileBag", "id": "Bag"},
        {"type": "LevelData", "id": "L", "m_TileBag": "Bag",
         "m_LevelWaveList": [{"m_Party": "P1"}, {"m_Party": "P2", "m_DropTable": "Loot"}]}])");
    const auto* level = set->Find<LevelData>("L");
    // The list keeps one place per wave, null where a wave has no table, so its index matches the
    // wave.
    EXPECT_EQ(level->GetDropTableList(), (std::vector<const DropTable*>{nullptr, set->Find<DropTable>("Loot")}));
    EXPECT_EQ(level->TileBag(), set->Find<HalvernCore::Match::TileBag>("Bag"));
    EXPECT_EQ(level->MatchGridSavedLevelData(), nullptr);
    EXPECT_EQ(level->PreGameCutsceneSequence(), nullptr);
    // No star requirement is given in the JSON, so this reads the default one.
    EXPECT_EQ(level->LevelStarRequirement().GetStarCount(6), 3);
}

TEST(LevelGroup, CompletionOfASpan)
{
    const LevelGroup half{3, 100, 200, 150};
    EXPECT_EQ(half.rawGap_StartEnd(), 100);
    // (150 − 100) / (200 − 100): progress counts from the start of the span, not from 0.
    EXPECT_EQ(half.rawProgress_StartCurrent(), 50);
    EXPECT_FLOAT_EQ(half.completionPercent(), 0.5f);
    EXPECT_FALSE(half.isComplete());
    EXPECT_EQ(half.completionPercentString(), "50%");
    EXPECT_EQ(half.ToString(), "[Level Group 3] 100 to 200 , Actual XP Val: 150 (50%)");
    EXPECT_TRUE((LevelGroup{3, 100, 200, 200}.isComplete()));

    // A span of no width divides by zero in floats: no trap, and the experience bar shows 0.
    const LevelGroup empty{4, 100, 100, 100};
    // Progress is 0 as well, so the quotient is 0 / 0, which is not a number.
    EXPECT_FALSE(std::isfinite(empty.completionPercent()));
    EXPECT_NO_THROW((void)empty.ToString());
}
