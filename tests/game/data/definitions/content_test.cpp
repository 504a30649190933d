#include "engine/animation/figure_definition.h"
#include "engine/assets/definition_loader.h"
#include "game/battle/skill_object.h"
#include "game/data/definitions/battle_environment_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/region_data.h"
#include "rules/progression.h"
#include "service/content/title_content.h"
#include "test_content_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

const std::filesystem::path content = TAVORIN_CONTENT_DIR;

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

TEST(GameContent, EveryDefinitionLoadsAndAgreesWithTheCatalog)
{
    engine::assets::DefinitionSet set;
    const auto problems = GameDefinitions::Read(content, set);
    EXPECT_TRUE(problems.empty()) << Join(problems);

    const auto title = tavorin::service::TitleContent::Load(content / "title");
    for (const auto& item : title.catalog) {
        const auto* definition = set.Find<RPGObjectData>(item.itemId);
        if (!definition)
            continue;
        EXPECT_EQ(definition->displayName(), item.displayName) << item.itemId;
        const bool kindAgrees = (item.itemClass == "character") == definition->Is<CharacterObject>() &&
                                (item.itemClass == "weapon") == definition->Is<WeaponObject>() &&
                                (item.itemClass == "accessory") == definition->Is<AccessoryObject>() &&
                                (item.itemClass == "consumable") == definition->Is<CurrencyObject>();
        EXPECT_TRUE(kindAgrees) << item.itemId << " is a " << definition->TypeName();
    }
    // Each backend currency is a currency definition under its name, listed as virtual.
    const auto* registry = set.All<MasterIDManager>().front();
    for (const auto& currency : title.currencies) {
        const auto* definition = set.Find<CurrencyObject>(currency.name);
        ASSERT_NE(definition, nullptr) << currency.code;
        EXPECT_TRUE(definition->IsVc()) << currency.code;
        EXPECT_NE(std::ranges::find(registry->virtualCurrencyMasterIDs, currency.name),
                  registry->virtualCurrencyMasterIDs.end())
            << currency.code;
    }
    // Every skill can be fired or applied: it has instructions and each names an effect.
    for (const auto* skill : set.All<ActiveSkillObject>())
        EXPECT_TRUE(skill->activeSkillData.isSkillEffectsValid()) << skill->MasterId();
    for (const auto* skill : set.All<PassiveSkillObject>())
        EXPECT_TRUE(skill->passiveSkillData.isSkillEffectsValid()) << skill->MasterId();
    for (const auto* hero : set.All<CharacterObject>())
        EXPECT_NE(hero->character.skills.activeSkill.Get(), nullptr) << hero->MasterId();
    // The starting heroes exist.
    for (const auto& grant : title.starterItems) {
        if (grant.itemId.starts_with("Hero_")) {
            EXPECT_NE(set.Find<CharacterObject>(grant.itemId), nullptr) << grant.itemId;
        }
    }
}

// The server caps energy and levels accounts by its own content files; the game shows both from its
// definitions. Both go through the shared rules, so equal numbers mean equal answers.
TEST(GameContent, TheServiceAndTheGameLevelAndCapEnergyAlike)
{
    engine::assets::DefinitionSet set;
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    const auto title = tavorin::service::TitleContent::Load(content / "title");

    const auto* account = set.Find<PlayerLevelExpInterpreterEditor>("AccountLevelCurve");
    ASSERT_NE(account, nullptr);
    const auto& table = account->interpreter.levelRequirementArray;
    ASSERT_EQ(table.size(), title.accountLevelXp.size());
    const tavorin::rules::AccountCurve curve;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i], title.accountLevelXp[i]) << "level " << i + 1;
        EXPECT_EQ(table[i], curve.LevelStart(static_cast<int>(i) + 1)) << "level " << i + 1 << " off the curve";
        for (int xp : {table[i] - 1, table[i], table[i] + 1}) {
            if (xp >= 0) {
                EXPECT_EQ(account->interpreter.GetLevelOfXP(xp), title.AccountLevel(xp)) << xp;
            }
        }
    }

    const auto* energy = set.Find<PlayerEnergyInterpreterEditor>("EnergyCurve");
    const auto* recharging = title.FindCurrency("EN");
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(recharging, nullptr);
    EXPECT_EQ(energy->interpreter.baseEnergy, recharging->rechargeBase);
    EXPECT_EQ(energy->interpreter.energyPerLevel, recharging->rechargePerLevel);
    EXPECT_EQ(energy->GetEnergyAtLevel(1), 10) << "a new player starts with a full bar of 10";
    for (const auto& grant : title.currencies) {
        if (grant.code == "EN") {
            EXPECT_EQ(grant.initial, energy->GetEnergyAtLevel(1)) << "the starting balance is the first cap";
        }
    }
}

TEST(GameContent, TheLoaderNamesUnknownFieldsBrokenReferencesAndMissingAssets)
{
    const auto root = std::filesystem::temp_directory_path() / "tavorin_content_check";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "definitions");
    std::filesystem::create_directories(root / "audio");
    std::ofstream(root / "audio" / "sounds.json") << R"({"groups": [{"name": "hit", "clips": []}]})";
    std::ofstream(root / "definitions" / "heroes.json") << R"([
      {"type": "CharacterObject", "id": "A", "character": {"elementProperties": "Nowhere", "powr": 3,
        "displayStats": {"portraitSprite": "art/heroes/none", "attackSFX": "boom", "skillCastSFX": "hit"}}}
    ])";
    engine::assets::DefinitionSet set;
    const std::string report = Join(GameDefinitions::Read(root, set));
    std::filesystem::remove_all(root);
    EXPECT_NE(report.find("heroes.json: A.character.powr: unknown field"), std::string::npos) << report;
    EXPECT_NE(report.find("A.character.elementProperties: no definition \"Nowhere\""), std::string::npos) << report;
    EXPECT_NE(report.find("missing picture \"art/heroes/none\""), std::string::npos) << report;
    EXPECT_NE(report.find("missing sound \"boom\""), std::string::npos) << report;
    EXPECT_EQ(report.find("\"hit\""), std::string::npos) << report; // a group name is a sound
}

// A unit's battle figure is the content file its worldAsset names. The battle plays these clips by
// name and resolves an enemy's blow on the attack clip's events, so each must be there, in order.
TEST(GameContent, EveryHeroAndEnemyHasAFigureWithItsClipsAndPictures)
{
    engine::assets::DefinitionSet set;
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    std::set<std::string> figures;
    for (const auto* unit : set.All<CharacterObject>()) {
        const std::string& key = unit->character.displayStats.worldAsset;
        ASSERT_FALSE(key.empty()) << unit->MasterId() << " has no figure";
        figures.insert(key);
        engine::anim::FigureDefinition figure;
        ASSERT_NO_THROW(figure = engine::anim::FigureDefinition::Load(content / (key + ".json"))) << key;
        for (const char* clip : {"Idle", "Move", "Attack", "Hurt", "Death"})
            EXPECT_NE(figure.FindAnimation(clip), nullptr) << key << " lacks " << clip;
        for (const auto& part : figure.parts) {
            if (!part.sprite.empty()) {
                EXPECT_TRUE(std::filesystem::exists(content / (part.sprite + ".svg"))) << key << ": " << part.sprite;
            }
        }
        const auto* attack = figure.FindAnimation("Attack");
        if (!attack)
            continue;
        // The battle's events; the effect keys (CharFX_*) ride along between them.
        std::vector<std::string> events;
        std::vector<std::string> effects;
        for (const auto& event : attack->events)
            (event.function.starts_with("CharFX_") ? effects : events).push_back(event.function);
        const std::vector<std::string> phases{"CharFX_OnPreAttackStart", "CharFX_OnPreAttackEnd",
                                              "CharFX_OnAttackStart",    "CharFX_OnPostAttackStart",
                                              "CharFX_OnAttackEnd",      "CharFX_OnPostAttackEnd"};
        EXPECT_EQ(effects, phases) << key << ": every effect phase is switched on and off again";
        // A caster launches a strike of its own (its weapon's model), whose clip or timing lands the
        // blow and ends the attack.
        if (events == std::vector<std::string>{"Event_AnimateNewActors", "Event_PlayChildAnimator"}) {
            EXPECT_NE(unit->character.displayStats.defaultWeaponObject.Get(), nullptr) << key << " has no strike";
            continue;
        }
        const auto connect = std::ranges::find(events, "Event_OnAttackConnect");
        EXPECT_EQ(std::ranges::count(events, "Event_OnAttackConnect"), 1) << key;
        ASSERT_FALSE(events.empty()) << key;
        EXPECT_EQ(events.back(), "Event_OnAttackFinished") << key << ": the attack ends last";
        EXPECT_NE(connect, events.end()) << key;
        // An enemy party may hold a hero, so every unit carries the whole melee sequence.
        const std::vector<std::string> order{"Event_AnimateNewActors", "Event_AnimateTowardTarget",
                                             "Event_OnAttackConnect", "Event_AnimateTowardOrigin",
                                             "Event_OnAttackFinished"};
        EXPECT_EQ(events, order) << key;
    }
    EXPECT_EQ(figures.size(), set.All<CharacterObject>().size()) << "two units share one figure";
}

// A hero can be collected, led with and ranked up; an enemy can always act on its turn. The loader
// already rejects broken references, so this checks that the fields are filled at all.
TEST(GameContent, HeroesAreCompleteAndEnemiesAlwaysHaveAnAttack)
{
    engine::assets::DefinitionSet set;
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    std::set<std::string> heroElements;
    // Every element has its own rank-up chip: all heroes of an element take the same one, no two elements share.
    std::map<std::string, std::string> chipOfElement, elementOfChip;
    for (const auto* unit : set.All<CharacterObject>()) {
        const auto& c = unit->character;
        if (unit->MasterId().starts_with("Enemy_")) {
            const auto& pattern = c.enemyBehaviour.enemyAttackPattern;
            EXPECT_NE(std::ranges::find(pattern, CharacterEnemyBehaviour::AttackType::NormalAttack), pattern.end())
                << unit->MasterId() << " never attacks normally";
            EXPECT_TRUE(c.enemyBehaviour.moveToNextAttackIfNotAvailable) << unit->MasterId();
            continue;
        }
        heroElements.insert(c.elementProperties.Get() ? c.elementProperties.Get()->MasterId() : "");
        EXPECT_NE(c.skills.passiveSkill.Get(), nullptr) << unit->MasterId() << " has no passive skill";
        EXPECT_FALSE(c.skills.leveledLeaderSkills.empty()) << unit->MasterId() << " has no leader skill";
        EXPECT_NE(c.fragmentMaterial.Get(), nullptr) << unit->MasterId() << " has no fragment";
        EXPECT_NE(c.rankUpMaterial.Get(), nullptr) << unit->MasterId() << " has no rank-up material";
        if (c.elementProperties.Get() && c.rankUpMaterial.Get()) {
            const auto element = c.elementProperties.Get()->MasterId();
            const auto chip = c.rankUpMaterial.Get()->MasterId();
            EXPECT_EQ(chipOfElement.try_emplace(element, chip).first->second, chip)
                << unit->MasterId() << " ranks up with another chip than its element's";
            EXPECT_EQ(elementOfChip.try_emplace(chip, element).first->second, element)
                << chip << " ranks up heroes of two elements";
        }
        EXPECT_FALSE(c.displayStats.portraitSprite.Empty() || c.displayStats.wholeBodySprite.Empty())
            << unit->MasterId() << " lacks a portrait";
    }
    for (const char* element : {"Element_Red", "Element_Blue", "Element_Green", "Element_Yellow", "Element_Purple"})
        EXPECT_TRUE(heroElements.contains(element)) << "no hero of " << element;
}

// A wave that names a unit opens that unit's full panel over the board as it arrives: only a boss
// level's boss wave does, and it names the boss (levels count the boss's slot from one).
TEST(GameContent, OnlyABossWavePresentsAUnitAndThatUnitIsTheBoss)
{
    engine::assets::DefinitionSet set;
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    for (const auto* level : set.All<LevelData>()) {
        const auto& waves = level->LevelWaveList();
        for (std::size_t i = 0; i < waves.size(); ++i) {
            const PartyObject* party = waves[i].Party();
            ASSERT_NE(party, nullptr) << level->MasterId();
            const bool bossWave = level->IsBossLevel() && static_cast<int>(i) == level->BossWaveIdx();
            EXPECT_EQ(party->focusCharacterIndexAtStart, bossWave ? level->BossIdx() - 1 : -1)
                << level->MasterId() << " wave " << i;
            if (bossWave) {
                EXPECT_NE(party->SlotCharacter(level->BossIdx()), nullptr) << level->MasterId();
            }
        }
    }
}

// The stage finds a level's layers by the name its region gives the level's environment index.
TEST(GameContent, EveryCampaignLevelHasALayeredBattleStage)
{
    engine::assets::DefinitionSet set;
    ASSERT_TRUE(GameDefinitions::Read(content, set).empty());
    for (const auto* region : set.All<RegionData>()) {
        for (const auto* level : region->LevelDataList()) {
            ASSERT_NE(level, nullptr) << region->MasterId();
            const std::string name = region->EnvironmentReferenceName(level->EnvironmentIdx());
            const auto* stage = set.Find<BattleEnvironmentData>(name);
            ASSERT_NE(stage, nullptr) << level->MasterId() << " has no stage " << name;
            EXPECT_FALSE(stage->farLayer.Empty() || stage->middleLayer.Empty() || stage->nearLayer.Empty()) << name;
            EXPECT_GT(stage->groundHeight, 0) << name;
            EXPECT_LT(stage->groundHeight, 1) << name;
        }
    }
}
