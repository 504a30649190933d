#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class AccountData;
class PartyObject;
class SaveableCharacterData;
class SaveableEquipableData;
class SaveablePartyData;

/// One saved party as owned records: five hero slots (slot 0 is the leader) and five gear slots,
/// empty where the saved id names nothing owned. Its numbers come from the records.
class LoadedParty {
public:
    static constexpr int SlotCount = 5;
    using Heroes = std::array<std::shared_ptr<SaveableCharacterData>, SlotCount>;
    using Gadgets = std::array<std::shared_ptr<SaveableEquipableData>, SlotCount>;

    std::string name;
    Heroes saveableCharacters;
    Gadgets saveableGadgets;

    /// The saved party's heroes and gadgets found in the account's inventory. A hero id that is
    /// not owned, and a gear id that is not owned, has no definition or is no gadget, leave the
    /// slot empty; ids past the fifth are ignored.
    static LoadedParty FromSaved(const SaveablePartyData& saved, const AccountData& account);

    /// The party as the battle's party definition: each slot's hero at its level and awaken count
    /// with the weapon and accessory it wears, and the gadgets. Its numbers below are the
    /// definition's, so the screens show what the battle fights with.
    std::shared_ptr<PartyObject> ToPartyObject() const;
    std::array<int, SlotCount> GetAdditionalAttackArray() const;
    std::array<int, SlotCount> GetAdditionalHpArray() const;
    int partyAttackLevel() const;
    int partyHpLevel() const;
    int partyPowerLevel() const;
    int partyMana() const;
    /// The heroes' master ids with their equipped weapon's and accessory's.
    std::vector<std::string> GetMasterIdList() const;
    int HeroCount() const;
};
