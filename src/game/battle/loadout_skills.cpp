// The members of the heroes' and gear's skill records that read the skills themselves: the leader and passive
// skills' bonuses to loadout attack and life. They sit with the skill types, so that the definitions' own folder
// needs only their names.

#include "game/battle/skill_object.h"
#include "game/battle/status_enums.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/leveled_data.h"

// A result of 0 can mean that there is no active skill or that the skill requires no points;
// callers that must tell them apart need to test activeSkill.
int CharacterSkills::ActiveSkillRequiredSkillCost() const
{
    return activeSkill ? activeSkill->activeSkillData.requiredPoints() : 0;
}

const PassiveSkillObject* CharacterSkills::GetLeaderSkill(int awaken) const
{
    // Two things can be absent: the entry for this awaken value, tested before it is dereferenced,
    // and the skill it refers to. Callers see nullptr for either.
    const auto* entry = GetLeveledData(leveledLeaderSkills, awaken);
    return entry ? entry->Get() : nullptr;
}

// The modifier multiplies the skill's bonus, not currentValue: a bonus of 40 gives 40 with
// modifier 1, -40 with -1 and 0 with 0.
int CharacterSkills::ApplyPassiveAdditionalAttack(CharacterElement::ElementType elementType, int currentValue,
                                                  int modifier) const
{
    return modifier * PassiveSkillObject::ApplyAdditionalLoadoutStats(passiveSkill.Get(), currentValue, elementType,
                                                                      StatusEnums::TargetCharacterAttribute::Attack);
}

// Differs from the attack version only in the attribute asked for, so a change to one usually
// belongs in both. The attribute is maximum life, not current life.
int CharacterSkills::ApplyPassiveAdditionalHp(CharacterElement::ElementType elementType, int currentValue,
                                              int modifier) const
{
    return modifier * PassiveSkillObject::ApplyAdditionalLoadoutStats(passiveSkill.Get(), currentValue, elementType,
                                                                      StatusEnums::TargetCharacterAttribute::MaxHP);
}

// The skill depends on awaken, so it is looked up on each call and may be null when passed on.
// There is no modifier here; a caller that wants to take the bonus away must negate it itself.
// Both awaken and currentValue are int, so swapping them still compiles.
int CharacterSkills::ApplyLeaderAdditionalAttack(CharacterElement::ElementType element, int awaken,
                                                 int currentValue) const
{
    return PassiveSkillObject::ApplyAdditionalLoadoutStats(GetLeaderSkill(awaken), currentValue, element,
                                                           StatusEnums::TargetCharacterAttribute::Attack);
}

int CharacterSkills::ApplyLeaderAdditionalHp(CharacterElement::ElementType element, int awaken, int currentValue) const
{
    return PassiveSkillObject::ApplyAdditionalLoadoutStats(GetLeaderSkill(awaken), currentValue, element,
                                                           StatusEnums::TargetCharacterAttribute::MaxHP);
}

// Gear holds its passive skills by level, where a hero has a single one; nullptr means no entry or
// no skill for that level.
const PassiveSkillObject* EquipableSkills::GetPassiveSkill(int level) const
{
    const auto* entry = GetLeveledData(leveledPassiveSkills, level);
    return entry ? entry->Get() : nullptr;
}

// The order is value, level, modifier, unlike the leader methods, which take awaken before the
// value. All three are int, so the compiler does not catch a mix-up.
int EquipableSkills::ApplyPassiveAdditionalAttack(CharacterElement::ElementType elementType, int currentValue,
                                                  int level, int modifier) const
{
    return modifier * PassiveSkillObject::ApplyAdditionalLoadoutStats(GetPassiveSkill(level), currentValue, elementType,
                                                                      StatusEnums::TargetCharacterAttribute::Attack);
}

int EquipableSkills::ApplyPassiveAdditionalHp(CharacterElement::ElementType elementType, int currentValue, int level,
                                              int modifier) const
{
    // The level only selects the skill; it is not passed on, so any growth with level comes from
    // the entries of leveledPassiveSkills.
    return modifier * PassiveSkillObject::ApplyAdditionalLoadoutStats(GetPassiveSkill(level), currentValue, elementType,
                                                                      StatusEnums::TargetCharacterAttribute::MaxHP);
}
