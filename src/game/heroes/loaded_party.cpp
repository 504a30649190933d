/*
 * Resolves a saved party's ids into owned records and derives the party's figures from them.
 * FromSaved fills the slots, and ToPartyObject copies them into a party definition that the
 * attack, HP, power and mana methods then ask. Nothing is cached: each of those figures builds a
 * fresh definition, so it follows the records as they are at that moment. Slot positions are kept
 * throughout, with gaps left empty and never closed up.
 */
#include "game/heroes/loaded_party.h"

#include "game/data/definitions/character_object.h"
#include "game/data/definitions/party_object.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"

namespace {

/// The owned gear as a party slot's gear: its level, its definition's tier and its awaken count.
std::optional<PartySlotEquipable> SlotGear(const SaveableEquipableData* gear)
{
    // Covers both an empty slot and gear whose definition is not found. Either gives an empty
    // optional, so callers can pass any pointer without a test.
    if (!gear || !gear->EquipableObject())
        return std::nullopt;
    PartySlotEquipable slot;
    slot.masterID = engine::assets::DefinitionRef<EquipableObject>::To(gear->EquipableObject());
    slot.level = gear->GetLevel();
    slot.tier = gear->tier();
    slot.awaken = gear->awaken;
    return slot;
}

} // namespace

LoadedParty LoadedParty::FromSaved(const SaveablePartyData& saved, const AccountData& account)
{
    LoadedParty party;
    party.name = saved.partyDisplayName;
    const auto& inventory = account.inventorySaveData;
    const auto& heroIds = saved.saveableCharacters.idList;
    // Both bounds matter: a short stored list leaves the remaining slots null, and a long one must
    // not run past the array. With seven ids only indexes 0 to 4 are read.
    for (std::size_t i = 0; i < heroIds.size() && i < SlotCount; ++i)
        if (!SaveablePartySubclass::IsEmptySlotId(heroIds[i]))
            party.saveableCharacters[i] = inventory.ownedCharacters.FindSavableCharacterData(heroIds[i]);
    const auto& gearIds = saved.saveableGadgets.idList;
    for (std::size_t i = 0; i < gearIds.size() && i < SlotCount; ++i) {
        if (SaveablePartySubclass::IsEmptySlotId(gearIds[i]))
            continue;
        auto gear = inventory.ownedEquipables.FindSaveableEquipableData(gearIds[i]);
        // The definition is tested before IsGadget uses it. Heroes get no such test, so a hero
        // without a definition stays in its slot here and is only left out by ToPartyObject.
        if (gear && gear->EquipableObject() && EquipableObjectExtension::IsGadget(gear->EquipableObject()))
            party.saveableGadgets[i] = std::move(gear);
    }
    return party;
}

std::shared_ptr<PartyObject> LoadedParty::ToPartyObject() const
{
    auto party = std::make_shared<PartyObject>();
    // The definition has separate named members for its slots. These pointer tables let the loop
    // below address them by index, so their order must follow the slot numbers.
    const std::array<std::optional<PartySlotCharacter>*, SlotCount> slots{&party->slot1Saveable, &party->slot2Saveable,
                                                                          &party->slot3Saveable, &party->slot4Saveable,
                                                                          &party->slot5Saveable};
    const std::array<std::optional<PartySlotEquipable>*, SlotCount> gadgets{
        &party->gadget1Saveable, &party->gadget2Saveable, &party->gadget3Saveable, &party->gadget4Saveable,
        &party->gadget5Saveable};
    for (std::size_t i = 0; i < SlotCount; ++i) {
        const auto& hero = saveableCharacters[i];
        if (hero && hero->CharacterObject()) {
            // The optional is filled only for a hero with a definition; otherwise it keeps the
            // empty state of the new party.
            PartySlotCharacter& slot = slots[i]->emplace();
            slot.masterID = engine::assets::DefinitionRef<CharacterObject>::To(hero->CharacterObject());
            slot.level = hero->GetLevel();
            slot.awaken = hero->awaken;
            // The worn weapon and accessory come from the hero's own record, not from the party's
            // gear slots.
            slot.weapon = SlotGear(hero->EquipedWeaponSaveableData().get());
            slot.accessory = SlotGear(hero->EquipedAccessorySaveableData().get());
        }
        *gadgets[i] = SlotGear(saveableGadgets[i].get());
    }
    return party;
}

std::array<int, LoadedParty::SlotCount> LoadedParty::GetAdditionalAttackArray() const
{
    // The result is indexed by slot, so entry 2 belongs to the hero in saveableCharacters[2].
    return ToPartyObject()->GetAdditionalAttackArray(true);
}

std::array<int, LoadedParty::SlotCount> LoadedParty::GetAdditionalHpArray() const
{
    return ToPartyObject()->GetAdditionalHpArray(true);
}

int LoadedParty::partyAttackLevel() const
{
    return ToPartyObject()->partyAttackLevel();
}

int LoadedParty::partyHpLevel() const
{
    return ToPartyObject()->partyHpLevel();
}

// Builds the whole definition for one number; a caller that needs several figures can call
// ToPartyObject once and ask that.
int LoadedParty::partyPowerLevel() const
{
    return ToPartyObject()->partyPowerLevel();
}

int LoadedParty::partyMana() const
{
    return ToPartyObject()->partyMana();
}

std::vector<std::string> LoadedParty::GetMasterIdList() const
{
    // Gadgets are not included, and duplicates stay in: two heroes with the same weapon list its
    // id twice.
    std::vector<std::string> ids;
    for (const auto& hero : saveableCharacters)
        if (hero)
            for (auto& id : hero->GetMasterIdList())
                ids.push_back(std::move(id));
    return ids;
}

int LoadedParty::HeroCount() const
{
    // Counts filled slots, including a hero without a definition, which ToPartyObject leaves out.
    int count = 0;
    for (const auto& hero : saveableCharacters)
        count += hero ? 1 : 0;
    return count;
}
