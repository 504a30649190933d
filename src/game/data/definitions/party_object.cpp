/*
 * Turns the slot records of a party into the numbers that screens and battles read. The array
 * getters line up the separate slot members by index, and the calculations work on those arrays. A
 * hero's curve value comes first, then the leader, passive and gadget bonuses are taken on it and
 * summed. A record can exist without naming a definition, or name one that does not resolve, so
 * the code checks the record, its id and its definition separately. Nothing is cached: each call
 * computes from the records as they stand.
 */
#include "game/data/definitions/party_object.h"

#include "game/data/definitions/character_element.h"
#include "game/data/definitions/owned_level_tables.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_character_data.h"

#include <algorithm>

namespace {

/// Whether a master id is empty or only white space.
bool IsBlank(const std::string& id)
{
    // An empty string has no character to find either, so it gives npos and counts as blank, just
    // as "  " does.
    return id.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

int PartySlotCharacter::PeekTierInLevel(int level)
{
    // The caps are inclusive, so level 30 is still tier 2 while level 31 fails the caps 10 and 30
    // and stops at 60, tier 3. The loop ends before the last tier, which therefore takes
    // everything above 150 without a cap check. Zero and negative levels give tier 1.
    for (int tier = 1; tier < HeroLevelTable::MaxTier; ++tier)
        if (level <= HeroLevelTable::PeekMaxLevelInTier(tier))
            return tier;
    return HeroLevelTable::MaxTier;
}

int PartySlotEquipable::GetAttackLeveledValue() const
{
    const EquipableObject* gear = Equipable();
    // The current value passed is 0, whereas GadgetBonus passes a hero's value, so the result does
    // not depend on who wears the gear.
    return gear ? gear->equipable.ApplyPassiveAdditionalAttack(0, level, tier, awaken, 1) : 0;
}

int PartySlotEquipable::GetHpLeveledValue() const
{
    const EquipableObject* gear = Equipable();
    return gear ? gear->equipable.ApplyPassiveAdditionalHp(0, level, tier, awaken, 1) : 0;
}

int PartySlotCharacter::GetAttackLeveledValue(float modMultiplier, bool addEquipables) const
{
    const CharacterObject* hero = Character();
    if (!hero)
        return 0;
    // The multiplier goes into the curve only. Gear is added afterwards at its full value, so a
    // slot multiplier never scales a weapon or accessory.
    const int value = hero->character.combatStats.offensePower.PeekValue(level, Tier(), awaken, modMultiplier);
    return addEquipables ? value + EquipmentAttack() : value;
}

int PartySlotCharacter::GetHpLeveledValue(float modMultiplier, bool addEquipables) const
{
    const CharacterObject* hero = Character();
    if (!hero)
        return 0;
    const int value = hero->character.combatStats.lifeTotal.PeekValue(level, Tier(), awaken, modMultiplier);
    return addEquipables ? value + EquipmentHp() : value;
}

int PartySlotCharacter::EquipmentAttack() const
{
    return (weapon ? weapon->GetAttackLeveledValue() : 0) + (accessory ? accessory->GetAttackLeveledValue() : 0);
}

int PartySlotCharacter::EquipmentHp() const
{
    return (weapon ? weapon->GetHpLeveledValue() : 0) + (accessory ? accessory->GetHpLeveledValue() : 0);
}

std::vector<std::string> PartySlotCharacter::GetMasterIdList() const
{
    // Without a hero id the gear is left out as well, even when the record still carries a weapon
    // or accessory.
    if (masterID.MasterId().empty())
        return {};
    std::vector<std::string> ids{masterID.MasterId()};
    // The loop runs over addresses to avoid copying the optionals, hence the double dereference:
    // *gear is the optional and (*gear)-> reaches the record.
    for (const auto* gear : {&weapon, &accessory})
        if (*gear && !(*gear)->masterID.MasterId().empty())
            ids.push_back((*gear)->masterID.MasterId());
    return ids;
}

std::array<const PartySlotCharacter*, PartyObject::SlotCount> PartyObject::saveableCharacters() const
{
    // The lambda takes the optional by reference, so the pointer leads to the party's own record
    // and not to a copy. It stays valid only while the party lives and the slot keeps its record;
    // later changes to the level or gear show through it.
    const auto at = [](const std::optional<PartySlotCharacter>& slot) { return slot ? &*slot : nullptr; };
    return {at(slot1Saveable), at(slot2Saveable), at(slot3Saveable), at(slot4Saveable), at(slot5Saveable)};
}

std::array<const PartySlotGadget*, PartyObject::SlotCount> PartyObject::saveableGadgets() const
{
    const auto at = [](const std::optional<PartySlotGadget>& slot) { return slot ? &*slot : nullptr; };
    return {at(gadget1Saveable), at(gadget2Saveable), at(gadget3Saveable), at(gadget4Saveable), at(gadget5Saveable)};
}

std::array<const CharacterObject*, PartyObject::SlotCount> PartyObject::characterObjects() const
{
    std::array<const CharacterObject*, SlotCount> heroes{};
    std::ranges::transform(saveableCharacters(), heroes.begin(),
                           [](const PartySlotCharacter* slot) { return slot ? slot->Character() : nullptr; });
    return heroes;
}

std::array<const EquipableObject*, PartyObject::SlotCount> PartyObject::gadgetObjects() const
{
    std::array<const EquipableObject*, SlotCount> gadgets{};
    std::ranges::transform(saveableGadgets(), gadgets.begin(),
                           [](const PartySlotGadget* slot) { return slot ? slot->Equipable() : nullptr; });
    return gadgets;
}

std::array<PartyObjectCharacterCombatStatsModMultiplier, PartyObject::SlotCount>
PartyObject::combatStatsModMultipliers() const
{
    return {_slot1CombatStatsModMultiplier, _slot2CombatStatsModMultiplier, _slot3CombatStatsModMultiplier,
            _slot4CombatStatsModMultiplier, _slot5CombatStatsModMultiplier};
}

std::array<CharacterEnemyBehaviour, PartyObject::SlotCount> PartyObject::characterEnemyBehaviours() const
{
    return {_slot1CharacterEnemyBehaviour, _slot2CharacterEnemyBehaviour, _slot3CharacterEnemyBehaviour,
            _slot4CharacterEnemyBehaviour, _slot5CharacterEnemyBehaviour};
}

const CharacterObject* PartyObject::SlotCharacter(int slot) const
{
    // Slots count from 1 and entries from 0. The check must come before the cast, because slot 0
    // would turn into a huge unsigned index.
    if (slot < 1 || slot > SlotCount)
        return nullptr;
    return characterObjects()[static_cast<std::size_t>(slot - 1)];
}

int PartyObject::SlotLevel(int slot) const
{
    if (slot < 1 || slot > SlotCount)
        return 1;
    const PartySlotCharacter* record = saveableCharacters()[static_cast<std::size_t>(slot - 1)];
    // The id is tested, not the definition: a hero whose definition does not resolve still reports
    // its stored level, while a record left without a hero reports 1 whatever level it holds.
    if (!record || IsBlank(record->masterID.MasterId()))
        return 1;
    return record->level;
}

// Returns the address of the optional, not of the record, so that SetSlotCharacter can create a
// record in an empty slot. nullptr means only that the slot number is out of range; callers must
// still test the optional itself.
std::optional<PartySlotCharacter>* PartyObject::HeroSlot(int slot)
{
    std::optional<PartySlotCharacter>* slots[] = {&slot1Saveable, &slot2Saveable, &slot3Saveable, &slot4Saveable,
                                                  &slot5Saveable};
    return slot < 1 || slot > SlotCount ? nullptr : slots[slot - 1];
}

std::optional<PartySlotGadget>* PartyObject::GadgetSlot(int slot)
{
    std::optional<PartySlotGadget>* slots[] = {&gadget1Saveable, &gadget2Saveable, &gadget3Saveable, &gadget4Saveable,
                                               &gadget5Saveable};
    return slot < 1 || slot > SlotCount ? nullptr : slots[slot - 1];
}

void PartyObject::SetSlotCharacter(int slot, const CharacterObject* value)
{
    auto* record = HeroSlot(slot);
    if (!record)
        return;
    // An existing record is kept and only its id changes, so a new hero takes over the level,
    // awaken count and gear already in the slot. A record made here starts at level 1, awaken 0
    // and no gear.
    if (!*record)
        record->emplace();
    (*record)->masterID = engine::assets::DefinitionRef<CharacterObject>::To(value);
}

void PartyObject::SetSlotLevel(int slot, int level)
{
    auto* record = HeroSlot(slot);
    // The hero has to be set before its level: on an empty slot or a record without a hero the
    // level is dropped without notice.
    if (record && *record && !IsBlank((*record)->masterID.MasterId()))
        (*record)->level = level;
}

const EquipableObject* PartyObject::SlotGadget(int slot) const
{
    if (slot < 1 || slot > SlotCount)
        return nullptr;
    return gadgetObjects()[static_cast<std::size_t>(slot - 1)];
}

void PartyObject::SetSlotGadget(int slot, const EquipableObject* value)
{
    auto* record = GadgetSlot(slot);
    if (!record)
        return;
    // As with heroes, a replacement gadget inherits the level, tier and awaken count of the record
    // it goes into.
    if (!*record)
        record->emplace();
    (*record)->masterID = engine::assets::DefinitionRef<EquipableObject>::To(value);
}

int PartyObject::GadgetLevel(int slot) const
{
    if (slot < 1 || slot > SlotCount)
        return 1;
    const PartySlotGadget* record = saveableGadgets()[static_cast<std::size_t>(slot - 1)];
    return !record || IsBlank(record->masterID.MasterId()) ? 1 : record->level;
}

void PartyObject::SetGadgetLevel(int slot, int level)
{
    auto* record = GadgetSlot(slot);
    // The level is stored as given, without applying the cap from GadgetMaxLevel. On a record that
    // names no gadget it is kept, but GadgetLevel reports 1 until one is named.
    if (record && *record)
        (*record)->level = level;
}

int PartyObject::GadgetMaxLevel(int slot) const
{
    if (slot < 1 || slot > SlotCount)
        return 1;
    const PartySlotGadget* record = saveableGadgets()[static_cast<std::size_t>(slot - 1)];
    // Unlike GadgetLevel, this needs the definition to resolve; an id alone still gives 1.
    if (!record || !record->Equipable())
        return 1;
    return GearLevelTable::PeekMaxLevelInTier(record->tier, 0);
}

int PartyObject::ActiveHeroCount() const
{
    // Records are counted, not heroes, so calling SetSlotCharacter with nullptr on an empty slot
    // raises the count by one.
    return static_cast<int>(std::ranges::count_if(saveableCharacters(), [](const auto* s) { return s != nullptr; }));
}

int PartyObject::ActiveGadgetCount() const
{
    return static_cast<int>(std::ranges::count_if(saveableGadgets(), [](const auto* s) { return s != nullptr; }));
}

int PartyObject::GadgetBonus(int current, bool attack) const
{
    int sum = 0;
    // Each gadget works on the same `current`, not on the running sum, so bonuses do not compound
    // and the slot order has no effect.
    for (const PartySlotGadget* record : saveableGadgets()) {
        const EquipableObject* gadget = record ? record->Equipable() : nullptr;
        if (!gadget)
            continue;
        const auto& equipable = gadget->equipable;
        sum += attack ? equipable.ApplyPassiveAdditionalAttack(current, record->level, record->tier, record->awaken, 1)
                      : equipable.ApplyPassiveAdditionalHp(current, record->level, record->tier, record->awaken, 1);
    }
    return sum;
}

namespace {

CharacterElement::ElementType TypeOf(const CharacterElement* element)
{
    // A missing element counts as Red, so the skill lookups get a type even for a hero without
    // one.
    return element ? element->element : CharacterElement::ElementType::Red;
}

// Shared by the slot-1 leader and the support ally. `awaken` belongs to the leader who grants the
// bonus; `element` and `current` belong to the hero who receives it.
int LeaderBonus(const CharacterObject* leader, int awaken, const CharacterElement* element, int current, bool attack)
{
    if (!leader)
        return 0;
    const auto& skills = leader->character.skills;
    return attack ? skills.ApplyLeaderAdditionalAttack(TypeOf(element), awaken, current)
                  : skills.ApplyLeaderAdditionalHp(TypeOf(element), awaken, current);
}

// Depends on the hub's current ally and on nothing in the party. SkillBonus and the party totals
// do not include it, so a caller that wants the support bonus has to add it.
int SupportBonus(const CharacterElement* element, int current, bool attack)
{
    const auto& ally = RPGGameData::Instance().activeSupportAlly;
    const auto* record = ally ? ally->saveableCharacterData().get() : nullptr;
    return record ? LeaderBonus(ally->characterObject(), record->awaken, element, current, attack) : 0;
}

} // namespace

int PartyObject::ApplyLeaderSkillElementalPassiveAttackValue(const CharacterElement* characterElement,
                                                             int currentValue) const
{
    const PartySlotCharacter* leader = saveableCharacters()[0];
    // Only the leader's awaken count is passed on; its level and gear do not affect the bonus.
    return leader ? LeaderBonus(leader->Character(), leader->awaken, characterElement, currentValue, true) : 0;
}

int PartyObject::ApplyLeaderSkillElementalPassiveHpValue(const CharacterElement* characterElement,
                                                         int currentValue) const
{
    const PartySlotCharacter* leader = saveableCharacters()[0];
    return leader ? LeaderBonus(leader->Character(), leader->awaken, characterElement, currentValue, false) : 0;
}

int PartyObject::ApplySupportLeaderSkillElementalPassiveAttackValue(const CharacterElement* characterElement,
                                                                    int currentValue) const
{
    return SupportBonus(characterElement, currentValue, true);
}

int PartyObject::ApplySupportLeaderSkillElementalPassiveHpValue(const CharacterElement* characterElement,
                                                                int currentValue) const
{
    return SupportBonus(characterElement, currentValue, false);
}

int PartyObject::SkillBonus(const CharacterObject& hero, int current, bool attack) const
{
    const CharacterElement* element = hero.Element();
    const auto& skills = hero.character.skills;
    // Both bonuses are taken on the same `current` and then added. If each were worth 10% of 200,
    // the result would be 20 + 20 = 40, not the 42 that applying one after the other would give.
    return attack ? ApplyLeaderSkillElementalPassiveAttackValue(element, current) +
                        skills.ApplyPassiveAdditionalAttack(TypeOf(element), current, 1)
                  : ApplyLeaderSkillElementalPassiveHpValue(element, current) +
                        skills.ApplyPassiveAdditionalHp(TypeOf(element), current, 1);
}

std::array<int, PartyObject::SlotCount> PartyObject::AdditionalArray(bool attack) const
{
    std::array<int, SlotCount> values{};
    const auto records = saveableCharacters();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const CharacterObject* hero = records[i] ? records[i]->Character() : nullptr;
        // Skipped slots keep the 0 from the initialiser, so entries stay in line with the slots.
        // Past this check records[i] is known to be present.
        if (!hero)
            continue;
        const PartySlotCharacter& record = *records[i];
        // The bonuses work on the hero's own value at its level, without gear or the slot's multiplier.
        if (attack) {
            const int base = record.GetAttackLeveledValue(1);
            // With a base of 100 and gear worth 20, attack gives the bonuses on 100 plus 20. For
            // life the skills also work on 100, but the gadgets work on 120 and the 20 is not
            // added.
            values[i] = SkillBonus(*hero, base, true) + record.EquipmentAttack() + GadgetBonus(base, true);
        } else {
            // The gear's life is no part of the entry; it only raises what the gadgets work on.
            const int base = record.GetHpLeveledValue(1);
            values[i] = SkillBonus(*hero, base, false) + GadgetBonus(base + record.EquipmentHp(), false);
        }
    }
    return values;
}

std::array<int, PartyObject::SlotCount> PartyObject::GetAdditionalAttackArray(bool) const
{
    return AdditionalArray(true);
}

std::array<int, PartyObject::SlotCount> PartyObject::GetAdditionalHpArray(bool) const
{
    return AdditionalArray(false);
}

int PartyObject::PartyLevel(bool attack) const
{
    int sum = 0;
    const auto records = saveableCharacters();
    // Entry i of both arrays belongs to the same slot, so their order must stay the same.
    const auto multipliers = combatStatsModMultipliers();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CharacterObject* hero = records[i] ? records[i]->Character() : nullptr;
        if (!hero)
            continue;
        const PartySlotCharacter& record = *records[i];
        // The curve value with the slot's multiplier; for attack, the bonuses are taken on it with
        // the gear's attack, which itself is not added.
        const int curve = attack ? record.GetAttackLeveledValue(multipliers[i].offensePowerModMultipler)
                                 : record.GetHpLeveledValue(multipliers[i].lifeTotalModMultiplier);
        // With a curve of 100 and gear attack of 20, the skills and gadgets work on 120 but the
        // sum gains 100 plus their bonuses. AdditionalArray differs: it ignores the multiplier and
        // takes attack bonuses without gear.
        const int current = attack ? curve + record.EquipmentAttack() : curve;
        sum += curve + SkillBonus(*hero, current, attack) + GadgetBonus(current, attack);
    }
    return sum;
}

int PartyObject::partyAttackLevel() const
{
    return PartyLevel(true);
}

int PartyObject::partyHpLevel() const
{
    return PartyLevel(false);
}

int PartyObject::partyPowerLevel() const
{
    // The halves are added before dividing: 101 and 51 give 76, where halving each first would
    // give 75.
    return (partyAttackLevel() + partyHpLevel()) / 2;
}

int PartyObject::partyMana() const
{
    int sum = 0;
    // Mana comes from the hero definition and its element alone; level, awaken count and gear are
    // not passed.
    for (const CharacterObject* hero : characterObjects())
        if (hero)
            sum += hero->character.combatStats.GetManaContribution(hero->Element());
    return sum;
}

std::vector<std::string> PartyObject::GetMasterIdList() const
{
    std::vector<std::string> ids;
    // Only hero slots are walked, so the list holds heroes with their weapons and accessories, and
    // no gadget ids.
    for (const PartySlotCharacter* record : saveableCharacters())
        if (record)
            std::ranges::copy(record->GetMasterIdList(), std::back_inserter(ids));
    return ids;
}

int PartyObjectMasterList::GetPartyObjectIndex(const PartyObject* partyObjectData) const
{
    // Without this check a null argument would match the first reference that does not resolve,
    // and its index would be returned.
    if (!partyObjectData)
        return -1;
    // Compares addresses, so a different party with equal contents is not found. For a party
    // listed twice, the first position is returned.
    const auto it =
        std::ranges::find_if(m_PartyObjectDataList, [&](const auto& ref) { return ref.Get() == partyObjectData; });
    return it == m_PartyObjectDataList.end() ? -1 : static_cast<int>(it - m_PartyObjectDataList.begin());
}
