/*
 * Runs status effects in a live battle of a mage and a knight against one golem: when counters end
 * an effect, how units sum their effects, and how conditions and skill instructions choose who is
 * affected. The JSON records are added to the battle's content, and StartSkillBattle brings the
 * battle to the first moment the player may act. Many tests then add effects directly to the
 * handler and report turn starts and ends to it by hand. Others click portraits and swipe, so that
 * the battle itself drives the handler. A unit's stats and flags are derived from its effects,
 * which is why several tests call CheckActiveEffects before reading them.
 */
#include "battle_fixture.h"
#include "game/battle/manager/battle_phase.h"
#include "game/battle/skill_object.h"
#include "game/battle/status/live_status_effect.h"
#include "game/battle/status/status_conditions.h"
#include "game/battle/status_conditional_object.h"
#include "game/battle/status_effect_object.h"
#include "game/board/tile_status_effect_data.h"
#include "game/data/definitions/tile_type.h"

#include <fmt/format.h>

namespace battle_test {
namespace {

using Proc = StatusEnums::ProcStage;
using Attribute = StatusEnums::TargetCharacterAttribute;
using TurnState = TurnManager::TurnManagerState;

/// Effects and a mage whose one skill holds an effect of every kind: a hit, a burn over time, a
/// stun, a party heal, an attack buff on the caster and a bomb on the board.
constexpr std::string_view skillContent = R"([
  {"type": "StatusEffect_BinaryObject", "id": "T_Stun",
   "_statusData": {"effectTags": ["Stun"], "displayName": "Stun", "_targetAttribute": "CanAttack"}},
  {"type": "StatusEffect_TargetAttributeObject", "id": "T_Strike",
   "_statusData": {"effectTags": ["Hit"], "displayName": "Strike", "_targetAttribute": "CurrentHP",
     "_intendedEffect": "Decrease",
     "_values": {"_valueSource": "Caster", "_characterValueToGet": "Attack", "_valueModifier": 1}}},
  {"type": "StatusEffect_TargetAttributeObject", "id": "T_Mend",
   "_statusData": {"displayName": "Mend", "_targetAttribute": "CurrentHP", "_intendedEffect": "Increase",
     "_values": {"_valueSource": "Caster", "_characterValueToGet": "Attack", "_valueModifier": 1}}},
  {"type": "StatusEffect_TargetAttributeObject", "id": "T_AttackUp",
   "_statusData": {"effectTags": ["Buff"], "displayName": "Attack up", "_targetAttribute": "Attack",
     "_intendedEffect": "Increase", "_values": {"_useOverride": true, "_overrideFlatValue": 5}}},
  {"type": "StatusEffect_TileObject", "id": "T_Bomb",
   "_statusData": {"displayName": "Bomb", "prefab": "TileEffect_CountdownBomb", "activateCountdown": 3}},
  {"type": "ActiveSkillObject", "id": "S_Storm", "activeSkillData": {"debugName": "Storm", "_requiredPoints": 3,
   "_effects": [
     {"effectToApply": "T_Strike", "applicationTarget": "PrioritizeTarget", "isHostile": true,
      "activationExpiry": {"baseStartValue": 1},
      "attributeModifiers": {"modifierValue_PercentageMultiplier": 2}},
     {"effectToApply": "T_Strike", "applicationTarget": "LastEffectTarget", "isHostile": true, "displayName": "Burn",
      "procStage": "TurnStart", "activationExpiry": {"doesNotExpire": true}, "durationExpiry": {"baseStartValue": 2},
      "attributeModifiers": {"modifierValue_PercentageMultiplier": 0.5}},
     {"effectToApply": "T_Stun", "applicationTarget": "LastEffectTarget", "isHostile": true,
      "durationExpiry": {"baseStartValue": 1}},
     {"effectToApply": "T_Mend", "applicationTarget": "Party", "activationExpiry": {"baseStartValue": 1}},
     {"effectToApply": "T_AttackUp", "applicationTarget": "Self", "durationExpiry": {"baseStartValue": 2},
      "attributeModifiers": {"modifierType": "FlatOverrideValue", "modifierValue_FlatOverride": 5}},
     {"effectToApply": "T_Bomb", "applicationTarget": "PrioritizeTarget", "isHostile": true,
      "durationExpiry": {"baseStartValue": 5}, "boardModifiers": {"spawnCountOverride": 2, "spawnDurationOverride": 4}}
   ]}},
  {"type": "PassiveSkillObject", "id": "L_Aura", "passiveSkillData": {"debugName": "Aura", "_effects": [
     {"effectToApply": "T_AttackUp", "applicationTarget": "Party",
      "attributeModifiers": {"modifierType": "FlatOverrideValue", "modifierValue_FlatOverride": 5},
      "activationExpiry": {"doesNotExpire": true}, "durationExpiry": {"doesNotExpire": true}}]}},
  {"type": "StatusConditionalObject", "id": "C_Hurt", "playerConditionals": [
     {"_playerValueA": {"attributeOrigin": "Target", "attributeToGet": "CurrentHP"}, "_evaluator": "LessThan",
      "_playerValueB": {"attributeOrigin": "OverrideValue_Numerical", "_overrideFloatValue": 100}}]},
  {"type": "StatusConditionalObject", "id": "C_Always"},
  {"type": "PassiveSkillObject", "id": "L_Rules", "passiveSkillData": {"debugName": "Rules", "_effects": [
     {"effectToApply": "T_AttackUp", "applicationTarget": "Party", "applicationConditions": "C_Hurt",
      "durationExpiry": {"baseStartValue": 2}},
     {"effectToApply": "T_Bomb", "applicationTarget": "LastAttacked", "procStage": "AfterAttackDamageIsApplied",
      "activationConditions": "C_Always", "activationExpiry": {"baseStartValue": 1},
      "durationExpiry": {"baseStartValue": 5}}]}},
  {"type": "CharacterObject", "id": "Mage", "character": {"elementProperties": "Blue",
    "combatStats": {"lifeTotal": {"curveDataTemplate": "Life"}, "offensePower": {"curveDataTemplate": "Attack"}},
    "skills": {"activeSkill": "S_Storm", "leveledLeaderSkills": ["L_Aura"]}}},
  {"type": "CharacterObject", "id": "Golem", "character": {"elementProperties": "Green",
    "combatStats": {"lifeTotal": {"curveDataTemplate": "Life", "valModifier": 3},
                    "offensePower": {"curveDataTemplate": "Attack"}}}},
  {"type": "PartyObject", "id": "MageParty", "slot1Saveable": {"masterID": "Mage"},
   "slot2Saveable": {"masterID": "Knight"}},
  {"type": "PartyObject", "id": "OneGolem",
   "_slot1CharacterEnemyBehaviour": {"enemyAttackPattern": ["NormalAttack"], "turnDelayUntilAttack": 1},
   "slot1Saveable": {"masterID": "Golem"}},
  {"type": "LevelData", "id": "GolemLevel", "m_GameMode": "Story", "m_LevelWaveList": [{"m_Party": "OneGolem"}]},
  {"type": "StatusEffect_RemoveOfTagObject", "id": "T_Cleanse",
   "_statusEffect": {"displayName": "Cleanse", "tagsToRemove": ["Test"]}},
  {"type": "StatusEffect_TargetAttributeObject", "id": "T_Thorns",
   "_statusData": {"displayName": "Thorns", "_targetAttribute": "CurrentHP", "_intendedEffect": "Decrease",
     "_values": {"_useOverride": true, "_overrideFlatValue": 7}}},
  {"type": "StatusConditionalObject", "id": "C_Marked", "effectsWithTagConditional": [
     {"_conditionalValue": {"tagsToCheck": ["Marker"], "attributeOrigin": "Target"}}]},
  {"type": "StatusConditionalObject", "id": "C_FourOverThree", "boardConditionals": [
     {"_conditionalValueA": {"valueSource": "Override", "overrideValue": 4}, "_evaluator": "GreaterThan",
      "_conditionalValueB": {"valueSource": "Override", "overrideValue": 3}}]},
  {"type": "StatusConditionalObject", "id": "C_TwoOverThree", "boardConditionals": [
     {"_conditionalValueA": {"valueSource": "Override", "overrideValue": 2}, "_evaluator": "GreaterThan",
      "_conditionalValueB": {"valueSource": "Override", "overrideValue": 3}}]},
  {"type": "StatusConditionalObject", "id": "C_LethalSkillHit", "lastSkillDamageEventConditional": [
     {"_value": {"_valueSource": "Damage", "_damageType": "SkillEffect", "_damageInEvent": "Lethal"}}]},
  {"type": "StatusConditionalObject", "id": "C_Struck", "lastAttackDamageEventConditional": [
     {"_value": {"_valueSource": "Actor", "_actorInEvent": "Defender", "_relationshipWithAffected": "Self"}}]},
  {"type": "PassiveSkillObject", "id": "L_Cleanses", "passiveSkillData": {"debugName": "Cleanses", "_effects": [
     {"effectToApply": "T_Cleanse", "applicationTarget": "Self"},
     {"effectToApply": "T_Cleanse", "applicationTarget": "Self", "activationConditions": "C_Marked"},
     {"effectToApply": "T_Cleanse", "applicationTarget": "Self", "activationConditions": "C_FourOverThree"},
     {"effectToApply": "T_Cleanse", "applicationTarget": "Self", "activationConditions": "C_TwoOverThree"},
     {"effectToApply": "T_Cleanse", "applicationTarget": "Self", "activationConditions": "C_LethalSkillHit"},
     {"effectToApply": "T_Cleanse", "applicationTarget": "Self", "activationTarget": "Party"},
     {"effectToApply": "T_Thorns", "applicationTarget": "Party", "activationTarget": "LastAttacker",
      "procStage": "AfterAttackDamageIsApplied", "activationConditions": "C_Struck",
      "activationExpiry": {"doesNotExpire": true}, "durationExpiry": {"baseStartValue": 2},
      "attributeModifiers": {"modifierType": "FlatOverrideValue", "modifierValue_FlatOverride": 7,
        "ignoresDefense": true, "ignoreAffinity": true}},
     {"effectToApply": "T_AttackUp", "applicationTarget": "Self", "durationExpiry": {"baseStartValue": 2},
      "attributeModifiers": {"modifierType": "FlatOverrideValue", "modifierValue_FlatOverride": 5,
        "attributeConditionalObject": "C_Hurt"}}]}}
])";

class StatusFixture : public BattleFixture {
protected:
    // The constructor runs before SetUp and before a battle is started, so the extra records are
    // in place by then.
    StatusFixture() { extraContent = skillContent; }

    /// A battle against the golem whose opening has played out: the player may swipe.
    void StartSkillBattle(const std::string& party = "MageParty")
    {
        StartBattle("GolemLevel", party);
        // Reports the end of the opening curtain by hand. The wait that follows needs both the
        // player's turn and permission to swipe, as a test may act at once after this helper.
        presentation->Curtain(WaveTransitionEvent::OpenDone);
        ASSERT_TRUE(PlayUntil([&] { return turns->isCurrentTurn_Player() && manager->isMatchInputAllowed; }, 5));
    }
    StatusHandler& Handler() { return manager->statusHandler(); }
    // The positions follow the party's slots: MageParty puts the mage in slot 1 and the knight in
    // slot 2. With a party of another order these names would point at the wrong unit.
    CharacterInstance* Mage() { return Heroes()[0]; }
    CharacterInstance* Knight() { return Heroes()[1]; }
    CharacterInstance* Golem() { return Enemies()[0]; }

    // `procs` counts activations and `turns` counts the turns of the host's side, each written as
    // {start value, never expires}. The default flag, CanUseSkill, leaves the host able to attack,
    // and the "Test" tag lets a test end the effect by tag.
    static StatusEffect_Binary Binary(Proc proc, StatusExpiryCondition procs, StatusExpiryCondition turns,
                                      StatusEnums::TargetBinary flag = StatusEnums::TargetBinary::CanUseSkill)
    {
        StatusEffect_Binary effect;
        effect._procEvent = proc;
        effect._procExpiryCondition = procs;
        effect._durationExpiryCondition = turns;
        effect._targetAttribute = flag;
        effect.effectTags = {"Test"};
        return effect;
    }
    // A flat value that lasts three turns and carries no tags, so the removals by tag in these
    // tests pass it over. The activation counter keeps its default. The scale depends on the
    // attribute: 10 for attack, 0.1 for defence.
    static StatusEffect_TargetAttribute Buff(Attribute attribute, float value)
    {
        StatusEffect_TargetAttribute effect;
        effect._targetAttribute = attribute;
        effect._values.SetOverrideValues(value);
        effect._durationExpiryCondition = {3, false};
        return effect;
    }
    // Looks for this very effect, so another one with the same values on the same host does not
    // count.
    bool Listed(const StatusHandler::Effect& effect, CharacterInstance* host)
    {
        const auto all = Handler().GetAllEffectsOn(host);
        return std::ranges::find(all, effect) != all.end();
    }
};

// Counters ----------------------------------------------------------------------------------------

/// Each row: an effect on a hero and the number of the hero side's turn end after which it has
/// left its list; 0 = never listed, -1 = still listed after five.
TEST_F(StatusFixture, CountersExpireAtExactlyZeroAtTheHostSidesTurnEnds)
{
    struct Row {
        const char* what;
        Proc proc;
        StatusExpiryCondition procs, turns;
        int goneAfterEnd;
    };
    // An instant effect activates as it is added. A counter of 1 then stands at 0 and the effect
    // is gone, while a counter of 0 goes to -1, which is not zero, so the duration of 3 decides.
    // The turn-start row has not activated yet, so its 0 still reads as expired at the first turn
    // end.
    const Row rows[] = {
        {"instant, one activation: expires at once", Proc::Instant, {1, false}, {3, false}, 0},
        {"instant, no activation left: -1, lasts three turns", Proc::Instant, {0, false}, {3, false}, 3},
        {"turn start, no activation yet: ends with this very turn", Proc::TurnStart, {0, false}, {3, false}, 1},
        {"duration that never expires but starts at 0: one-shot", Proc::Instant, {1, false}, {0, true}, 0},
        {"activations never expire, two turns", Proc::TurnEnd, {0, true}, {2, false}, 2},
        {"permanent", Proc::Instant, {0, true}, {0, true}, -1},
    };
    StartSkillBattle();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto effect = Handler().AddNewStatusEffect(Binary(row.proc, row.procs, row.turns), Mage(), Knight());
        ASSERT_TRUE(effect);
        // An effect that is gone straight after being added gives 0 and skips the loop. One that
        // is still listed starts at -1 and keeps it if five turn ends do not remove it.
        int goneAfter = Listed(effect, Knight()) ? -1 : 0;
        // Added during the hero side's turn, after its start.
        for (int end = 1; end <= 5 && goneAfter == -1; ++end) {
            Handler().OnTurnEnd(TurnState::PlayerTurn);
            if (!Listed(effect, Knight()))
                goneAfter = end;
            // The other side's turns neither activate nor count a hero's effect.
            Handler().OnTurnStart(TurnState::EnemyTurn);
            Handler().OnTurnEnd(TurnState::EnemyTurn);
            // The system's turn must not count either. If it did, a duration of 3 would go 3, 2,
            // 1, 0 and the effect would be gone after the second hero turn end, not the third.
            Handler().OnTurnEnd(TurnState::SystemTurn);
            Handler().OnTurnStart(TurnState::PlayerTurn);
        }
        EXPECT_EQ(goneAfter, row.goneAfterEnd);
        // Ends what a row has left behind, so the next row does not start with it.
        Handler().Try_RemoveEffect_FromEntity_WithTags(Knight(), {"Test"});
    }
}

TEST_F(StatusFixture, AnEnemysEffectCountsInEnemyTurnsOnly)
{
    StartSkillBattle();
    // Being added takes the activation counter from 0 to -1, which leaves the single turn of
    // duration to decide. The player's turn end keeps it at 1, and the enemy's turn end brings it
    // to 0.
    auto effect = Handler().AddNewStatusEffect(Binary(Proc::Instant, {0, false}, {1, false}), Mage(), Golem());
    Handler().OnTurnEnd(TurnState::PlayerTurn);
    EXPECT_TRUE(Listed(effect, Golem()));
    Handler().OnTurnEnd(TurnState::EnemyTurn);
    EXPECT_FALSE(Listed(effect, Golem()));
}

// Handler -----------------------------------------------------------------------------------------

TEST_F(StatusFixture, TheHandlerNumbersKeepsAndRemovesEffects)
{
    StartSkillBattle();
    // Read, not taken as 0, because the leader's aura has already been applied to both heroes.
    const int first = Handler().totalEffectsApplied();
    std::vector<int> orders;
    for (int i = 0; i < 3; ++i)
        orders.push_back(
            Handler().AddNewStatusEffect(Buff(Attribute::Attack, 10), Mage(), Knight())->globalEffectOrder());
    EXPECT_EQ(orders, (std::vector<int>{first, first + 1, first + 2}));

    // A permanent effect ends by tag removal too; effects on other units stay.
    auto permanent = Handler().AddNewStatusEffect(Binary(Proc::Instant, {0, true}, {0, true}), Mage(), Knight());
    auto other = Handler().AddNewStatusEffect(Binary(Proc::Instant, {0, true}, {0, true}), Mage(), Mage());
    // One matching tag is enough, so "Nope" does no harm beside "Test". An empty list matches
    // nothing.
    EXPECT_TRUE(Handler().HasEffect_OnEntity_WithTags(Knight(), {"Nope", "Test"}));
    EXPECT_FALSE(Handler().HasEffect_OnEntity_WithTags(Knight(), {}));
    Handler().Try_RemoveEffect_FromEntity_WithTags(Knight(), {"Test"});
    EXPECT_FALSE(Listed(permanent, Knight()));
    EXPECT_TRUE(Listed(other, Mage()));

    // An effect that expires while turn starts are passed leaves at once; the rest still hear it.
    auto shortOne = Handler().AddNewStatusEffect(Binary(Proc::TurnStart, {1, false}, {3, false}), Mage(), Knight());
    auto longOne = Handler().AddNewStatusEffect(Binary(Proc::TurnStart, {2, false}, {3, false}), Mage(), Knight());
    Handler().OnTurnStart(TurnState::PlayerTurn);
    EXPECT_FALSE(Listed(shortOne, Knight()));
    EXPECT_EQ(longOne->procsUntilExpiry(), 1);

    // The handler lists a unit's effects kind by kind, attribute effects first; the unit's
    // chronological view puts the older binary effect first.
    auto later = Handler().AddNewStatusEffect(Buff(Attribute::Defense, 0.1f), Mage(), Knight());
    // Gives the length of the list when the effect is absent. That is why the position of
    // `longOne` is first checked against the length: otherwise an absent effect would pass as
    // coming last.
    auto position = [](const auto& list, const StatusHandler::Effect& effect) {
        return std::ranges::find(list, effect) - list.begin();
    };
    const auto byKind = Handler().GetAllEffectsOn(Knight());
    ASSERT_LT(position(byKind, longOne), std::ssize(byKind));
    EXPECT_LT(position(byKind, later), position(byKind, longOne));
    Knight()->CheckActiveEffects();
    const auto chronological = Knight()->activeEffects_chronological();
    EXPECT_LT(position(chronological, longOne), position(chronological, later));
    EXPECT_EQ(chronological.back(), later);
}

TEST_F(StatusFixture, UnitsSumTheirEffectsIntoStatsAndFlags)
{
    StartSkillBattle();
    CharacterInstance* knight = Knight();
    // Taken after the opening, so the aura's bonus is already part of it and only the buffs added
    // below show up in the difference.
    const int attack = knight->stats().offenseVal();
    Handler().AddNewStatusEffect(Buff(Attribute::Attack, 10), Mage(), knight);
    Handler().AddNewStatusEffect(Buff(Attribute::Attack, 10), Mage(), knight);
    Handler().AddNewStatusEffect(Buff(Attribute::Defense, 0.1f), Mage(), knight);
    // Without a caster an attribute effect counts for nothing.
    Handler().AddNewStatusEffect(Buff(Attribute::Attack, 1000), nullptr, knight);
    knight->CheckActiveEffects();
    // Two buffs of 10 add up. The one of 1000 would be plain to see here if an effect without a
    // caster counted.
    EXPECT_EQ(knight->stats().offenseVal(), attack + 20);
    // The defence sum holds the buff of 0.1 as 10.
    EXPECT_EQ(knight->stats()._instanceDefense.currentEffectValue, 10);

    // An instant binary effect without duration sets the flag, and the next refresh restores it.
    Handler().AddNewStatusEffect(Binary(Proc::Instant, {1, false}, {0, false}, StatusEnums::TargetBinary::CanAttack),
                                 Mage(), knight);
    knight->CheckActiveEffects();
    EXPECT_TRUE(knight->stats().canAttack());
    // With a duration the flag holds until the effect expires.
    Handler().AddNewStatusEffect(Binary(Proc::Instant, {0, false}, {1, false}, StatusEnums::TargetBinary::CanAttack),
                                 Mage(), knight);
    knight->CheckActiveEffects();
    EXPECT_FALSE(knight->stats().canAttack());
    Handler().OnTurnEnd(TurnState::PlayerTurn);
    // The turn end removes the effect, and the refresh then works the flag out again without it.
    // The flag is read only after both.
    knight->CheckActiveEffects();
    EXPECT_TRUE(knight->stats().canAttack());
}

// Instances ---------------------------------------------------------------------------------------

TEST_F(StatusFixture, InstancesOverrideTheAuthoredEffect)
{
    StartSkillBattle();
    const ActiveSkill& storm = *Mage()->activeSkill();
    // BuildTemplate joins the authored record and the skill's instruction into one effect.
    // T_Strike has a modifier of 1 and says nothing of hostility; the 2 and the hostile flag come
    // from the instruction.
    const auto hit = LiveStatusEffect::BuildTemplate(storm.effects()[0]);
    const auto& hitData = dynamic_cast<const StatusEffect_TargetAttribute&>(*hit);
    EXPECT_FLOAT_EQ(hitData._values._valueModifier, 2);
    EXPECT_TRUE(hitData.isEffectHostile);
    EXPECT_EQ(hitData.displayName, "") << "the instance's empty name replaces the authored one";
    const auto burn = LiveStatusEffect::BuildTemplate(storm.effects()[1]);
    EXPECT_EQ(burn->displayName, "Burn");
    EXPECT_EQ(burn->_procEvent, Proc::TurnStart);

    // A copy is edited, so the skill that the battle uses keeps its own instruction.
    StatusEffectInstance flat = storm.effects()[0];
    flat.attributeModifiers.modifierType = StatusEnums::StatusModifierType::FlatOverrideValue;
    flat.attributeModifiers.modifierValue_FlatOverride = 20;
    // The flat value comes out as 20, although the authored effect reads the caster's attack: a
    // flat override takes the place of the derived value instead of scaling it.
    EXPECT_FLOAT_EQ(
        StatusConditions::StatusActiveValue(
            dynamic_cast<const StatusEffect_TargetAttribute&>(*LiveStatusEffect::BuildTemplate(flat))._values, Mage(),
            Golem()),
        20);
    // For the random kind the template keeps the authored modifier of 1 and ignores the
    // instruction's multiplier of 2.
    StatusEffectInstance random = storm.effects()[0];
    random.attributeModifiers.modifierType = StatusEnums::StatusModifierType::RandomPercentageMultiplierRange;
    EXPECT_FLOAT_EQ(dynamic_cast<const StatusEffect_TargetAttribute&>(*LiveStatusEffect::BuildTemplate(random))
                        ._values._valueModifier,
                    1);

    const auto bomb = LiveStatusEffect::BuildTemplate(storm.effects()[5]);
    const auto* tile = dynamic_cast<const TileStatusEffectData*>(bomb.get());
    ASSERT_TRUE(tile);
    // The bomb is authored with a countdown of 3. The instruction's board modifiers put 4 in its
    // place and set the number of tiles to 2.
    EXPECT_EQ(tile->activateCountdown, 4);
    EXPECT_EQ(tile->affectedTileCount, 2);
    EXPECT_EQ(LiveStatusEffect::KindOf(*bomb), LiveStatusEffect::Kind::TileStatus);

    // An instruction that names no effect gives a null template, so a caller has to check the
    // result before using it.
    StatusEffectInstance none;
    EXPECT_EQ(LiveStatusEffect::BuildTemplate(none), nullptr);
}

// Conditions --------------------------------------------------------------------------------------

ConditionalValue_Player Stat(StatusEnums::StatusValueSource origin, Attribute attribute)
{
    // The origin says whose value is read, the caster's or the target's. The modifier keeps its
    // default of 1, so the value is compared unscaled.
    ConditionalValue_Player value;
    value.attributeOrigin = origin;
    value.attributeToGet = attribute;
    return value;
}
// A fixed number that needs no unit, so a statement with two of these does not depend on the
// battle.
ConditionalValue_Player Number(float number)
{
    ConditionalValue_Player value;
    value.attributeOrigin = StatusEnums::StatusValueSource::OverrideValue_Numerical;
    value._overrideFloatValue = number;
    return value;
}
// Sets the attribute to Affinity as well as the element, to match the Stat side that it is
// compared with.
ConditionalValue_Player Colour(Element element)
{
    ConditionalValue_Player value;
    value.attributeOrigin = StatusEnums::StatusValueSource::OverrideValue_Element;
    value.attributeToGet = Attribute::Affinity;
    value._overrideElementValue = element;
    return value;
}

TEST_F(StatusFixture, PlayerStatementsCompareNumbersAndElements)
{
    using E = ConditionalEvaluator;
    using S = StatusEnums::StatusValueSource;
    StartSkillBattle();
    // Refreshed first, so that the attack read here is the same figure the statements read below.
    Knight()->CheckActiveEffects();
    const float attack = Knight()->stats().GetStatValue(Attribute::Attack);
    struct Row {
        ConditionalValue_Player a;
        E evaluator;
        ConditionalValue_Player b;
        bool valid;
    };
    // The target is the Red knight and the caster the Blue mage. Comparing the knight's attack
    // with itself pins the border between GreaterThanOrEqualTo and GreaterThan. LessThan between
    // two elements is expected to fail, as elements are compared for equality only.
    const Row rows[] = {
        {Stat(S::Target, Attribute::Attack), E::GreaterThanOrEqualTo, Number(attack), true},
        {Stat(S::Target, Attribute::Attack), E::GreaterThan, Number(attack), false},
        {Number(50), E::EqualTo, Number(50), true},
        {Number(50), E::NotEqualTo, Number(50), false},
        {Number(40), E::LessThan, Number(50), true},
        {Stat(S::Target, Attribute::Affinity), E::EqualTo, Colour(Element::Red), true},
        {Stat(S::Target, Attribute::Affinity), E::NotEqualTo, Colour(Element::Red), false},
        {Stat(S::Caster, Attribute::Affinity), E::NotEqualTo, Colour(Element::Red), true},
        {Stat(S::Target, Attribute::Affinity), E::LessThan, Colour(Element::Blue), false},
        // A missing unit gives nothing, and nothing compares.
        {Stat(S::Caster, Attribute::Attack), E::LessThan, Number(1e9f), false},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        ConditionalStatement_Player statement{rows[i].a, rows[i].evaluator, rows[i].b};
        // Only the last row gets no caster, so that row has to stay last. Its limit of 1e9 shows
        // that a missing unit is not read as 0, since 0 would be less and the statement would
        // hold.
        const CharacterInstance* caster = i + 1 == std::size(rows) ? nullptr : Mage();
        EXPECT_EQ(StatusConditions::IsValid(statement, caster, Knight()), rows[i].valid);
    }
}

TEST_F(StatusFixture, PartyAndLastDamageStatementsReadTheBattle)
{
    using Party = ConditionalValue_Party;
    using Hit = ConditionalValue_LastDamageInstance;
    StartSkillBattle();
    // Says that the number of living enemies equals 0: the override's number is left at its
    // default. The other two statements are made from copies of this one.
    ConditionalStatement_Party noEnemies;
    noEnemies._partyVaue_1._alignment = Party::PartyAlignment::Enemy;
    noEnemies._partyVaue_1.partyConditionalProperty = Party::PartyConditionalProperty::LivingCharacters;
    noEnemies._partyVaue_2.partyConditionalProperty = Party::PartyConditionalProperty::OverrideValue;
    noEnemies._evaluator = ConditionalEvaluator::EqualTo;
    ConditionalStatement_Party twoFriends = noEnemies;
    twoFriends._partyVaue_1._alignment = Party::PartyAlignment::Friendly;
    twoFriends._partyVaue_2.overrideValue._numericalCondition = 2;
    // Differs from `twoFriends` only in the override's type. The 2 it still holds must not be
    // compared as a number.
    ConditionalStatement_Party notANumber = twoFriends;
    notANumber._partyVaue_2.overrideValue.conditionalOverrideType =
        ConditionalValue_Override::ConditionalOverrideType::Boolean;
    // Enemy and Friendly are seen from the unit passed in, here the mage, so the golem is the
    // living enemy and the two heroes are the friends.
    EXPECT_FALSE(StatusConditions::IsValid(noEnemies, Mage()));
    EXPECT_TRUE(StatusConditions::IsValid(twoFriends, Mage()));
    EXPECT_FALSE(StatusConditions::IsValid(notANumber, Mage()));

    // Holds when the unit being judged is itself the defender in the last recorded hit, so the
    // same hit gives different answers for different units.
    ConditionalStatement_LastDamageInstance defenderIsMe;
    defenderIsMe._value._valueSource = Hit::ValueSource::Actor;
    defenderIsMe._value._actorInEvent = Hit::ActorToEvaluate::Defender;
    defenderIsMe._value._relationshipWithAffected = Hit::DamageContext::Self;
    ConditionalStatement_LastDamageInstance lethal;
    lethal._value._valueSource = Hit::ValueSource::Damage;
    lethal._value._damageInEvent = Hit::DamageToEvaluate::Lethal;
    EXPECT_FALSE(StatusConditions::IsValid(defenderIsMe, Golem())) << "no hit recorded yet";

    // The golem (300) takes the mage's 10; lethal is judged on the life left after the hit.
    manager->DamageHandler().Apply_AttackDamage(Mage(), Golem());
    EXPECT_TRUE(StatusConditions::IsValid(defenderIsMe, Golem()));
    EXPECT_FALSE(StatusConditions::IsValid(defenderIsMe, Mage()));
    EXPECT_FALSE(StatusConditions::IsValid(lethal, Golem()));
    // No new hit is made. The recorded one is judged again: with most of its 300 life left the
    // golem was not close to falling, but a life of 5 is less than the 10 it took.
    Golem()->TryUpdateHP(5);
    EXPECT_TRUE(StatusConditions::IsValid(lethal, Golem()));

    // Brings the living enemies to 0, so the statement that failed at the start now holds.
    Kill({Golem()});
    EXPECT_TRUE(StatusConditions::IsValid(noEnemies, Mage()));

    // Without any statement there is nothing to fail, so an empty condition holds.
    StatusConditionalObject empty;
    EXPECT_TRUE(StatusConditions::IsConditionValid(empty, Mage(), Knight()));
    StatusConditionalObject gameState;
    // A default game-state entry does not block the condition either.
    gameState.gameStateConditional.emplace_back();
    EXPECT_TRUE(StatusConditions::IsConditionValid(gameState, Mage(), Knight()));
}

TEST(StatusConditionSummaries, EachStatementAndValueReadsAsAuthored)
{
    using E = ConditionalEvaluator;
    using S = StatusEnums::StatusValueSource;
    using Party = ConditionalValue_Party;
    using Hit = ConditionalValue_LastDamageInstance;
    // Starts as a fixed number and is then pointed at a value that belongs to no unit. The text
    // names the last known damage and the modifier, and the number no longer appears.
    ConditionalValue_Player lastDamage = Number(0);
    lastDamage.attributeOrigin = S::NonCharacterValue;
    lastDamage._modifierValue = 0.5f;
    // Names only the element. The expected text shows the defaults for the rest: the friendly side
    // and the characters of an element.
    Party fire;
    fire._partyElement = Element::Red;
    Party deadFoes;
    deadFoes._alignment = Party::PartyAlignment::Enemy;
    deadFoes.partyConditionalProperty = Party::PartyConditionalProperty::DeadCharacters;
    Party three;
    three.partyConditionalProperty = Party::PartyConditionalProperty::OverrideValue;
    three.overrideValue._numericalCondition = 3;
    // This test has no battle content, so it loads a tile type of its own. The reference must be
    // resolved, since the text shows the record's tileName "Ruby" and not its id.
    engine::assets::DefinitionSet tiles;
    engine::assets::DefinitionLoader loader(tiles);
    GameDefinitions::RegisterTypes(loader);
    loader.LoadText("tiles.json", R"([{"type": "TileType", "id": "RedTile", "tileName": "Ruby"}])");
    ConditionalValue_Board reds;
    reds.tileType = engine::assets::DefinitionRef<HalvernCore::Match::TileType>("RedTile");
    ASSERT_TRUE(reds.tileType.Resolve(tiles));
    // Has no tile type at all, which gives the warning text instead of a name.
    ConditionalValue_Board untyped;
    ConditionalValue_Board four;
    four.valueSource = ConditionalValue_Board::ConditionalValue_Board_ValueSource::Override;
    four.overrideValue = 4;
    // Leaves the kind of damage at its default, which the text shows as Lethal. In the same way
    // `attackerIsMe` leaves the actor at Attacker.
    Hit lethal;
    lethal._valueSource = Hit::ValueSource::Damage;
    Hit attackerIsMe;
    attackerIsMe._relationshipWithAffected = Hit::DamageContext::Self;
    Hit defenderIsAFoe;
    defenderIsAFoe._actorInEvent = Hit::ActorToEvaluate::Defender;
    defenderIsAFoe._relationshipWithAffected = Hit::DamageContext::EnemyOf;
    ConditionalValue_EffectOfTag tagged;
    tagged.tagsToCheck = {"burn", "poison"};

    // Spaces are part of the expected text. A party value ends with a space of its own and the
    // statement adds another before the comparison, which gives the two after "[Red]" and the one
    // after "[3]".
    const std::pair<std::string, std::string> rows[] = {
        {StatusConditions::DebugString(
             ConditionalStatement_Player{Stat(S::Target, Attribute::Attack), E::GreaterThanOrEqualTo, Number(100)}),
         "[Target][Attack][x] [1] [GreaterThanOrEqualTo] [100]"},
        {StatusConditions::DebugString(
             ConditionalStatement_Player{Stat(S::Caster, Attribute::Affinity), E::EqualTo, Colour(Element::Blue)}),
         "[Caster][Affinity] [EqualTo] [Blue]"},
        {StatusConditions::DebugString(lastDamage), "[LastKnownDamage][x] [0.5]"},
        {StatusConditions::DebugString(ConditionalStatement_Party{fire, E::LessThan, three}),
         "[Friendly] [CharactersOfElement] [Red]  [LessThan] [3] "},
        {StatusConditions::DebugString(deadFoes), "[Enemy] [DeadCharacters] "},
        {StatusConditions::DebugString(ConditionalStatement_Board{reds, E::GreaterThan, four}),
         "[Amount of Ruby][OnBoard] [GreaterThan] [4]"},
        {StatusConditions::DebugString(untyped), "[WARNING! THIS VALUE IS NULL!]"},
        {StatusConditions::DebugString(ConditionalStatement_LastDamageInstance{lethal}),
         "[Is] [Damage Value] [Lethal] "},
        {StatusConditions::DebugString(attackerIsMe), "[Is] [Attacker] [Self] "},
        {StatusConditions::DebugString(defenderIsAFoe), "[Is] [Defender] [EnemyOf] [Me]"},
        {StatusConditions::DebugString(ConditionalStatement_EffectOfTag{tagged}),
         "[Is There an Effect With the tags] [burn][poison]"},
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(text, expected);
}

// Skills in battle --------------------------------------------------------------------------------

TEST_F(StatusFixture, ASkillOfEveryKindRunsThroughABattle)
{
    StartSkillBattle();
    CharacterInstance* mage = Mage();
    CharacterInstance* golem = Golem();
    // The leader's aura (+5 attack, permanent) holds on both heroes.
    EXPECT_EQ(Handler().GetAllEffectsOn(Knight()).size(), 1u);
    // The mage's own 10 with the aura's 5.
    const int mageAttack = mage->stats().offenseVal();
    EXPECT_EQ(mageAttack, 15);

    // The skill costs 3, so 2 mana must be left once it has been used.
    playerMana->SetCurrentMana(5);
    // Lowers the knight's life so that the party heal shows: 50 + 10 = 60.
    Knight()->TryUpdateHP(50);
    manager->OnCharacterPortraitClicked(Knight());
    EXPECT_EQ(presentation->Count("skill " + Knight()->entityGroup()->rpgInstanceID), 0) << "the knight has no skill";
    // The click only starts the skill. The portraits stay locked until the presentation reports
    // its end through FinishSkill, and the results are read after that.
    manager->OnCharacterPortraitClicked(mage);
    EXPECT_FALSE(manager->canInteractWithPortraits()) << "portraits wait for the skill";
    ASSERT_TRUE(presentation->FinishSkill());
    EXPECT_TRUE(manager->canInteractWithPortraits());
    EXPECT_EQ(playerMana->currentMana(), 2);
    manager->OnCharacterPortraitClicked(mage);
    EXPECT_FALSE(presentation->FinishSkill()) << "once a turn";

    // Hit: twice the caster's attack as read from its stats (10, buffs not included).
    EXPECT_EQ(golem->stats().currentHP(), 300 - 20);
    // The first instruction picks the golem, and the burn and the stun follow it there through
    // LastEffectTarget. The order of the instructions in the skill therefore matters.
    EXPECT_EQ(manager->skillManager().lastKnownEffectTarget(), golem);
    EXPECT_FALSE(golem->stats().canAttack()) << "stunned";
    EXPECT_EQ(Knight()->stats().currentHP(), 60) << "healed by the caster's attack";
    EXPECT_EQ(mage->stats().offenseVal(), mageAttack + 5) << "the skill's own buff on the caster";
    EXPECT_GE(presentation->Count(fmt::format("proc {}", golem->entityGroup()->rpgInstanceID)), 1);
    EXPECT_GE(std::ranges::count_if(presentation->log, [](const std::string& e) { return e.starts_with("notice"); }),
              1);

    // The strike is not among them: its activation counter of 1 reached 0 as it landed, and it was
    // dropped.
    const auto onGolem = Handler().GetAllEffectsOn(golem);
    EXPECT_EQ(onGolem.size(), 3u) << "burn, stun and the bomb are kept";

    // The enemy turn: the burn ticks at its start, the stunned golem does not attack, and the
    // stun expires at its end.
    Swipe(Element::Red);
    ASSERT_TRUE(PlayUntil([&] { return turns->isCurrentTurn_Player() && manager->isMatchInputAllowed; }, 10));
    // The golem's behaviour has a turn delay of 1, so this is a turn in which it would strike if
    // the stun did not stop it.
    EXPECT_EQ(presentation->enemyAttacks, 0);
    // The burn is 0.5 of the 10 read from the mage's stats, so 5, which leaves 260.
    EXPECT_EQ(golem->stats().currentHP(), 300 - 20 - 15 - 5)
        << "the knight's 10 with the aura's 5, then a burn of half the mage's attack";
    // The stun's duration of 1 ran out at the end of the enemy's turn, the side its host belongs
    // to.
    EXPECT_TRUE(golem->stats().canAttack());
}

TEST_F(StatusFixture, TimedModesSeeAHerosSkillFromItsStartToItsEnd)
{
    StartSkillBattle();
    std::vector<BattlePhase> phases;
    // Registered under the manager, which is the key used to take the listener off again at the
    // end.
    BattlePhaseNotices().Add(manager, [&phases](BattlePhase phase) { phases.push_back(phase); });
    playerMana->SetCurrentMana(5);
    manager->OnCharacterPortraitClicked(Mage());
    // Only the start may be reported here: the skill has been clicked but its presentation has not
    // finished.
    EXPECT_EQ(phases, std::vector{BattlePhase::PLAYER_USE_SKILL_START}) << "the clock stops as the skill starts";
    ASSERT_TRUE(presentation->FinishSkill());
    EXPECT_EQ(phases, (std::vector{BattlePhase::PLAYER_USE_SKILL_START, BattlePhase::PLAYER_USE_SKILL_END}))
        << "and runs again once it has played";
    // The listener writes to a local vector, so it must be gone before the test returns.
    BattlePhaseNotices().RemoveAll(manager);
}

TEST_F(StatusFixture, DamageOverTimeThatKillsTheLastEnemyWinsTheBattle)
{
    StartSkillBattle();
    // 1000 is well above the golem's 300 life. Decrease turns the flat value into damage, and
    // activations that never expire make sure it acts at the next turn start of the golem's side.
    StatusEffect_TargetAttribute burn = Buff(Attribute::CurrentHP, 1000);
    burn._intendedEffect = StatusEnums::AttributeChangeType::Decrease;
    burn._procEvent = Proc::TurnStart;
    burn._procExpiryCondition = {0, true};
    Handler().AddNewStatusEffect(burn, Mage(), Golem());
    Swipe(Element::Red);
    // The golem falls at a turn start and not to a hero's attack, so the battle has to notice the
    // win by itself; if it did not, the wait would run out.
    EXPECT_TRUE(PlayUntil([&] { return !outcomes.empty(); }, 10)) << "the battle stalled";
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    // The burn acts before the golem's own strike, so no enemy attack is played.
    EXPECT_EQ(presentation->enemyAttacks, 0);
}

TEST_F(StatusFixture, ApplicationConditionsPickReceiversAndAnExpiredTileEffectLeavesItsList)
{
    StartSkillBattle();
    const auto& rules = Def<PassiveSkillObject>("L_Rules").passiveSkillData.effects();
    // Serves as the starting count for the knight as well, since both heroes carry just the aura
    // at this point.
    const std::size_t onMage = Handler().GetAllEffectsOn(Mage()).size();
    Knight()->TryUpdateHP(50);
    // The instruction is aimed at the whole party, but its condition (life below 100) is judged
    // for each receiver. With a life of 50 only the knight gets the buff.
    manager->skillManager().Try_ApplyEffect_Contextually(rules[0], Mage(), false);
    EXPECT_EQ(Handler().GetAllEffectsOn(Mage()).size(), onMage) << "the mage is not hurt";
    EXPECT_EQ(Handler().GetAllEffectsOn(Knight()).size(), onMage + 1);

    // Placed on the unit last attacked; the trap fires at the next attack's damage, once.
    manager->DamageHandler().Apply_AttackDamage(Knight(), Golem());
    // The hit just made is what makes the golem the LastAttacked unit, so the attack has to come
    // before the trap is placed.
    manager->skillManager().Try_ApplyEffect_Contextually(rules[1], Mage(), false);
    ASSERT_EQ(Handler().GetAllEffectsOn(Golem()).size(), 1u);
    // This second hit uses up the trap's single activation, so it leaves the list although its
    // duration of 5 turns has not been touched.
    manager->DamageHandler().Apply_AttackDamage(Knight(), Golem());
    EXPECT_TRUE(Handler().GetAllEffectsOn(Golem()).empty());
}

/// Each row: an instruction of "L_Cleanses" applied to the knight, whether the knight carries the
/// marker the conditions may ask for, and whether the knight's and the mage's "Test" effects end.
TEST_F(StatusFixture, ATagRemovalActsOnceWhenAllItsConditionsHold)
{
    struct Row {
        const char* what;
        // An index into the effects of "L_Cleanses", so reordering that record changes what the
        // rows test.
        std::size_t instruction;
        bool marked;
        bool knightCleansed, mageCleansed;
    };
    // Instruction 2 compares 4 with 3 and holds, instruction 3 compares 2 with 3 and fails.
    // Instruction 1 appears twice, and only the marker makes the difference between its rows.
    const Row rows[] = {
        {"no conditions: the host only", 0, false, true, false}, {"a tag the host lacks", 1, false, false, false},
        {"a tag the host carries", 1, true, true, false},        {"board values that hold", 2, false, true, false},
        {"board values that fail", 3, false, false, false},      {"no skill hit recorded yet", 4, false, false, false},
        {"acting on the host's party", 5, false, true, true},
    };
    StartSkillBattle();
    const auto& cleanses = Def<PassiveSkillObject>("L_Cleanses").passiveSkillData.effects();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both test effects are permanent, so nothing but the tag removal can end them.
        const auto knightTest =
            Handler().AddNewStatusEffect(Binary(Proc::Instant, {0, true}, {0, true}), Mage(), Knight());
        const auto mageTest = Handler().AddNewStatusEffect(Binary(Proc::Instant, {0, true}, {0, true}), Mage(), Mage());
        if (row.marked) {
            StatusEffect_Binary marker = Binary(Proc::Instant, {0, true}, {0, true});
            // A tag of its own, so the removal of "Test" leaves the marker in place and the count
            // below drops by one only.
            marker.effectTags = {"Marker"};
            Handler().AddNewStatusEffect(marker, Mage(), Knight());
        }
        // Counted after the marker was added. In the marked row that is aura, test effect and
        // marker, 3 in all, and 2 after the removal.
        const std::size_t before = Handler().GetAllEffectsOn(Knight()).size();
        // A removal goes through the same call as a lasting effect, but it acts at once and does
        // not enter the list.
        Handler().AddNewStatusEffect(cleanses[row.instruction], Mage(), Knight());
        EXPECT_EQ(!Listed(knightTest, Knight()), row.knightCleansed);
        EXPECT_EQ(!Listed(mageTest, Mage()), row.mageCleansed);
        EXPECT_EQ(Handler().GetAllEffectsOn(Knight()).size(), before - (row.knightCleansed ? 1 : 0))
            << "a tag removal is never kept";
        // Takes off whatever this row left on the two heroes, so the next one begins with just
        // their auras.
        Handler().Try_RemoveEffect_FromEntity_WithTags(Knight(), {"Test", "Marker"});
        Handler().Try_RemoveEffect_FromEntity_WithTags(Mage(), {"Test"});
    }
}

/// Thorns on every hero: the enemy that strikes one takes the thorns of the struck hero only, and
/// thorns that fell it in the middle of its attack still let the battle end.
TEST_F(StatusFixture, ThornsAnswerTheAttackerAndMayFellItMidAttack)
{
    StartSkillBattle();
    // Entry 6 is the thorns: applied to the party, activated on the last attacker, and only if the
    // host itself was the defender. The copy can be changed below without touching the loaded
    // record.
    const StatusEffectInstance_Executable thorns = Def<PassiveSkillObject>("L_Cleanses").passiveSkillData.effects()[6];
    manager->skillManager().Try_ApplyEffect_Contextually(thorns, Mage(), false);
    CharacterInstance* golem = Golem();
    const int life = golem->stats().currentHP();
    // A hero's own hit on the golem is no strike against a thorned hero.
    manager->AttackManager().SetActiveCharacter(Knight());
    // The golem is the defender here, so the condition of the heroes' thorns does not hold and the
    // golem loses the knight's hit alone.
    manager->DamageHandler().Apply_AttackDamage(Knight(), golem);
    const int afterHeroHit = golem->stats().currentHP();
    EXPECT_LT(afterHeroHit, life);
    manager->AttackManager().SetActiveCharacter(golem);
    manager->DamageHandler().Apply_AttackDamage(golem, Mage());
    // Exactly 7: the mage's thorns answer and the knight's do not, which would make 14. The
    // instruction ignores defence and affinity, so the flat value arrives unchanged.
    EXPECT_EQ(golem->stats().currentHP(), afterHeroHit - 7);

    // Thorns that outlast the golem's life: it falls during its own attack, once.
    StatusEffectInstance_Executable deadly = thorns;
    deadly.attributeModifiers.modifierType = StatusEnums::StatusModifierType::FlatOverrideValue;
    // Far above the golem's life, so the first strike it lands on a hero is its last.
    deadly.attributeModifiers.modifierValue_FlatOverride = 100000;
    // Each hero now carries both thorns, so one strike sets off two effects on the golem, and its
    // death must still be reported only once.
    manager->skillManager().Try_ApplyEffect_Contextually(deadly, Mage(), false);
    int deaths = 0;
    StatusHandler::OnCharacterDeath().Add(&manager->Node(), [&deaths](CharacterInstance*) { ++deaths; });
    // Neither hero is Yellow, the knight being Red and the mage Blue. The golem has to reach its
    // own attack alive for the thorns to answer.
    Swipe(Element::Yellow);
    EXPECT_TRUE(PlayUntil([&] { return !outcomes.empty(); }, 15)) << "the battle stalled";
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    // The golem did begin its attack and fell during it, and the battle still ended with a win.
    EXPECT_EQ(presentation->enemyAttacks, 1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(StatusFixture, AttributeConditionsDecideAtEachRefreshWhetherABuffCounts)
{
    StartSkillBattle();
    // Entry 7 is an attack buff of 5 with a condition on the attribute itself. Unlike a condition
    // on application, it does not keep the buff off the unit but decides whether its value is
    // counted.
    const auto& whileHurt = Def<PassiveSkillObject>("L_Cleanses").passiveSkillData.effects()[7];
    CharacterInstance* knight = Knight();
    knight->CheckActiveEffects();
    const int attack = knight->stats().offenseVal();
    Handler().AddNewStatusEffect(whileHurt, Mage(), knight);
    // The buff counts below a life of 100, so the knight has to start at 100 or more for the next
    // check to mean anything.
    ASSERT_GE(knight->stats().currentHP(), 100);
    EXPECT_EQ(knight->stats().offenseVal(), attack) << "kept, but the knight is not hurt";
    knight->TryUpdateHP(50);
    knight->CheckActiveEffects();
    EXPECT_EQ(knight->stats().offenseVal(), attack + 5);
    // Lifts the knight's life back over 100. No turn has passed, so the buff still has its
    // duration and only the condition takes its 5 away.
    knight->OnCharacterHealed(500);
    knight->CheckActiveEffects();
    EXPECT_EQ(knight->stats().offenseVal(), attack);
}

TEST_F(StatusFixture, EffectsOfAClearedUnitGoWithIt)
{
    StartSkillBattle();
    CharacterInstance* golem = Golem();
    // Permanent and tied to turn starts, so the handler would still have reason to act on it in
    // the turns reported below.
    Handler().AddNewStatusEffect(Binary(Proc::TurnStart, {0, true}, {0, true}), Mage(), golem);
    ASSERT_EQ(Handler().GetAllEffectsOn(golem).size(), 1u);
    enemies->ClearEntities();
    // Runs a frame after the clearing, before turns are reported again. The golem's pointer serves
    // from here on only to ask for its list.
    Run(frame);
    Handler().OnTurnStart(TurnState::EnemyTurn);
    Handler().OnTurnEnd(TurnState::PlayerTurn);
    EXPECT_TRUE(Handler().GetAllEffectsOn(golem).empty());
    // The turn start and end reported after the clearing must also pass without the engine
    // counting a fault.
    EXPECT_EQ(engine::FaultCount(), 0);
}

TEST_F(StatusFixture, AUnitOfNeitherSideFightsTheEnemies)
{
    StartSkillBattle();
    // Sits under the manager's node and is in neither party. Only a unit of the enemy side faces
    // the heroes; any other, this one included, is set against the enemies.
    auto& ally = manager->Node().AddChild("Ally").Add<CharacterInstance>();
    EXPECT_EQ(&StatusConditions::OpposingParty(&ally), enemyParty);
    EXPECT_EQ(&StatusConditions::OpposingParty(Mage()), enemyParty);
    EXPECT_EQ(&StatusConditions::OpposingParty(Golem()), playerParty);
}

} // namespace
} // namespace battle_test
