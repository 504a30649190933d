/*
 * Loads JSON records through the definition loader and checks the typed objects that come out,
 * from single fields and resolved references to the attack and life bonuses that a hero's or
 * weapon's skills add up to. Load runs the loader's steps and returns its errors as one string,
 * and the fixture requires that string to be empty before a test body runs. The tests then look
 * records up by id in the loaded set. The error cases go the other way: each loads a faulty record
 * into a set of its own and looks for the message that names the field. Most expected numbers are
 * worked out from the shared JSON, so a change there moves them too.
 */
#include "engine/assets/definition_loader.h"
#include "game/battle/skill_object.h"
#include "game/battle/status_conditional_object.h"
#include "game/battle/status_effect_object.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/game_definitions.h"

#include <gtest/gtest.h>
#include <string>

namespace {

/// Loads `text` with every game type registered and returns the loader's report.
std::string Load(engine::assets::DefinitionSet& set, std::string_view text)
{
    // The order matters: the types must be registered before a record can name one, and a
    // reference can be looked up only once the records are in the set.
    engine::assets::DefinitionLoader loader(set);
    GameDefinitions::RegisterTypes(loader);
    loader.LoadText("test.json", text);
    loader.ResolveReferences();
    std::string report;
    // One line per error, so a clean load gives the empty string that the fixture compares with.
    for (const auto& error : loader.Errors())
        report += error.Text() + "\n";
    return report;
}

// Leader1 holds a single 0.1 attack bonus, while Leader2 mixes effects that count towards a
// loadout bonus with ones that do not, so a sum shows which were skipped. Keys such as desription
// and _partyVaue_1 must stay letter for letter, because an unknown field is reported as an error
// and would fail SetUp.
constexpr std::string_view effectsAndSkills = R"([
  {"type": "StatusEffect_TargetAttributeObject", "id": "Burn", "_statusData": {
    "isEffectHostile": true, "effectTags": ["Burn", "Debuff"], "displayName": "Burn",
    "_procExpiryCondition": {"doesNotExpire": true}, "_durationExpiryCondition": {"baseStartValue": 3},
    "_procEvent": "TurnStart", "activationTarget": "Host",
    "_values": {"_valueSource": "Caster", "_characterValueToGet": "Attack", "_valueModifier": 0.2},
    "_targetAttribute": "CurrentHP", "_intendedEffect": "Decrease"}},
  {"type": "StatusEffect_TargetAttributeObject", "id": "AtkBonus", "_statusData": {
    "_targetAttribute": "Attack", "_procEvent": "ApplyOnLoadout"}},
  {"type": "StatusEffect_TargetAttributeObject", "id": "LifeBonus", "_statusData": {"_targetAttribute": "MaxHP"}},
  {"type": "StatusEffect_BinaryObject", "id": "Stun", "_statusData": {
    "_targetAttribute": "CanAttack", "_targetValue": false, "_durationExpiryCondition": {"baseStartValue": 1}}},
  {"type": "StatusConditionalObject", "id": "Wounded", "playerConditionals": [
    {"_playerValueA": {"attributeOrigin": "Target", "attributeToGet": "CurrentHP"}, "_evaluator": "LessThan",
     "_playerValueB": {"attributeOrigin": "Target", "attributeToGet": "MaxHP", "_modifierValue": 0.5}}],
   "partyConditionals": [{"_partyVaue_1": {"_alignment": "Enemy", "partyConditionalProperty": "LivingCharacters"},
     "_partyVaue_2": {"partyConditionalProperty": "OverrideValue", "overrideValue": {"_numericalCondition": 2}},
     "_evaluator": "GreaterThanOrEqualTo"}],
   "lastAttackDamageEventConditional": [{"_value": {"_valueSource": "Damage", "_damageInEvent": "Nonlethal"}}],
   "effectsWithTagConditional": [{"_conditionalValue": {"tagsToCheck": ["Burn"], "attributeOrigin": "Target"}}]},
  {"type": "StatusEffect_RemoveOfTagObject", "id": "Cleanse", "_statusEffect": {"tagsToRemove": ["Debuff"]}},
  {"type": "ActiveSkillObject", "id": "Fireburst", "skillID": "Fireburst", "activeSkillData": {
    "debugName": "Fireburst", "desription": "Burns.", "_requiredPoints": 8, "_worldVFX": "FireFX",
    "uiVFX": "FireUI", "shakeCam": false,
    "_effects": [
      {"effectToApply": "Burn", "applicationTarget": "LastEffectTarget", "isHostile": true, "procStage": "TurnStart",
       "applicationConditions": "Wounded", "activationConditions": "Wounded",
       "durationExpiry": {"baseStartValue": 3},
       "attributeModifiers": {"modifierType": "PercentageMultiplier", "modifierValue_PercentageMultiplier": 1.5}},
      {"effectToApply": "Stun", "applicationTarget": "Party"}]}},
  {"type": "PassiveSkillObject", "id": "Leader1", "passiveSkillData": {"_effects": [
    {"effectToApply": "AtkBonus", "procStage": "ApplyOnLoadout",
     "attributeModifiers": {"modifierValue_PercentageMultiplier": 0.1}}]}},
  {"type": "PassiveSkillObject", "id": "Leader2", "passiveSkillData": {"_effects": [
    {"effectToApply": "AtkBonus", "procStage": "ApplyOnLoadout",
     "attributeModifiers": {"modifierValue_PercentageMultiplier": 0.1}},
    {"effectToApply": "AtkBonus", "procStage": "ApplyOnLoadout",
     "attributeModifiers": {"modifierValue_PercentageMultiplier": 0.1}},
    {"effectToApply": "AtkBonus", "procStage": "ApplyOnLoadout",
     "attributeModifiers": {"modifierType": "FlatOverrideValue", "modifierValue_FlatOverride": 7.9}},
    {"effectToApply": "AtkBonus", "procStage": "ApplyOnLoadout",
     "attributeModifiers": {"modifierType": "RandomPercentageMultiplierRange"}},
    {"effectToApply": "AtkBonus", "procStage": "Instant",
     "attributeModifiers": {"modifierValue_PercentageMultiplier": 5}},
    {"effectToApply": "LifeBonus", "procStage": "ApplyOnLoadout",
     "attributeModifiers": {"modifierValue_PercentageMultiplier": 0.5}},
    {"effectToApply": "Stun", "procStage": "ApplyOnLoadout"}]}},
  {"type": "TribalPassiveSkillObject", "id": "Pack", "tribalPassiveSkill": {
    "tagData": ["Tank", "Evil"], "minimumTrigger": 2, "triggersForEach": true, "intensityMultiplier": 0.5}},
  {"type": "CharacterObject", "id": "Hero", "character": {"skills": {
    "activeSkill": "Fireburst", "leveledLeaderSkills": ["Leader1", "Leader2"], "passiveSkill": "Leader2",
    "enemySkill": "Fireburst", "teamPassiveSkills": ["Pack"]}}},
  {"type": "CharacterObject", "id": "Plain", "character": {}},
  {"type": "WeaponObject", "id": "Blade", "equipable": {"skills": {"leveledPassiveSkills": ["Leader1", "Leader2"]}}}
])";

class SkillDefinitions : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on every
    // record having loaded. The comparison prints the loader's report when it is not empty.
    void SetUp() override { ASSERT_EQ(Load(set, effectsAndSkills), ""); }
    engine::assets::DefinitionSet set;
};

} // namespace

TEST_F(SkillDefinitions, StatusEffectsLoadTheirFieldsByKind)
{
    // Found by the base type although the record was loaded as a derived one; the cast below then
    // shows which kind of data the "type" name produced.
    const auto* burn = set.Find<StatusEffectObject>("Burn");
    ASSERT_NE(burn, nullptr);
    const auto* data = dynamic_cast<const StatusEffect_TargetAttribute*>(burn->statusEffectData());
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isEffectHostile);
    EXPECT_EQ(data->effectTags, (std::vector<std::string>{"Burn", "Debuff"}));
    // The record does not mention this field, so the check pins its default.
    EXPECT_TRUE(data->showEventMessageOnApply);
    EXPECT_EQ(data->procStage(), StatusEnums::ProcStage::TurnStart);
    EXPECT_EQ(data->targetAttribute(), StatusEnums::TargetCharacterAttribute::CurrentHP);
    EXPECT_EQ(data->intendedEffect(), StatusEnums::AttributeChangeType::Decrease);
    EXPECT_TRUE(data->_values.isUsingCharacterDerivedValue());
    EXPECT_FLOAT_EQ(data->_values._valueModifier, 0.2f);
    // Activations never expire here but the duration counts down from 3, so the effect is neither
    // permanent nor one-shot.
    EXPECT_FALSE(data->isPermanentEffect());
    EXPECT_FALSE(data->isOneShotEffectOnly());

    const auto* stun =
        dynamic_cast<const StatusEffect_Binary*>(set.Find<StatusEffectObject>("Stun")->statusEffectData());
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->targetBinaryEffect(), StatusEnums::TargetBinary::CanAttack);
    EXPECT_FALSE(stun->targetValue());
    const auto* cleanse = set.Find<StatusEffect_RemoveOfTagObject>("Cleanse");
    ASSERT_NE(cleanse, nullptr);
    EXPECT_EQ(cleanse->statusEffect().tagsToRemove, (std::vector<std::string>{"Debuff"}));
}

TEST_F(SkillDefinitions, SkillsLoadTheirInstructionsAndKinds)
{
    const auto* fire = set.Find<ActiveSkillObject>("Fireburst");
    ASSERT_NE(fire, nullptr);
    const ActiveSkill& skill = fire->activeSkillData;
    EXPECT_EQ(skill.debugName, "Fireburst");
    EXPECT_EQ(skill.requiredPoints(), 8);
    EXPECT_FALSE(skill.shakeCam);
    EXPECT_TRUE(skill.isSkillEffectsValid());
    EXPECT_TRUE(skill.hasHostileEffect());
    // Fatal, because the entries are indexed directly below.
    ASSERT_EQ(skill.effects().size(), 2u);

    const auto& burn = skill.effects()[0];
    EXPECT_EQ(burn.applicationTarget, StatusEnums::StatusEffect_ApplicationTarget::LastEffectTarget);
    EXPECT_TRUE(burn.isAttributeEffect());
    EXPECT_FALSE(burn.isBinaryEffect());
    EXPECT_FALSE(burn.isApplciationPartyTarget());
    // The modifier type selects the field that is read, here the percentage multiplier of 1.5,
    // which the text form shows as 1.5 × 100 with one decimal.
    EXPECT_FLOAT_EQ(burn.attributeModifierValue(), 1.5f);
    EXPECT_EQ(burn.attributeModifiers.percentModifierString(), "150.0 %");
    ASSERT_TRUE(burn.durationExpiry);
    EXPECT_EQ(burn.durationExpiry->baseStartValue, 3);
    EXPECT_FALSE(burn.activationExpiry); // a missing counter starts at 0

    ASSERT_NE(burn.applicationConditions.Get(), nullptr);
    // Both conditions name "Wounded", and equal pointers show that they resolve to one shared
    // record, not to two copies.
    EXPECT_EQ(burn.activationConditions.Get(), burn.applicationConditions.Get());
    const StatusConditionalObject& wounded = *burn.applicationConditions;
    ASSERT_EQ(wounded.playerConditionals.size(), 1u);
    // Reads as: the target's current life is below 0.5 of its maximum life.
    const auto& player = wounded.playerConditionals[0];
    EXPECT_EQ(player._evaluator, ConditionalEvaluator::LessThan);
    EXPECT_EQ(player._playerValueB.attributeToGet, StatusEnums::TargetCharacterAttribute::MaxHP);
    EXPECT_FLOAT_EQ(player._playerValueB._modifierValue, 0.5f);
    EXPECT_TRUE(player.areConditionsNumerical());
    ASSERT_EQ(wounded.partyConditionals.size(), 1u);
    EXPECT_TRUE(wounded.partyConditionals[0]._partyVaue_2.isUsingOverride());
    EXPECT_EQ(wounded.partyConditionals[0]._partyVaue_2.overrideValue._numericalCondition, 2);
    ASSERT_EQ(wounded.lastAttackDamageEventConditional.size(), 1u);
    EXPECT_TRUE(wounded.lastAttackDamageEventConditional[0]._value.isValue_DamageBased());
    EXPECT_EQ(wounded.effectsWithTagConditional[0]._conditionalValue.tagsToCheck, (std::vector<std::string>{"Burn"}));
    // A list that the record leaves out loads as empty, without an error.
    EXPECT_TRUE(wounded.boardConditionals.empty());

    const auto& stun = skill.effects()[1];
    EXPECT_TRUE(stun.isBinaryEffect());
    EXPECT_TRUE(stun.isApplciationPartyTarget());
    EXPECT_EQ(stun.activationTarget, StatusEnums::StatusEffect_ActivationTarget::Host); // the default

    // A unit's own copy keeps the instructions, texts and cost, and shakes the camera.
    const ActiveSkill copy = ActiveSkill::CopyForUnit(skill);
    EXPECT_EQ(copy.effects().size(), 2u);
    EXPECT_EQ(copy.requiredPoints(), 8);
    EXPECT_EQ(copy.worldVFX(), "FireFX");
    // The source was authored with shakeCam false and uiVFX "FireUI", so the copy sets the one
    // itself and drops the other.
    EXPECT_TRUE(copy.shakeCam);
    EXPECT_TRUE(copy.uiVFX.empty());

    const auto* pack = set.Find<TribalPassiveSkillObject>("Pack");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->tribalPassiveSkill.tagData,
              (std::vector{CharacterTags::CharacterTag::Tank, CharacterTags::CharacterTag::Evil}));
    EXPECT_EQ(pack->tribalPassiveSkill.minimumTrigger, 2);
}

TEST(SkillRecords, AnEmptyInstructionListOrEntryIsNotValid)
{
    Skill skill;
    EXPECT_FALSE(skill.isSkillEffectsValid());
    // A default entry names no effect, so the list is no longer empty but still not valid.
    skill._effects.emplace_back();
    EXPECT_FALSE(skill.isSkillEffectsValid());
}

// Expiry means equal to zero, not zero or less. A counter that starts at 0 reports expiry until it
// is first counted, and from -1 on it no longer does. Effects rely on this: an activation counter
// of 0 that has been used once leaves only the duration to end the effect.
TEST(SkillRecords, CountersExpireExactlyAtZero)
{
    StatusExpiryCondition counter;
    EXPECT_TRUE(counter.isExpired()); // base 0 reports expiry before anything is counted
    counter.Decrement();
    EXPECT_EQ(counter.CurrentValue(), -1);
    EXPECT_FALSE(counter.isExpired());

    // The flag does two things: it stops the countdown, so the value stays 0, and it keeps that 0
    // from being read as expired.
    StatusExpiryCondition never(0, true);
    never.Decrement();
    EXPECT_EQ(never.CurrentValue(), 0);
    EXPECT_FALSE(never.isExpired());

    StatusExpiryCondition copy;
    // Takes over the base value and also starts the current value from it, so a copy begins with
    // its full count.
    copy.Initialize(StatusExpiryCondition(2, false));
    EXPECT_EQ(copy.CurrentValue(), 2);
}

TEST_F(SkillDefinitions, HeroesAndGearResolveTheirSkillsAndLoadoutBonuses)
{
    const auto* hero = set.Find<CharacterObject>("Hero");
    ASSERT_NE(hero, nullptr);
    const CharacterSkills& skills = hero->character.skills;
    EXPECT_EQ(skills.activeSkill.Get(), set.Find<ActiveSkillObject>("Fireburst"));
    EXPECT_EQ(skills.enemySkill.Get(), set.Find<ActiveSkillObject>("Fireburst"));
    // The cost is that of the active skill, the _requiredPoints of 8 in Fireburst.
    EXPECT_EQ(skills.ActiveSkillRequiredSkillCost(), 8);
    ASSERT_EQ(skills.teamPassiveSkills.size(), 1u);
    EXPECT_EQ(skills.teamPassiveSkills[0].Get(), set.Find<TribalPassiveSkillObject>("Pack"));

    const auto* leader1 = set.Find<PassiveSkillObject>("Leader1");
    const auto* leader2 = set.Find<PassiveSkillObject>("Leader2");
    // The level is an index held within the list: -1 gives the first entry and 9 the last of two.
    EXPECT_EQ(skills.GetLeaderSkill(-1), leader1);
    EXPECT_EQ(skills.GetLeaderSkill(0), leader1);
    EXPECT_EQ(skills.GetLeaderSkill(1), leader2);
    EXPECT_EQ(skills.GetLeaderSkill(9), leader2); // the last entry serves higher levels

    const auto red = CharacterElement::ElementType::Red;
    // 0.1 × 105 = 10.5 adds 10.
    EXPECT_EQ(skills.ApplyLeaderAdditionalAttack(red, 0, 105), 10);
    // Two multipliers add 10 each and the flat 7.9 adds 7; the random kind, the Instant stage,
    // the life bonus and the binary effect add nothing to attack.
    EXPECT_EQ(skills.ApplyLeaderAdditionalAttack(red, 1, 105), 27);
    // Only the life bonus counts here: 0.5 × 105 = 52.5, cut to 52.
    EXPECT_EQ(skills.ApplyLeaderAdditionalHp(red, 1, 105), 52);
    // Leader2 is the passive skill too, and the last argument multiplies the finished sum: (10 +
    // 10 + 7) × 2 = 54. Doubling before cutting the fractions would give 21 + 21 + 15 = 57. The
    // element makes no difference to these effects.
    EXPECT_EQ(skills.ApplyPassiveAdditionalAttack(CharacterElement::ElementType::Blue, 105, 2), 54);
    EXPECT_EQ(skills.ApplyPassiveAdditionalHp(red, 100, 1), 50);

    const EquipableSkills& gear = set.Find<WeaponObject>("Blade")->equipable.skills;
    // Gear holds its levelled skills to the list in the same way, so level 4 of two entries gives
    // the last.
    EXPECT_EQ(gear.GetPassiveSkill(0), leader1);
    EXPECT_EQ(gear.GetPassiveSkill(4), leader2);
    // Mind the order of the arguments: gear takes the base value, then the level, then the
    // multiplier, while the leader calls above take the level before the base value. Level 0 is
    // Leader1 with 10, and level 3 falls back to Leader2 with 52.
    EXPECT_EQ(gear.ApplyPassiveAdditionalAttack(red, 105, 0, 1), 10);
    EXPECT_EQ(gear.ApplyPassiveAdditionalHp(red, 105, 3, 1), 52);
    // Without any skill entry the bonus is 0, not an error.
    EXPECT_EQ(EquipableSkills().ApplyPassiveAdditionalAttack(red, 105, 0, 1), 0);

    // A character without skills costs nothing, has no leader skill (null) and adds 0, so callers
    // have to expect a null leader.
    const CharacterSkills& none = set.Find<CharacterObject>("Plain")->character.skills;
    EXPECT_EQ(none.ActiveSkillRequiredSkillCost(), 0);
    EXPECT_EQ(none.GetLeaderSkill(0), nullptr);
    EXPECT_EQ(none.ApplyLeaderAdditionalAttack(red, 0, 105), 0);
    EXPECT_EQ(none.ApplyPassiveAdditionalHp(red, 105, 1), 0);
}

TEST(SkillDefinitionErrors, AWrongFieldIsNamedByItsKey)
{
    // `record` may be a single object or an array of them. `expected` starts with the path to the
    // field: id, then keys, with list positions in brackets.
    struct Case {
        std::string_view record;
        std::string_view expected;
    };
    // Two rows refer to a record that exists but is of the wrong kind: an active skill used as an
    // effect, and a status effect used as a passive skill. They pin only the path up to the colon,
    // not the wording after it. The row with 2.5 shows that a fraction in an integer field is
    // refused, not cut.
    const Case cases[] = {
        {R"({"type": "StatusEffect_BinaryObject", "id": "X", "_statusData": {"_targetAttribute": "CanFly"}})",
         "X._statusData._targetAttribute: unknown value \"CanFly\""},
        {R"({"type": "StatusEffect_TargetAttributeObject", "id": "X", "_statusData": {"_values": {"_valueModifer": 1}}})",
         "X._statusData._values._valueModifer: unknown field"},
        {R"({"type": "StatusEffect_TargetAttributeObject", "id": "X", "_statusData":
              {"_durationExpiryCondition": {"baseStartValue": "three"}}})",
         "X._statusData._durationExpiryCondition.baseStartValue: expects an integer in range"},
        {R"({"type": "ActiveSkillObject", "id": "X", "activeSkillData": {"_requiredPoints": 2.5}})",
         "X.activeSkillData._requiredPoints: expects an integer in range"},
        {R"({"type": "ActiveSkillObject", "id": "X", "activeSkillData": {"_effects": [{"procStage": "Never"}]}})",
         "X.activeSkillData._effects[0].procStage: unknown value \"Never\""},
        {R"({"type": "PassiveSkillObject", "id": "X", "passiveSkillData": {"_effects": [{"effectToApply": "Nope"}]}})",
         "X.passiveSkillData._effects[0].effectToApply: no definition \"Nope\""},
        {R"([{"type": "ActiveSkillObject", "id": "S"},
             {"type": "PassiveSkillObject", "id": "X", "passiveSkillData": {"_effects": [{"effectToApply": "S"}]}}])",
         "X.passiveSkillData._effects[0].effectToApply:"},
        {R"([{"type": "StatusEffectObject", "id": "E"},
             {"type": "CharacterObject", "id": "X", "character": {"skills": {"passiveSkill": "E"}}}])",
         "X.character.skills.passiveSkill:"},
        {R"({"type": "StatusConditionalObject", "id": "X", "partyConditionals": [{"_evaluator": "Around"}]})",
         "X.partyConditionals[0]._evaluator: unknown value \"Around\""},
        {R"({"type": "StatusConditionalObject", "id": "X", "playerConditionals": {"_evaluator": "EqualTo"}})",
         "X.playerConditionals: expects an array"},
        {R"({"type": "StatusEffect_TargetAttributeObject", "id": "X", "_statusData": {"attributeConditionalObject": 3}})",
         "X._statusData.attributeConditionalObject: expects a master id"},
        {R"({"type": "TribalPassiveSkillObject", "id": "X", "tribalPassiveSkill": {"tagData": ["Brave"]}})",
         "X.tribalPassiveSkill.tagData[0]: unknown value \"Brave\""},
        {R"({"type": "DropTable", "id": "X", "entries_Random": [{"droppable": null, "dropChance": "high"}]})",
         "X.entries_Random[0].dropChance: expects a number"},
        {R"({"type": "DroppableItemObject", "id": "X", "amount": 1, "masterID": "Nothing"})",
         "X.masterID: no definition \"Nothing\""},
    };
    for (const Case& c : cases) {
        // A new set for each case, because the cases reuse the id "X" and must not see each
        // other's records.
        engine::assets::DefinitionSet set;
        const std::string report = Load(set, c.record);
        // Searches within the report, so a case may raise further errors. The "test.json: " in
        // front is the name that Load gives to the text.
        EXPECT_NE(report.find(std::string("test.json: ") + std::string(c.expected)), std::string::npos)
            << c.record << "\n"
            << report;
    }
}
