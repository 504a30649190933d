#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/data/save/instanced_inventory_save_data.h"
#include "game/data/save/saveable_character_data.h"

#include <functional>
#include <optional>

/// The owned hero cards, in the order they were added.
class OwnedCharacterSaveData : public InstancedInventorySaveData {
public:
    using List = std::vector<std::shared_ptr<SaveableCharacterData>>;
    using ListCallback = std::function<void(const List&)>;

    /// Raised with the heroes that joined or left; every open hero list follows them.
    static engine::Static<engine::Event<const List&>> onCharactersAdded;
    static engine::Static<engine::Event<const List&>> onCharactersRemoved;
    static engine::Static<engine::Event<>> OnCharacterAdded;

    List ownedCharacters;

    int totalAccountInstances() const override { return static_cast<int>(ownedCharacters.size()); }
    std::vector<std::shared_ptr<SaveableInstancedData>> ownedInstances() const override;
    /// "character_" and the hero count, counted on while a hero already has that id.
    std::string newUniqueID() const override;

    /// Adds the records whose instance id no owned hero has (tested before any is added);
    /// raises the callbacks once when any was added.
    void AddNewCharacter(const List& scdList);
    /// Removes the owned hero of each record's instance id and frees the record's gear; a record
    /// that matches no owned hero is skipped and not reported.
    void ScrapCharacter(const List& scdList);
    /// With isCloudSaving, removes the hero only once the backend agreed. No callbacks, and the
    /// gear keeps its wearer.
    void ScrapCharacter(const std::shared_ptr<SaveableCharacterData>& scd, bool isCloudSaving);

    std::shared_ptr<SaveableCharacterData> FindSavableCharacterData(std::string_view instanceID) const;
    /// The first hero that meets every given criterion (empty texts and absent numbers are no
    /// criterion); `level` is the card curve's level of its experience.
    std::shared_ptr<SaveableCharacterData> Find(std::string_view masterID = {}, std::optional<int> level = {},
                                                std::optional<int> tier = {}, std::string_view displayName = {}) const;
    List FindAll(std::string_view masterID = {}, std::optional<int> level = {}, std::optional<int> tier = {},
                 std::string_view displayName = {}) const;

    /// Rebuilds the list from the stored entries.
    void InitFromJSON(std::string_view jsonString) override;

    OwnedCharacterSaveData() = default;
    /// A copy is a new container: backend answers meant for the source do not reach it.
    OwnedCharacterSaveData(const OwnedCharacterSaveData& other)
        : InstancedInventorySaveData(other), ownedCharacters(other.ownedCharacters)
    {
    }
    OwnedCharacterSaveData& operator=(const OwnedCharacterSaveData& other)
    {
        InstancedInventorySaveData::operator=(other);
        ownedCharacters = other.ownedCharacters;
        return *this;
    }

private:
    void RemoveFirst(std::string_view instanceID);

    /// Lives as long as this container; answers that arrive later check it first.
    std::shared_ptr<int> alive = std::make_shared<int>();
};
