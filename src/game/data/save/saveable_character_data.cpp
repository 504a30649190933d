/*
 * Derives a hero's level, tier, stats, power and sale value from its total experience, awaken
 * count and definition, and links it to its gear. Experience becomes a level through the tables
 * for the definition's rarity, the level gives the tier, and both feed the stat formulas. Nothing
 * derived is cached, so a changed xpTotal shows up in the next call. Equipping goes through one
 * shared helper that keeps the slot, the gear's back-link and the event in step.
 */
#include "game/data/save/saveable_character_data.h"

#include "engine/scene/world.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/inventory_save_data.h"
#include "game/data/save/record_json.h"
#include "game/data/save/saveable_equipable_data.h"
#include "rules/progression.h"

#include <algorithm>
#include <boost/json/object.hpp>
#include <spdlog/spdlog.h>

// Both events are shared by all heroes and carry no arguments, so a listener is not told which
// hero changed.
engine::Static<engine::Event<>> SaveableCharacterData::OnWeaponEquipped;
engine::Static<engine::Event<>> SaveableCharacterData::OnAccessoryEquipped;

SaveableCharacterData::SaveableCharacterData(std::string masterId, int xp, int, int awaken, std::string instanceID)
{
    // The id is set before PeekXP runs, because PeekXP asks for this record's definition. Without
    // a definition PeekXP gives 0, so a negative xp still ends up as 0.
    masterID = std::move(masterId);
    xpTotal = std::max(xp, PeekXP(1));
    this->awaken = std::max(awaken, 0);
    this->instanceID = std::move(instanceID);
}

SaveableCharacterData::SaveableCharacterData(const SaveableCharacterData& sourceData)
    : SaveableInstancedData(), std::enable_shared_from_this<SaveableCharacterData>()
{
    // The bases are default-constructed, so the copy has its own shared ownership. It does keep
    // the source's instance id, so both records answer to the same id.
    masterID = sourceData.masterID;
    xpTotal = std::max(sourceData.xpTotal, PeekXP(1));
    awaken = std::max(sourceData.awaken, 0);
    instanceID = sourceData.instanceID;
}

std::shared_ptr<SaveableCharacterData> SaveableCharacterData::CreateDummy(std::string masterID)
{
    // The upper bound of Range is exclusive, hence MaxAwaken + 1 in the next line to make
    // MaxAwaken itself possible.
    const int xp = engine::Rng().Range(0, 10000000);
    const int awaken = engine::Rng().Range(0, MaxAwaken + 1);
    return std::make_shared<SaveableCharacterData>(std::move(masterID), xp, 0, awaken, "dummy");
}

const CharacterObject* SaveableCharacterData::CharacterObject() const
{
    // Gives nullptr both when there is no definition and when the definition is of another type.
    // The leading :: is needed because this method hides the class name.
    return dynamic_cast<const ::CharacterObject*>(RPGObjectData());
}

int SaveableCharacterData::Rarity() const
{
    // Reads the definition without a null check, so callers test RPGObjectData() first, as the
    // Peek methods below do. A definition without rarity data counts as rarity 0.
    const auto* rarity = RPGObjectData()->CardRarityData();
    return rarity == nullptr ? 0 : static_cast<int>(rarity->rarity);
}

int SaveableCharacterData::GetLevel() const
{
    return PeekLevel(xpTotal);
}

std::string SaveableCharacterData::DisplayLevel() const
{
    // The tier's top level shows as "Max" even when a higher tier follows, so a hero can show
    // "Max" more than once while it levels up.
    const int level = GetLevel();
    if (level < PeekMaxLevelInTier(tier()))
        return std::to_string(PeekDisplayLevelInTeir(level));
    return "Max";
}

int SaveableCharacterData::PeekTierInLevel(int level)
{
    return tavorin::rules::HeroTier(level);
}

int SaveableCharacterData::PeekMinLevelInTier(int tier)
{
    // Adds up the first `tier` entries and takes the next level. If the entries were 5, 10 and 15,
    // tier 2 would give 5 + 10 + 1 = 16. A tier of 0 or less gives 1, and the loop also stops at
    // the end of the array.
    const int t = std::min(tier, MaxTier + 1);
    int sum = 0;
    for (int i = 0; i < t && i < static_cast<int>(HeroLevelTable::maxLevelArray.size()); ++i)
        sum += HeroLevelTable::maxLevelArray[static_cast<std::size_t>(i)];
    return sum + 1;
}

int SaveableCharacterData::PeekDisplayLevelInTeir(int level)
{
    // Subtracts the top level of the tier below, so counting restarts in each tier: if that top
    // were 10, level 13 would show as 3. Levels above ActualMaxLevel are cut to it first.
    return std::min(level, ActualMaxLevel) - PeekMaxLevelInTier(PeekTierInLevel(level) - 1);
}

int SaveableCharacterData::PeekLevel(int sampleXPTotal) const
{
    return RPGObjectData() == nullptr ? 0 : PlayerLevelInterpreterMasterList::ConvertXpToLevel(Rarity(), sampleXPTotal);
}

int SaveableCharacterData::PeekXP(int sampleLevel) const
{
    return RPGObjectData() == nullptr ? 0 : PlayerLevelInterpreterMasterList::ConvertLevelToXp(Rarity(), sampleLevel);
}

int SaveableCharacterData::PeekExcessXP(int sampleXPTotal) const
{
    return RPGObjectData() == nullptr ? 0 : PlayerLevelInterpreterMasterList::GetExcessXP(Rarity(), sampleXPTotal);
}

int SaveableCharacterData::PeekXPNeededToLevel(int sampleXPTotal) const
{
    return RPGObjectData() == nullptr
               ? 0
               : PlayerLevelInterpreterMasterList::GetXPRemainingToLevel(Rarity(), sampleXPTotal);
}

int SaveableCharacterData::PeekXPDifferenceByLevel(int levelA, int levelB) const
{
    return RPGObjectData() == nullptr
               ? 0
               : PlayerLevelInterpreterMasterList::TotalXPDifferenceByLevel(Rarity(), levelA, levelB);
}

int SaveableCharacterData::GetAttackLeveledValue(bool addEquipables, float modMultiplier) const
{
    const auto* character = CharacterObject();
    if (character == nullptr)
        return 0;
    // modMultiplier scales the hero's own value only; gear is added unscaled afterwards. Without a
    // character definition the result is 0, even with gear equipped.
    int value = character->character.combatStats.offensePower.PeekValue(GetLevel(), tier(), awaken, modMultiplier);
    if (addEquipables) {
        if (equipedWeapon)
            value += equipedWeapon->GetAttackLeveledValue();
        if (equipedAccessory)
            value += equipedAccessory->GetAttackLeveledValue();
    }
    return value;
}

int SaveableCharacterData::GetHpLeveledValue(bool addEquipables, float modMultiplier) const
{
    const auto* character = CharacterObject();
    if (character == nullptr)
        return 0;
    int value = character->character.combatStats.lifeTotal.PeekValue(GetLevel(), tier(), awaken, modMultiplier);
    if (addEquipables) {
        if (equipedWeapon)
            value += equipedWeapon->GetHpLeveledValue();
        if (equipedAccessory)
            value += equipedAccessory->GetHpLeveledValue();
    }
    return value;
}

int SaveableCharacterData::PowerLevel() const
{
    const auto* character = CharacterObject();
    if (character == nullptr)
        return 0;
    // Gear power is a separate sum added at the end, so the hero's passive skills do not act on
    // it.
    const int gear =
        (equipedWeapon ? equipedWeapon->PowerLevel() : 0) + (equipedAccessory ? equipedAccessory->PowerLevel() : 0);
    const auto& data = character->character;
    const auto* element = data.elementProperties.Get();
    // A hero without an element is treated as Red, so the passive bonuses below can still be
    // worked out.
    const auto elementType = element == nullptr ? CharacterElement::ElementType::Red : element->element;
    const int attack = data.combatStats.offensePower.PeekValue(GetLevel(), tier(), awaken);
    const int life = data.combatStats.lifeTotal.PeekValue(GetLevel(), tier(), awaken);
    // The passives raise attack and life first, and the power formula then takes the raised
    // values.
    return gear + data.combatStats.PeekPowerLevel(GetLevel(), tier(), awaken,
                                                  data.skills.ApplyPassiveAdditionalAttack(elementType, attack, 1),
                                                  data.skills.ApplyPassiveAdditionalHp(elementType, life, 1));
}

int SaveableCharacterData::ScapForXPValue(int receiverTier) const
{
    return HeroLevelTable::ScapForXPValue(GetLevel(), receiverTier);
}

std::vector<EconomyValueData> SaveableCharacterData::GetSellData() const
{
    // Rows count from 0 and tiers from 1, so tier 3 reads row 2; the clamp sends tier 0 to row 0.
    // A missing definition or row falls through to the default economy.
    if (const auto* definition = RPGObjectData())
        if (const auto* row = definition->sellData.GetData(std::max(tier() - 1, 0)))
            return *row;
    return {EconomyValueData::DefaultEconomy()};
}

namespace {

template <class Gear>
void Equip(std::shared_ptr<Gear>& slot, std::shared_ptr<Gear> gear, const std::shared_ptr<SaveableCharacterData>& self,
           engine::Event<>& equipped)
{
    // Equipping what is already in the slot, or emptying an empty slot, changes nothing and raises
    // no event.
    if (slot == gear)
        return;
    // The old gear is released before the slot is overwritten, since the slot is the only link to
    // it here.
    if (slot) {
        slot->SetEquippedToCharacterData(nullptr);
        slot->SetDirty();
    }
    if (gear) {
        gear->SetEquippedToCharacterData(self);
        gear->SetDirty();
    }
    // The move comes after the last use of `gear`, and the event after the move, so listeners
    // already see the new slot.
    slot = std::move(gear);
    equipped.Raise();
}

template <class Gear> std::shared_ptr<Gear> FindOwned(std::string_view instanceID)
{
    if (instanceID.empty())
        return nullptr;
    return RPGGameData::Instance().AccountData().inventorySaveData.ownedEquipables.Find<Gear>(instanceID);
}

} // namespace

void SaveableCharacterData::EquipWeapon(std::string_view weaponInstanceID)
{
    EquipWeapon(FindOwned<SaveableWeaponData>(weaponInstanceID));
}

void SaveableCharacterData::EquipWeapon(std::shared_ptr<SaveableWeaponData> saveableWeaponData)
{
    // weak_from_this().lock() gives null instead of throwing when no shared_ptr owns this hero;
    // the gear then gets a null back-link.
    Equip(equipedWeapon, std::move(saveableWeaponData), weak_from_this().lock(), *OnWeaponEquipped);
}

void SaveableCharacterData::EquipAccessory(std::string_view accessoryInstanceID)
{
    EquipAccessory(FindOwned<SaveableAccessoryData>(accessoryInstanceID));
}

void SaveableCharacterData::EquipAccessory(std::shared_ptr<SaveableAccessoryData> saveableAccesorryData)
{
    Equip(equipedAccessory, std::move(saveableAccesorryData), weak_from_this().lock(), *OnAccessoryEquipped);
}

std::string SaveableCharacterData::worldAssetAtCurrentRank() const
{
    const int rank = tier();
    spdlog::info("[GetWorldAssetAtRank] {} {}", masterID, rank);
    const auto* character = CharacterObject();
    return character == nullptr ? std::string() : character->character.displayStats.GetAvailableWorldAsset_AtRank(rank);
}

std::vector<std::string> SaveableCharacterData::GetMasterIdList() const
{
    std::vector<std::string> ids{masterID};
    if (equipedWeapon)
        ids.push_back(equipedWeapon->masterID);
    if (equipedAccessory)
        ids.push_back(equipedAccessory->masterID);
    return ids;
}

boost::json::object SaveableCharacterData::ToJSON() const
{
    boost::json::object node;
    node[xpTotalKey] = xpTotal;
    // Written from the current level but not read back. The equipped gear is not part of this
    // record either.
    node[tierKey] = tier();
    node[awakenKey] = awaken;
    node[masterIDKey] = masterID;
    node[instanceIDKey] = instanceID;
    return node;
}

void SaveableCharacterData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    // Values are taken as stored, without the raising done in the constructors; missing numbers
    // become 0. Equipment links stay as they were.
    xpTotal = RecordJson::Int(node, xpTotalKey);
    awaken = RecordJson::Int(node, awakenKey);
    masterID = RecordJson::Text(node, masterIDKey);
    instanceID = RecordJson::Text(node, instanceIDKey);
}
