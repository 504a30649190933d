#pragma once

#include "game/data/save/owned_character_save_data.h"
#include "game/data/save/owned_equipables_save_data.h"
#include "game/data/save/owned_material_save_data.h"
#include "game/data/save/owned_profile_element_data.h"

#include <memory>

/// What the player owns: heroes, gear, currency and material stacks, profile pictures and titles.
class InventorySaveData : public JSONableData {
public:
    static constexpr int MinCharacterCount = 1;
    static constexpr int AlertCharacterCount = 5;

    OwnedCharacterSaveData ownedCharacters;
    OwnedEquipablesSaveData ownedEquipables;
    OwnedMaterialSaveData ownedMaterials;
    OwnedProfileTitleData ownedProfileTitles;
    OwnedProfilePicData ownedProfilePics;

    int totalAccount_Characters() const { return ownedCharacters.totalAccountInstances(); }
    int totalAccount_Equipables() const { return ownedEquipables.totalAccountInstances(); }

    void AddNewSaveableCharacter(const std::string& masterID, int xp, int rank, int awaken);
    void AddNewSaveableCharacter(const std::string& masterID, int xp, int rank, int awaken,
                                 const std::string& instanceId, bool isCloudSaving);
    /// Local only: isCloudSaving logs an error and the record is still added.
    void AddNewSaveableCharacter(const std::shared_ptr<SaveableCharacterData>& characterData, bool isCloudSaving);
    /// An id that no owned hero has does nothing.
    void ScrapSaveableCharacter(std::string_view instanceID);
    void ScrapSaveableCharacter(const std::shared_ptr<SaveableCharacterData>& scd);

    void AddNewSaveableEquipable(const std::string& masterID, int xp);
    void AddNewSaveableEquipable(const std::string& masterID, int xp, const std::string& instanceId,
                                 bool isCloudSaving);
    void AddNewSaveableEquipable(const std::shared_ptr<SaveableEquipableData>& equipableData, bool isCloudSaving);
    /// An id that no owned item has does nothing.
    void ScrapSaveableEquipable(std::string_view instanceID);
    void ScrapSaveableEquipable(const std::shared_ptr<SaveableEquipableData>& sgd);

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;
};
