/*
 * Keeps the slots of a party, where an item's position matters and an id added through
 * Add_SaveableInstance appears once. All searches go through indexOfID, which treats "" and blanks
 * as the same empty slot. Adding, removing and swapping change slot contents but not the number of
 * slots; only loading sets that.
 */
#include "game/data/save/saveable_party_subclass.h"

#include "game/data/save/record_json.h"

#include <algorithm>
#include <spdlog/spdlog.h>

bool SaveablePartySubclass::IsEmptySlotId(std::string_view id)
{
    return std::ranges::all_of(id, [](char c) { return c == ' '; });
}

// Writes without looking for the id in other slots, unlike Add_SaveableInstance.
void SaveablePartySubclass::SetDataByIndex(std::string newID, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= idList.size()) {
        spdlog::warn("[SaveablePartySubclass] slot {} is outside the {} slots", index, idList.size());
        return;
    }
    idList[static_cast<std::size_t>(index)] = std::move(newID);
}

int SaveablePartySubclass::indexOfID(std::string_view idToSearch) const
{
    bool wantEmpty = IsEmptySlotId(idToSearch);
    for (std::size_t i = 0; i < idList.size(); ++i)
        if (wantEmpty ? IsEmptySlotId(idList[i]) : idList[i] == idToSearch)
            return static_cast<int>(i);
    return -1;
}

int SaveablePartySubclass::nextEmptySlot() const
{
    return indexOfID("");
}

bool SaveablePartySubclass::hasEmptySlot() const
{
    return nextEmptySlot() != -1;
}

void SaveablePartySubclass::Add_SaveableInstance(const std::string& instanceID)
{
    spdlog::info("Add_SaveableInstance");
    // The second test matters because searching for an empty id finds an empty slot, which is not
    // a duplicate.
    if (indexOfID(instanceID) != -1 && !IsEmptySlotId(instanceID)) {
        spdlog::error("Instance ID already exists in list");
        return;
    }
    int slot = nextEmptySlot();
    if (slot == -1) {
        spdlog::error("No Slots available To add");
        return;
    }
    idList[static_cast<std::size_t>(slot)] = instanceID;
}

void SaveablePartySubclass::Remove_SaveableInstance(const std::string& instanceID)
{
    // An empty id is turned away first, since indexOfID would otherwise match an empty slot.
    int slot = IsEmptySlotId(instanceID) ? -1 : indexOfID(instanceID);
    if (slot == -1) {
        spdlog::error("Instance ID Does not exist in list");
        return;
    }
    // The text is cleared rather than the entry erased, so later items keep their slot numbers.
    idList[static_cast<std::size_t>(slot)].clear();
}

void SaveablePartySubclass::Swap_SaveableInstances(const std::string& toSwapID, const std::string& toSwapWithID)
{
    // An empty id stands for the first empty slot, so a swap can also move an item. With "a", "b",
    // "", swapping "a" and "" gives "", "b", "a".
    int first = indexOfID(toSwapID);
    int second = indexOfID(toSwapWithID);
    if (first == -1 || second == -1) {
        spdlog::error("One or more IDs do not exist to swap");
        return;
    }
    idList[static_cast<std::size_t>(second)] = toSwapID;
    idList[static_cast<std::size_t>(first)] = toSwapWithID;
}

boost::json::object SaveablePartySubclass::ToJSON() const
{
    boost::json::object node;
    for (std::size_t i = 0; i < idList.size(); ++i)
        node[RecordJson::Key(idInstanceKey, i)] = idList[i];
    return node;
}

void SaveablePartySubclass::InitFromJSON(std::string_view jsonString)
{
    auto node = RecordJson::ParseObject(jsonString);
    idList.clear();
    // The number of members in the object sets the number of slots, so empty slots must be written
    // too and any extra member would add one.
    for (std::size_t i = 0; i < node.size(); ++i)
        idList.push_back(RecordJson::Text(node, RecordJson::Key(idInstanceKey, i)));
}
