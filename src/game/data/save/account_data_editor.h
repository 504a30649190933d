#pragma once

#include "game/data/save/account_data.h"

#include <memory>
#include <string_view>

/// Holds the player's account data for the whole run and its local whole-account text. The
/// starting account gives every record its shape (the campaign's regions and levels, the parties).
class AccountDataEditor {
public:
    std::shared_ptr<AccountData> accountData = std::make_shared<AccountData>();

    /// Run once at start: writes the local save when the device has none. The stored text is read
    /// and never applied to the account.
    void TryToLoadSaveData();
    /// Writes the account's JSON text to the local preference.
    void GenerateSaveData();
    /// Writes the account's JSON text to the development save file; false, with an error logged, when it
    /// cannot be written.
    bool GenerateMyJSONData();
    /// Fills the account from a JSON text.
    void LoadCustomJSONData(std::string_view jsonData);

    void AddCharacterToInventory(const std::shared_ptr<SaveableCharacterData>& characterData, bool isCloudSaving)
    {
        accountData->AddCharacterToInventory(characterData, isCloudSaving);
    }
    void AddCharacterToInventory(const CharacterObject& characterObject, int xp, int rank, int awaken,
                                 const std::string& instanceID)
    {
        accountData->AddCharacterToInventory(characterObject, xp, rank, awaken, instanceID);
    }
    void AddEquipableToInventory(const std::shared_ptr<SaveableEquipableData>& equipableData, bool isCloudSaving)
    {
        accountData->AddEquipableToInventory(equipableData, isCloudSaving);
    }
    void AddEquipableToInventory(const EquipableObject& equipableObject, int xp, const std::string& instanceID)
    {
        accountData->AddEquipableToInventory(equipableObject, xp, instanceID);
    }
    void AddXP(int xp) { accountData->AddXP(xp); }
    void AddNewSaveableParty() {}
    /// Developer action: has the server grant the bundle as a campaign reward, then adds its materials, heroes,
    /// gear and currencies to this account without cloud saving. The experience is logged, not added.
    void AddCampaignReward(const std::string& bundleId);
};
