/*
 * Keeps the owned gear list and answers lookups over it. Changes to the list are made first and
 * reported through the static events afterwards, so handlers see the finished list. Loading
 * replaces the contents and raises no event. The other methods read items without a null test, so
 * the list must hold no null pointers.
 */
#include "game/data/save/owned_equipables_save_data.h"

#include "game/data/definitions/equipable_object.h"

#include <algorithm>

engine::Static<engine::Event<const OwnedEquipablesSaveData::List&>> OwnedEquipablesSaveData::onEquipablesAdded;
engine::Static<engine::Event<const OwnedEquipablesSaveData::List&>> OwnedEquipablesSaveData::onEquipablesRemoved;

std::vector<std::shared_ptr<SaveableInstancedData>> OwnedEquipablesSaveData::ownedInstances() const
{
    std::vector<std::shared_ptr<SaveableInstancedData>> gadgets;
    for (const auto& item : ownedEquipables) {
        // Gear whose definition cannot be found is left out, since its kind is unknown.
        const auto* definition = item->EquipableObject();
        if (definition != nullptr && !dynamic_cast<const WeaponObject*>(definition) &&
            !dynamic_cast<const AccessoryObject*>(definition))
            gadgets.push_back(item);
    }
    return gadgets;
}

std::string OwnedEquipablesSaveData::newUniqueID() const
{
    // The count alone can collide after a removal: with equipable_1 and equipable_2 left, the
    // count 2 gives a taken id, so the result is equipable_3.
    return UnusedId("equipable_", ownedEquipables.size(),
                    [this](const std::string& id) { return FindSaveableEquipableData(id) != nullptr; });
}

void OwnedEquipablesSaveData::AddNewEquipable(const List& sgdList)
{
    for (const auto& item : sgdList)
        if (item)
            ownedEquipables.push_back(item);
    onEquipablesAdded->Raise(sgdList);
}

void OwnedEquipablesSaveData::ScrapEquipable(const List& sgdList)
{
    List removed;
    // Records are compared by pointer, not by instance id, so an equal copy of an owned record
    // removes nothing. Given A, B, A with A owned once and B not owned, removed holds a single A.
    for (const auto& item : sgdList)
        if (const auto it = std::ranges::find(ownedEquipables, item); item && it != ownedEquipables.end()) {
            ownedEquipables.erase(it);
            removed.push_back(item);
        }
    if (!removed.empty())
        onEquipablesRemoved->Raise(removed);
}

std::shared_ptr<SaveableEquipableData>
OwnedEquipablesSaveData::FindSaveableEquipableData(std::string_view instanceID) const
{
    // Ids are not tested for duplicates when gear is added; the item added earliest wins.
    return Find<SaveableEquipableData>(instanceID);
}

bool OwnedEquipablesSaveData::MatchesNameAndTier(const SaveableEquipableData& item, std::string_view displayName,
                                                 std::optional<int> tier)
{
    if (!displayName.empty()) {
        const auto* definition = item.RPGObjectData();
        // An item without a definition fails any name criterion, yet can still match on tier
        // alone.
        if (definition == nullptr || definition->displayName() != displayName)
            return false;
    }
    return !tier || *tier == item.tier();
}

OwnedEquipablesSaveData::List OwnedEquipablesSaveData::Find(std::string_view masterID, std::optional<int> tier,
                                                            std::string_view displayName) const
{
    List found;
    for (const auto& item : ownedEquipables)
        if ((masterID.empty() || item->masterID == masterID) && MatchesNameAndTier(*item, displayName, tier))
            found.push_back(item);
    return found;
}

void OwnedEquipablesSaveData::InitFromJSON(std::string_view jsonString)
{
    ownedEquipables.clear();
    for (const auto& entry : StoredEntries(jsonString))
        ownedEquipables.push_back(SaveableEquipableData::NewEquipableFromJSON(entry));
}
