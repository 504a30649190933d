/*
 * Checks how the title content reports faults, by loading copies of the real content folder that
 * have been changed on purpose. One test makes a single change at a time and expects Load to throw
 * a ContentFault whose text names the place. The other breaks two files at once and expects Check
 * to return a line for each instead of throwing. Both work from the shipped content, so an edit to
 * that content can require an edit to the texts quoted here.
 */
#include "changed_content.h"
#include "service/content/title_content.h"
#include "test_content_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tavorin::test::ChangedContent;

} // namespace

// The title data takes the numbers the game's definitions hold from them, so a definition that no longer
// gives one stops the service with the definition's file, id and key, as a bad title file does.
TEST(TitleDefinitions, ADefinitionThatNoLongerGivesANumberIsNamed)
{
    // One change to one content file, and the text that the fault must contain. The file that is
    // changed and the file that is named can differ: a new Id in definitions/levels.json is
    // reported against the title's levels.json, whose LevelId 101 then has no match.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* expected;
    };
    // The from texts are quoted from the content files, and those that span lines include the line
    // breaks and indentation, so reformatting a content file means updating them here. Some are
    // longer than the value they change in order to pick out one entry: the keyCost of 1 is quoted
    // together with the description that follows it. Where an id is looked up and not found, the
    // message starts with "definitions:" alone, as no file holds that id; a bad value inside a
    // definition that was found is reported with its file.
    const std::vector<Case> cases = {
        {"definitions/curves.json", R"("id": "AccountLevelCurve")", R"("id": "OldLevelCurve")",
         "definitions: AccountLevelCurve.interpreter.levelRequirementArray: no such definition"},
        {"definitions/curves.json", R"("scrapCost": 50)", R"("scrapCost": "fifty")",
         "definitions/curves.json: PowerUp_Heroes.consumablePowerUpDataList.0.scrapCost: must be an integer from 0"},
        {"definitions/curves.json", "\"_minValue\": 500,\n          \"_maxValue\": 20000",
         "\"_minValue\": 500,\n          \"_maxValue\": -1",
         "definitions/curves.json: RankUpRequirementMasterList.goldCostPattern._itemListCurves.0._maxValue: must be an "
         "integer from 0"},
        {"definitions/curves.json", R"("id": "RankUp_Default")", R"("id": "RankUp_Old")",
         "definitions: RankUp_Default._curvePatterns: no such definition"},
        {"definitions/revive.json", R"("_reviveCost_CurrencyType": "Gems")", R"("_reviveCost_CurrencyType": "Rubies")",
         "definitions/revive.json: Revive_Gems._reviveData._reviveCost_CurrencyType: is not a currency"},
        {"definitions/heroes.json", R"("fragmentMaterial": "Fragment_Aster")", R"("fragmentMaterial": "Fragment_None")",
         "definitions/heroes.json: Hero_Aster.character.fragmentMaterial: Fragment_None is not in the catalog"},
        {"definitions/heroes.json", "\"Fragment_Aster\",\n      \"rankUpMaterial\": \"Material_RankUpChip\"",
         "\"Fragment_Aster\",\n      \"rankUpMaterial\": \"Chip_None\"",
         "definitions/heroes.json: Hero_Aster.character.rankUpMaterial: Chip_None is not in the catalog"},
        {"definitions/fragments.json", R"("fragmentCountRequirement": 50)", R"("fragmentCountRequirement": 0)",
         "definitions/fragments.json: Recipe_Aster.compositeFragments.0.fragmentCountRequirement: must be an integer "
         "from 1"},
        {"definitions/fragments.json", R"("currencyObjectID": "Fragment_Aster")",
         R"("currencyObjectID": "Fragment_Cinder")",
         "definitions/fragments.json: Recipe_Aster.compositeFragments.0.currencyObjectID: must be the hero's fragment "
         "Fragment_Aster"},
        {"definitions/rarities.json", R"("rarity": "Epic")", R"("rarity": "Mythic")",
         "definitions/rarities.json: Rarity_Epic.rarity: must be Common, Uncommon, Rare, Epic or Legendary"},
        {"definitions/levels.json", R"("Id": 101,)", R"("Id": 1101,)",
         "levels.json: Levels[0].LevelId: no LevelData definition has the Id 101"},
        {"definitions/gear.json", R"("currencyObject": "Gold")", R"("currencyObject": "Copper")",
         "definitions/gear.json: Weapon_IronBlade.sellData.dataList.0.0.currencyObject: is not a currency"},
        {"definitions/gear.json", "\"dataList\": [\n        [",
         "\"dataList\": [[{\"currencyObject\": \"Gold\", \"value\": 5}],\n        [",
         "definitions/gear.json: Weapon_IronBlade.sellData.dataList.1: differs from the first row"},
        {"title/catalog.json", R"("ItemId": "Hero_Aster",)", R"("ItemId": "Hero_Aster", "DisplayName": "Astra",)",
         "catalog.json: Items[0].DisplayName: the definition Hero_Aster gives the item's name"},
        {"title/catalog.json", R"("ItemId": "Hero_Aster",)", R"("ItemId": "Hero_Aster", "Description": "Old.",)",
         "catalog.json: Items[0].Description: the definition Hero_Aster gives the item's description"},
        {"definitions/dungeon_schedule.json", "\"keyCost\": 1,\n      \"description\": \"Water",
         "\"keyCost\": 2,\n      \"description\": \"Water",
         "definitions/dungeon_schedule.json: Dungeon_Tide.dungeonData.keyCost: differs from 1"},
        {"definitions/dungeon_schedule.json", R"("schedule": 37,)", R"("schedule": 200,)",
         "definitions/dungeon_schedule.json: Dungeon_Tide.dungeonData.schedule: must join day bits"},
        {"title/dungeons.json", R"("dungeon.tide": {)", R"("dungeon.tides": {)",
         "dungeons.json: Dungeons.dungeon.tide: missing"},
        {"title/economy.json", R"("Cap": "DungeonPasses")", R"("Cap": "DungeonPasses", "Base": 5)",
         "economy.json: Currencies[5].Recharge.Cap: takes the place of Base, PerLevel and Curve"},
        {"title/economy.json", R"("Curve": "EnergyCurve")", R"("Curve": "NoCurve")",
         "definitions: NoCurve.interpreter.baseEnergy: no such definition"},
        {"title/economy.json", R"("Curve": "EnergyCurve")", R"("Curve": "EnergyCurve", "Base": 8)",
         "economy.json: Currencies[3].Recharge.Curve: takes the place of Base and PerLevel"},
        {"social/population.json", R"("Avatar": "avatar.aster")", R"("Avatar": "avatar.1")",
         "population.json: Players[0].Avatar: must name one of ProfileAvatars"},
        {"social/population.json", R"("Picture": "dp.aster")", R"("Picture": "dp.nobody")",
         "population.json: Players[0].Picture: must name one of ProfileDisplayPics"},
        {"title/statistics.json", R"("Reset": "Daily"})", R"("Reset": "Hourly"})",
         "statistics.json: Statistics[9].Reset: must be Never, Daily, Weekly or Monthly"},
        {"title/title_data.json", R"("Value": 100, "Type")", R"("Value": 150, "Type")",
         "title_data.json: leaderboardRewards[0].TierRewards[0].Reward.Value: must be what the gift "
         "Reward_BlitzRaidScore_Daily_1 pays"},
        {"title/title_data.json", R"("LeaderboardId": "ArenaMMR_Daily")", R"("LeaderboardId": "ArenaWins")",
         "title_data.json: leaderboardRewards[3].LeaderboardId: must name a statistic that resets"},
        // The boost items that the game's badges look for and the grants pay for.
        {"title/catalog.json", R"("ItemId": "effect_xp_boost")", R"("ItemId": "effect_xp_lost")",
         "catalog.json boost items: item effect_xp_boost is not in the catalog"},
    };
    // The cases don't depend on each other, since each starts from its own ChangedContent.
    // ADD_FAILURE and EXPECT_NE don't stop the test, so one run reports every case that differs,
    // not just the first.
    for (const auto& [file, from, to, expected] : cases) {
        const ChangedContent content(file, from, to);
        try {
            // Reaching the line after Load means the changed content was accepted, which is the
            // failure here. Only ContentFault is caught, so an exception of another type leaves
            // the loop and fails the test without running the remaining cases.
            tavorin::service::TitleContent::Load(content.root / "title");
            ADD_FAILURE() << "accepted " << file << " with " << to;
        } catch (const tavorin::service::ContentFault& fault) {
            // A search for part of the text, not an equality check, so the message may have more
            // before or after the expected words. The whole message is printed on failure, which
            // makes it easy to compare with the case.
            EXPECT_NE(std::string(fault.what()).find(expected), std::string::npos) << fault.what();
        }
    }
}

// A check of the content goes on past the first fault: each file's fault is named, and the files read after it.
TEST(TitleDefinitions, ACheckNamesTheFaultOfEveryFile)
{
    // Swapping a bracket for a brace leaves the brackets unpaired, so coupons.json can't be parsed
    // at all. The second fault is of another kind: social.json below is valid JSON with a text
    // value.
    const ChangedContent content("title/coupons.json", "[", "{");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Check reads it. Opening with trunc drops the former contents, and Friends is then the
    // only field in the file.
    std::ofstream(content.root / "title" / "social.json", std::ios::trunc) << R"({"Friends": "many"})";
    const auto problems = tavorin::service::TitleContent::Check(content.root / "title");
    // True if a line of the result mentions the file. The colon in the names passed below ties the
    // match to the place where a message gives its file.
    const auto named = [&](std::string_view file) {
        return std::ranges::any_of(problems, [&](const std::string& line) { return line.find(file) != line.npos; });
    };
    EXPECT_TRUE(named("coupons.json: ")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(named("social.json: ")) << ::testing::PrintToString(problems);
    // The exact count matters as much as the names: a broken file must add one line only, with no
    // further complaints that merely follow from it.
    EXPECT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    // The unchanged content must give no lines, which shows that the two above come from the
    // changes made here. It also makes this test fail when a fault gets into the real content
    // folder.
    EXPECT_TRUE(tavorin::service::TitleContent::Check(fs::path(TAVORIN_CONTENT_DIR) / "title").empty());
}
