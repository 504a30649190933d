#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/data/save/instanced_inventory_save_data.h"
#include "game/data/save/saveable_equipable_data.h"

#include <functional>
#include <optional>

/// The owned gear of every kind, in the order it was added. The stored form holds the gadgets
/// only; weapons and accessories come back from the backend inventory.
class OwnedEquipablesSaveData : public InstancedInventorySaveData {
public:
    using List = std::vector<std::shared_ptr<SaveableEquipableData>>;
    using ListCallback = std::function<void(const List&)>;

    /// Raised with the gear that joined or left; every open gear list follows them.
    static engine::Static<engine::Event<const List&>> onEquipablesAdded;
    static engine::Static<engine::Event<const List&>> onEquipablesRemoved;

    List ownedEquipables;

    int totalAccountInstances() const override { return static_cast<int>(ownedEquipables.size()); }
    /// The gadgets: gear whose definition is neither a weapon nor an accessory.
    std::vector<std::shared_ptr<SaveableInstancedData>> ownedInstances() const override;
    /// "equipable_" and the gear count, counted on while an item already has that id.
    std::string newUniqueID() const override;

    /// Appends every record (no duplicate test) and reports them.
    void AddNewEquipable(const List& sgdList);
    /// Removes the owned records among those given and reports those removed; the wearer keeps
    /// its slot.
    void ScrapEquipable(const List& sgdList);

    std::shared_ptr<SaveableEquipableData> FindSaveableEquipableData(std::string_view instanceID) const;
    /// The first item with that instance id that is a T.
    template <class T> std::shared_ptr<T> Find(std::string_view instanceID) const
    {
        for (const auto& item : ownedEquipables)
            if (item->instanceID == instanceID)
                if (auto typed = std::dynamic_pointer_cast<T>(item))
                    return typed;
        return nullptr;
    }
    std::shared_ptr<SaveableEquipableData> Find(std::string_view instanceID) const
    {
        return Find<SaveableEquipableData>(instanceID);
    }
    /// The items that are a T with exactly this master id, the display name when it is not empty
    /// and the tier when given.
    template <class T>
    List FindTyped(std::string_view masterID, std::string_view displayName, std::optional<int> tier) const
    {
        List found;
        for (const auto& item : ownedEquipables)
            if (SaveableEquipableDataExtention::IsTypeOf<T>(item.get()) && item->masterID == masterID &&
                MatchesNameAndTier(*item, displayName, tier))
                found.push_back(item);
        return found;
    }
    /// Like FindTyped, but an empty master id matches every item and the kind is not tested.
    List Find(std::string_view masterID, std::optional<int> tier, std::string_view displayName) const;

    /// Rebuilds the list; each entry becomes the kind its definition asks for.
    void InitFromJSON(std::string_view jsonString) override;

private:
    static bool MatchesNameAndTier(const SaveableEquipableData& item, std::string_view displayName,
                                   std::optional<int> tier);
};

/// Typed views over gear lists.
namespace OwnedEquipablesSaveDataExtension {

template <class T>
std::vector<std::shared_ptr<T>> GetList(const OwnedEquipablesSaveData::List& equipables,
                                        const std::function<bool(const T&)>& condition = {})
{
    std::vector<std::shared_ptr<T>> list;
    for (const auto& item : equipables)
        if (auto typed = std::dynamic_pointer_cast<T>(item); typed && (!condition || condition(*typed)))
            list.push_back(std::move(typed));
    return list;
}

template <class T>
std::vector<std::shared_ptr<T>> GetList(const OwnedEquipablesSaveData& ownedEquipables,
                                        const std::function<bool(const T&)>& condition = {})
{
    return GetList<T>(ownedEquipables.ownedEquipables, condition);
}

template <class T>
OwnedEquipablesSaveData::List GetGenericList(const OwnedEquipablesSaveData::List& equipables,
                                             const std::function<bool(const T&)>& condition = {})
{
    const auto typed = GetList<T>(equipables, condition);
    return {typed.begin(), typed.end()};
}

} // namespace OwnedEquipablesSaveDataExtension
