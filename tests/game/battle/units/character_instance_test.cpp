/*
 * Checks how a single unit keeps its stats, takes damage and healing, uses its skill and counts
 * down to its attacks. The first test works on bare stats; the others spawn units into the shared
 * battle. No clip plays there, so the tests set the turn state themselves and report an attack's
 * hit and end to the manager. Several tests are one running sequence in which each check starts
 * from the values the previous steps left.
 */
#include "battle_world.h"

namespace units_test {
namespace {

using Attribute = StatusEnums::TargetCharacterAttribute;
using AttackType = CharacterEnemyBehaviour::AttackType;
using State = TurnManager::TurnManagerState;

class BattleUnit : public BattleWorld {
protected:
    /// One own turn of an enemy; an attack it starts plays out at once (hit, then end).
    bool EnemyTurn(EnemyCharacterInstance& foe)
    {
        SetTurn(State::EnemyTurn);
        // The stage's list shows whether an attack began: if it has not grown after the turn, the
        // enemy waited or was refused.
        const std::size_t before = stage->animatedAttackers.size();
        foe.OnTurnExecute();
        if (stage->animatedAttackers.size() == before)
            return false;
        // The hit comes before the end, as in a played clip. Ending the attack closes it, so that
        // the enemy's next turn can start another.
        manager->CharacterAttack_DealDamage(&foe);
        manager->CharacterAttack_Finished(&foe);
        return true;
    }
    /// The own turns, from 1, on which the enemy attacked.
    std::vector<int> AttackTurns(EnemyCharacterInstance& foe, int turnCount)
    {
        std::vector<int> attacked;
        // Counting from 1 makes the results read like the delay: a delay of 3 gives 3, 6, 9.
        for (int turn = 1; turn <= turnCount; ++turn)
            if (EnemyTurn(foe))
                attacked.push_back(turn);
        return attacked;
    }
    // With moveOn false the pattern does not step past an entry that cannot be used, so a pattern
    // that begins with a skill yields no attack.
    static CharacterEnemyBehaviour Behaviour(int delay, std::vector<AttackType> pattern, bool moveOn = true)
    {
        CharacterEnemyBehaviour behaviour;
        behaviour.turnDelayUntilAttack = delay;
        behaviour.enemyAttackPattern = std::move(pattern);
        behaviour.moveToNextAttackIfNotAvailable = moveOn;
        return behaviour;
    }
};

TEST(UnitStats, EachColourKeepsItsOwnModifiersAndEffects)
{
    using Element = CharacterElement::ElementType;
    CharacterCombatStats defined;
    // Every colour gets its own pair of numbers, so a read that picks the wrong colour, or defence
    // in place of attack, cannot pass by chance.
    defined.red_atk_modifier = 1.1f, defined.red_def_modifier = 0.01f;
    defined.blue_atk_modifier = 1.2f, defined.blue_def_modifier = 0.02f;
    defined.green_atk_modifier = 1.3f, defined.green_def_modifier = 0.03f;
    defined.yellow_atk_modifier = 1.4f, defined.yellow_def_modifier = 0.04f;
    defined.purple_atk_modifier = 1.5f, defined.purple_def_modifier = 0.05f;
    CharacterInstanceStats stats;
    // No character data, no additional offence or life and no slot: the colour modifiers are all
    // this test needs.
    stats.Initialize(defined, nullptr, 0, 0, nullptr);
    struct Case {
        Element element;
        Attribute resist;
        Attribute bonus;
        float attack;
        float defense;
        int effect;
    };
    const Case cases[] = {
        {Element::Red, Attribute::Resist_Red, Attribute::Bonus_VS_Red, 1.1f, 0.01f, 10},
        {Element::Blue, Attribute::Resist_Blue, Attribute::Bonus_VS_Blue, 1.2f, 0.02f, 20},
        {Element::Green, Attribute::Resist_Green, Attribute::Bonus_VS_Green, 1.3f, 0.03f, 30},
        {Element::Yellow, Attribute::Resist_Yellow, Attribute::Bonus_VS_Yellow, 1.4f, 0.04f, 40},
        {Element::Purple, Attribute::Resist_Purple, Attribute::Bonus_VS_Purple, 1.5f, 0.05f, 50},
    };
    // Each colour's effect is written first, so a value landing on another colour shows in its reads.
    for (const Case& c : cases) {
        // Effects are whole hundredths. The bonus is stored one higher than the resistance, 11
        // beside 10 for Red, so the two cannot be confused.
        stats.SetActiveEffectValue(c.resist, c.effect);
        stats.SetActiveEffectValue(c.bonus, c.effect + 1);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.element));
        EXPECT_FLOAT_EQ(stats.GetAffinityAttackMod(c.element), c.attack);
        // The effect is added to the base as hundredths: for Red 0.01 + 10 / 100 = 0.11.
        EXPECT_FLOAT_EQ(stats.GetAffinityDefenseMod(c.element), c.defense + static_cast<float>(c.effect) / 100);
        EXPECT_FLOAT_EQ(stats.GetStatValue(c.resist), stats.GetAffinityDefenseMod(c.element));
        // A bonus effect is stored but does not enter the read: Red still gives 1.1 with an effect
        // of 11. The next check shows that the 11 was kept.
        EXPECT_FLOAT_EQ(stats.GetStatValue(c.bonus), c.attack);
        EXPECT_EQ(stats.AttackModifier(c.element)->currentEffectValue, c.effect + 1);
    }
    // Elements without a modifier of their own give a null pointer, so a caller has to check
    // before reading through it.
    EXPECT_EQ(stats.AttackModifier(Element::Rainbow), nullptr);
    EXPECT_EQ(stats.DefenseModifier(Element::Generic), nullptr);
}

TEST_F(BattleUnit, StatsFromTheSlotAndTheDefinition)
{
    CharacterInstance& hero = Hero("RedHero", 120, 45);
    // The node takes the display name from the definition, not the id "RedHero".
    EXPECT_EQ(hero.Node().Name(), "Ember");
    EXPECT_EQ(hero.stats().maxHP(), 120);
    EXPECT_EQ(hero.stats().currentHP(), 120);
    EXPECT_EQ(hero.stats().offenseVal(), 45);
    EXPECT_EQ(hero.element(), CharacterElement::ElementType::Red);
    ASSERT_NE(hero.activeSkill(), nullptr);
    EXPECT_EQ(hero.activeSkill()->requiredPoints(), 5);

    CharacterInstanceStats& stats = hero.stats();
    // Orange reads as neutral: 1 for the attack factor and 0 for the defence that is subtracted.
    EXPECT_FLOAT_EQ(stats.GetAffinityAttackMod(CharacterElement::ElementType::Orange), 1);
    EXPECT_FLOAT_EQ(stats.GetAffinityDefenseMod(CharacterElement::ElementType::Orange), 0);
    // A Decrease of 0.157 on Defense sums to -15 hundredths.
    stats.SetActiveEffectValue(Attribute::Defense, static_cast<int>(-0.157f * 100));
    // The product is about -15.7 and the cast drops the fraction toward zero; rounding down would
    // give -0.16.
    EXPECT_FLOAT_EQ(stats.defenseMod(), -0.15f);
    // Base and effect add up in the read below: 0.25 + 10 / 100 = 0.35.
    stats._blue_def_modifier.currentVal_F = 0.25f;
    stats.SetActiveEffectValue(Attribute::Resist_Blue, 10);
    stats.SetActiveEffectValue(Attribute::Bonus_VS_Blue, 40);
    stats.SetActiveEffectValue(Attribute::CountdownTimer, 99);
    // Defense reads 0 here although defenseMod() is -0.15, so the effect shows in one and not in
    // the other. Attributes that have no stat value read -1, even CountdownTimer after 99 was
    // written to it.
    const std::vector<std::pair<Attribute, float>> reads = {
        {Attribute::CurrentHP, 120}, {Attribute::MaxHP, 120},         {Attribute::Attack, 45},
        {Attribute::Defense, 0},     {Attribute::Resist_Blue, 0.35f}, {Attribute::Bonus_VS_Blue, 1},
        {Attribute::Resist_Red, 0},  {Attribute::CountdownTimer, -1}, {Attribute::Affinity, -1}};
    for (const auto& [attribute, value] : reads)
        EXPECT_FLOAT_EQ(stats.GetStatValue(attribute), value) << static_cast<int>(attribute);

    // The switches are independent: taking away the attack leaves the skill usable, and taunting
    // does not give the attack back.
    stats.SetActiveBinaryEffectValue(StatusEnums::TargetBinary::CanAttack, false);
    stats.SetActiveBinaryEffectValue(StatusEnums::TargetBinary::TauntingAttack, true);
    EXPECT_FALSE(stats.canAttack());
    EXPECT_TRUE(stats.canUseSkill());

    // A unit made outside a party slot has no slot multipliers: they count as 1.
    CharacterInstanceStats loose;
    // Offence comes before life in this call, so 7 is the offence and 9 the life.
    loose.Initialize(hero.characterObject()->character.combatStats, hero.CharacterData(), 7, 9, nullptr);
    EXPECT_EQ(loose.maxHP(), 9);
    EXPECT_EQ(loose.offenseVal(), 7);
}

TEST_F(BattleUnit, DamageHealingAndForcedLife)
{
    CharacterInstance& hero = Hero("RedHero", 100, 10);
    std::vector<int> taken;
    // The event is shared by all units and the handler refers to a local vector, so it has to be
    // removed before the test ends. The manager serves as the key for that.
    CharacterInstance::OnDamaged().Add(manager, [&taken](CharacterInstance*, int amount) { taken.push_back(amount); });

    // A hit of 0 does not injure, yet it is still reported: it is the first entry in the list
    // checked below.
    hero.OnCharacterDamaged(0, CharacterElement::ElementType::Blue);
    EXPECT_FALSE(hero.isInjured());
    hero.OnCharacterDamaged(99, CharacterElement::ElementType::Blue);
    EXPECT_TRUE(hero.isInjured());
    // Healing stops at the maximum.
    hero.OnCharacterHealed(500);
    // Life was 1 before the healing, so without the limit it would now be 501.
    EXPECT_EQ(hero.stats().currentHP(), 100);
    // Exactly 0 is dead; life may go below 0.
    hero.OnCharacterDamaged(100, CharacterElement::ElementType::Red);
    EXPECT_FALSE(hero.isAlive());
    EXPECT_TRUE(hero.deathHandled);
    hero.OnCharacterDamaged(5, CharacterElement::ElementType::Red);
    EXPECT_EQ(hero.stats().currentHP(), -5);
    EXPECT_LT(hero.stats().currentHPPercent(), 0);
    // Injured means alive and below the maximum: true at 1 of 100, false at 100 and false at -5.
    EXPECT_FALSE(hero.isInjured());
    CharacterInstance::OnDamaged().RemoveAll(manager);
    // Each hit is reported at its full amount, also the one on a dead unit, and healing is not
    // reported here.
    EXPECT_EQ(taken, (std::vector<int>{0, 99, 100, 5}));

    // Ordinary healing does not bring a dead unit back; life stays at -5. Setting the percentage
    // does.
    hero.OnCharacterHealed(50);
    EXPECT_EQ(hero.stats().currentHP(), -5);
    hero.ForceSetHPPercentage(0.555f);
    // 0.555 of 100 is 55.5 and the fraction is dropped. The death mark is cleared as well, so a
    // later death can be handled again.
    EXPECT_EQ(hero.stats().currentHP(), 55);
    EXPECT_FALSE(hero.deathHandled);

    // The number's colour class follows the defender's matchup.
    EXPECT_EQ(hero.DamageTypeAgainst(CharacterElement::ElementType::Blue), DamageType::Effective);
    EXPECT_EQ(hero.DamageTypeAgainst(CharacterElement::ElementType::Green), DamageType::Weak);
    EXPECT_EQ(hero.DamageTypeAgainst(CharacterElement::ElementType::Red), DamageType::Normal);
}

TEST_F(BattleUnit, SkillNeedsManaAtLeastItsCostOncePerTurn)
{
    CharacterInstance& hero = Hero("RedHero", 100, 10);
    CharacterInstance& plain = Hero("BlueHero", 100, 10);
    PartyMana& mana = *manager->playerParty().partyMana;
    int used = 0;
    ActiveSkill::OnUsed().Add(manager, [&used] { ++used; });
    // Both the player's turn and open match input are needed; with either missing, the mana checks
    // below would fail for another reason.
    SetTurn(State::PlayerTurn);
    manager->isMatchInputAllowed = true;

    // The skill costs 5, so 4 is one short and exactly 5 is enough.
    mana._currentMana = 4;
    EXPECT_FALSE(hero.isSkillUsable());
    mana._currentMana = 5;
    EXPECT_TRUE(hero.isSkillUsable());
    // BlueHero's definition has no active skill, so no amount of mana helps.
    EXPECT_FALSE(plain.isSkillUsable());
    hero.Try_UseSkill(false);
    EXPECT_TRUE(hero.hasUsedSkillThisTurn);
    EXPECT_FALSE(hero.isSkillUsable());
    // The second request in the same turn is refused without an event, which is why the counter
    // stays at 1.
    hero.Try_UseSkill(false);
    EXPECT_EQ(used, 1);
    manager->skillManager().OnSkillAnimationFinish(); // the skill has played
    // The start of a turn clears the once-per-turn mark, and the skill is open again.
    hero.OnTurnStarted();
    EXPECT_TRUE(hero.isSkillUsable());
    hero.stats()._canUseSkill = false;
    EXPECT_FALSE(hero.isSkillUsable());
    ActiveSkill::OnUsed().RemoveAll(manager);
}

TEST_F(BattleUnit, ASkillWaitsOutsideThePlayersInputWindowWhoeverAsks)
{
    CharacterInstance& hero = Hero("RedHero", 100, 10);
    manager->playerParty().partyMana->_currentMana = 5;
    // Asks for the skill and checks that the hero is not marked as having used it. Each call below
    // breaks one condition while the others hold, so a failure points to that condition.
    const auto refused = [&](const char* when) {
        hero.Try_UseSkill(false);
        EXPECT_FALSE(hero.hasUsedSkillThisTurn) << when;
    };
    SetTurn(State::PlayerTurn);
    manager->isMatchInputAllowed = false;
    refused("during a combo");
    manager->isMatchInputAllowed = true;
    SetTurn(State::EnemyTurn);
    refused("in the enemy's turn");
    SetTurn(State::PlayerTurn);
    // Reporting a start to the skill manager is enough to stand for another unit's skill; no
    // second hero is needed.
    manager->skillManager().OnSkillAnimationStart();
    refused("while another skill plays");
    manager->skillManager().OnSkillAnimationFinish();
    // With every condition restored the same call succeeds, which shows that the refusals came
    // from the window and not from the hero or the mana.
    hero.Try_UseSkill(false);
    EXPECT_TRUE(hero.hasUsedSkillThisTurn);
}

TEST_F(BattleUnit, CountdownAttacksByItsDelayAndPattern)
{
    // The hero has to outlive all cases. The 25 expected attacks deal 10 each, 250 in all, far
    // below this life.
    Hero("RedHero", 100000, 10);
    struct Case {
        const char* name;
        CharacterEnemyBehaviour behaviour;
        std::vector<int> attackTurns;
    };
    // A skipped entry costs no extra turn: with a delay of 2 and {EnemySkill, NormalAttack} the
    // attacks fall on 2, 4, 6 and 8, not on 4 and 8.
    const std::vector<Case> cases = {
        {"every third turn", Behaviour(3, {AttackType::NormalAttack}), {3, 6, 9}},
        {"a delay of 0 counts from 1", Behaviour(0, {AttackType::NormalAttack}), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"a negative delay counts from 1", Behaviour(-4, {AttackType::NormalAttack}), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"skills in the pattern are passed over",
         Behaviour(2, {AttackType::EnemySkill, AttackType::NormalAttack}),
         {2, 4, 6, 8}},
        // Patterns that can never attack restart the countdown instead of hanging the turn.
        {"no normal attack", Behaviour(2, {AttackType::EnemySkill, AttackType::None}), {}},
        {"empty pattern", Behaviour(2, {}), {}},
        {"not moving on", Behaviour(1, {AttackType::EnemySkill, AttackType::NormalAttack}, false), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyCharacterInstance& foe = Foe("RedFoe", 100, 10, c.behaviour);
        EXPECT_EQ(AttackTurns(foe, 9), c.attackTurns);
        // The countdown has to stay between 0 and its maximum in every case, also where the
        // pattern can never attack.
        EXPECT_GE(foe.turnsUntilAction_Current(), 0);
        EXPECT_LE(foe.turnsUntilAction_Current(), foe._turnsUntilAction_Max());
        // Takes the foe's life before the next case spawns its own on the same side.
        foe.stats().SetCurrentLife(0);
    }
}

TEST_F(BattleUnit, RefusedAttackAtZeroOnlyResetsTheNextTurn)
{
    Hero("RedHero", 100000, 10);
    EnemyCharacterInstance& foe = Foe("RedFoe", 100, 10, Behaviour(2, {AttackType::NormalAttack}));
    // The first turn only counts down, from 2 to 1.
    EXPECT_FALSE(EnemyTurn(foe));
    foe.stats()._canAttack = false;
    EXPECT_FALSE(EnemyTurn(foe));
    // A turn in which the unit cannot attack does not count down: the value is still 1.
    EXPECT_EQ(foe.turnsUntilAction_Current(), 1);
    // Because a blocked unit stops counting, the 0 has to be set by hand to reach the refusal.
    foe.SetTurnsUntilAction(0);
    EXPECT_FALSE(EnemyTurn(foe));
    EXPECT_EQ(manager->AttackManager().attackManagerState(),
              AttackManager::AttackManagerState::MissingAttacker); // cleared on refusal
    EXPECT_EQ(foe.turnsUntilAction_Current(), 0);
    foe.stats()._canAttack = true;
    EXPECT_FALSE(EnemyTurn(foe));
    // The turn that finds the countdown at 0 is spent on restarting it at 2. The next turn brings
    // it to 1, and the one after that attacks.
    EXPECT_EQ(foe.turnsUntilAction_Current(), 2);
    EXPECT_FALSE(EnemyTurn(foe));
    EXPECT_TRUE(EnemyTurn(foe));
}

TEST_F(BattleUnit, EnemyKilledDuringItsOwnAttackEndsItOnce)
{
    CharacterInstance& hero = Hero("RedHero", 100000, 10);
    EnemyCharacterInstance& foe = Foe("RedFoe", 100, 10, Behaviour(1, {AttackType::NormalAttack}));
    // A second foe keeps a living unit on the enemy side when the attacker dies.
    Foe("BlueFoe", 100, 10);
    SetTurn(State::EnemyTurn);
    foe.OnTurnExecute();
    ASSERT_EQ(stage->animatedAttackers.size(), 1u);
    manager->CharacterAttack_DealDamage(&foe);
    // Red against Red has no matchup factor, so the hit is the plain offence of 10.
    EXPECT_EQ(hero.stats().currentHP(), 100000 - 10);
    // A counter kills the attacker before its clip ends: the attack is over at once.
    manager->DamageHandler().ApplyDamage(500, &foe, CharacterElement::ElementType::Red);
    // The attacker is already released, although the test has not yet reported the end of the
    // attack.
    EXPECT_EQ(manager->AttackManager().attacker(), nullptr);
    // A late end of the clip changes nothing more.
    foe.SetTurnsUntilAction(0);
    manager->CharacterAttack_Finished(&foe);
    EXPECT_EQ(foe.turnsUntilAction_Current(), 0);
}

TEST_F(BattleUnit, AHerosAttackDimsTheFieldAsItStartsAndEveryShownHitDimsIt)
{
    CharacterInstance& hero = Hero("RedHero", 100000, 10);
    EnemyCharacterInstance& foe = Foe("RedFoe", 100000, 10, Behaviour(1, {AttackType::NormalAttack}));
    SetTurn(State::PlayerTurn);
    // One dim comes from the start alone; no hit has been reported yet.
    manager->CharacterAttack(&hero, true);
    EXPECT_EQ(stage->dims, 1);
    // The hero's attack is closed before the enemy's begins. The dim count is not reset, so the
    // checks below continue from 1.
    manager->CharacterAttack_Finished(&hero);
    SetTurn(State::EnemyTurn);
    foe.OnTurnExecute();
    EXPECT_EQ(stage->dims, 1) << "an enemy's attack does not dim as it starts";
    // Reporting that the blow connects raises the count by one, here for an enemy's attack, whose
    // start added nothing.
    manager->CharacterAttack_Connected(&foe);
    EXPECT_EQ(stage->dims, 2);
}

} // namespace
} // namespace units_test
