#pragma once

#include "game/data/save/jsonable_data.h"

#include <string>
#include <vector>

/// One party's slot list: an owned item's instance id per slot, or an empty slot. Both "" and a
/// text of blanks (what the starter grant pads with) count as empty; the stored text is kept.
class SaveablePartySubclass : public JSONableData {
public:
    static constexpr const char* idInstanceKey = "id.";

    /// One entry per slot in slot order; the slot count comes from the stored record.
    std::vector<std::string> idList;

    /// Whether `id` names no item ("" or blanks only).
    static bool IsEmptySlotId(std::string_view id);

    /// Slot `index` takes `newID` (empty text clears it); an index outside the list is ignored.
    void SetDataByIndex(std::string newID, int index);
    /// The first slot holding exactly `idToSearch`, or −1. An empty id finds the first empty slot.
    int indexOfID(std::string_view idToSearch) const;
    int nextEmptySlot() const;
    bool hasEmptySlot() const;

    virtual void Add_SaveableInstance(const std::string& instanceID);
    virtual void Remove_SaveableInstance(const std::string& instanceID);
    virtual void Swap_SaveableInstances(const std::string& toSwapID, const std::string& toSwapWithID);

    boost::json::object ToJSON() const override;
    /// Rebuilds the list; text that is not an object gives an empty list.
    void InitFromJSON(std::string_view jsonString) override;
};

/// The hero slots of a party.
class SaveablePartyCharacterData : public SaveablePartySubclass {};
/// The gear slots of a party.
class SaveablePartyGadgetData : public SaveablePartySubclass {};
