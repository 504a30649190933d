#include "game/heroes/loaded_party.h"

#include "game/data/definitions/character_object.h"
#include "game/data/definitions/party_object.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"

namespace {

/// What slot `i`'s gear and the party's skills add to the hero's own attack or life.
int Additional(const PartyObject& mirror, const SaveableCharacterData& hero, bool attack)
{
    const CharacterObject* definition = hero.CharacterObject();
    if (!definition)
        return 0;
    const int own = attack ? hero.GetAttackLeveledValue(false) : hero.GetHpLeveledValue(false);
    const int withGear = attack ? hero.GetAttackLeveledValue(true) : hero.GetHpLeveledValue(true);
    return withGear - own + mirror.SkillBonus(*definition, withGear, attack);
}

} // namespace

LoadedParty LoadedParty::FromSaved(const SaveablePartyData& saved, const AccountData& account)
{
    LoadedParty party;
    party.name = saved.partyDisplayName;
    const auto& inventory = account.inventorySaveData;
    const auto& heroIds = saved.saveableCharacters.idList;
    for (std::size_t i = 0; i < heroIds.size() && i < SlotCount; ++i)
        if (!SaveablePartySubclass::IsEmptySlotId(heroIds[i]))
            party.saveableCharacters[i] = inventory.ownedCharacters.FindSavableCharacterData(heroIds[i]);
    const auto& gearIds = saved.saveableGadgets.idList;
    for (std::size_t i = 0; i < gearIds.size() && i < SlotCount; ++i) {
        if (SaveablePartySubclass::IsEmptySlotId(gearIds[i]))
            continue;
        auto gear = inventory.ownedEquipables.FindSaveableEquipableData(gearIds[i]);
        if (gear && gear->EquipableObject() && EquipableObjectExtension::IsGadget(gear->EquipableObject()))
            party.saveableGadgets[i] = std::move(gear);
    }
    return party;
}

std::shared_ptr<PartyObject> LoadedParty::ToPartyObject() const
{
    auto mirror = std::make_shared<PartyObject>();
    const std::array<std::optional<PartySlotCharacter>*, SlotCount> slots{
        &mirror->slot1Saveable, &mirror->slot2Saveable, &mirror->slot3Saveable, &mirror->slot4Saveable,
        &mirror->slot5Saveable};
    for (int i = 0; i < SlotCount; ++i) {
        const auto& hero = saveableCharacters[static_cast<std::size_t>(i)];
        if (!hero || !hero->CharacterObject())
            continue;
        mirror->SetSlotCharacter(i + 1, hero->CharacterObject());
        mirror->SetSlotLevel(i + 1, hero->GetLevel());
        (*slots[static_cast<std::size_t>(i)])->awaken = hero->awaken;
    }
    return mirror;
}

std::array<int, LoadedParty::SlotCount> LoadedParty::GetAdditionalAttackArray() const
{
    std::array<int, SlotCount> values{};
    const auto mirror = ToPartyObject();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (saveableCharacters[i])
            values[i] = Additional(*mirror, *saveableCharacters[i], true);
    return values;
}

std::array<int, LoadedParty::SlotCount> LoadedParty::GetAdditionalHpArray() const
{
    std::array<int, SlotCount> values{};
    const auto mirror = ToPartyObject();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (saveableCharacters[i])
            values[i] = Additional(*mirror, *saveableCharacters[i], false);
    return values;
}

long long LoadedParty::PartyLevel(bool attack) const
{
    const auto additional = attack ? GetAdditionalAttackArray() : GetAdditionalHpArray();
    long long sum = 0;
    for (std::size_t i = 0; i < saveableCharacters.size(); ++i)
        if (const auto& hero = saveableCharacters[i])
            sum += (attack ? hero->GetAttackLeveledValue(false) : hero->GetHpLeveledValue(false)) + additional[i];
    return sum;
}

int LoadedParty::partyAttackLevel() const
{
    return static_cast<int>(PartyLevel(true));
}

int LoadedParty::partyHpLevel() const
{
    return static_cast<int>(PartyLevel(false));
}

int LoadedParty::partyPowerLevel() const
{
    return static_cast<int>((PartyLevel(true) + PartyLevel(false)) / 2);
}

int LoadedParty::partyMana() const
{
    int mana = 0;
    for (const auto& hero : saveableCharacters)
        if (hero && hero->CharacterObject())
            mana +=
                hero->CharacterObject()->character.combatStats.GetManaContribution(hero->CharacterObject()->Element());
    return mana;
}

std::vector<std::string> LoadedParty::GetMasterIdList() const
{
    std::vector<std::string> ids;
    for (const auto& hero : saveableCharacters)
        if (hero)
            for (auto& id : hero->GetMasterIdList())
                ids.push_back(std::move(id));
    return ids;
}

int LoadedParty::HeroCount() const
{
    int count = 0;
    for (const auto& hero : saveableCharacters)
        count += hero ? 1 : 0;
    return count;
}
