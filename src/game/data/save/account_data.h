#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/data/save/account_stats.h"
#include "game/data/save/blitz_raid_save_data.h"
#include "game/data/save/campaign_data.h"
#include "game/data/save/currency_effect_save_data.h"
#include "game/data/save/inventory_save_data.h"
#include "game/data/save/party_save_data.h"

#include <boost/describe/enum.hpp>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CharacterObject;
class LevelData;
class EquipableObject;
class RegionData;

/// The backend player-data keys of the account's records: a key is the value's name.
enum class AccountDataKeys {
    accountStatsKey,
    campaignDataKey,
    inventoryDataKey,
    baseBuildingKey,
    partyDataKey,
    trainingSlotKey,
    scriptedSequenceProgressKey,
    blitzRaidKey
};
BOOST_DESCRIBE_ENUM(AccountDataKeys, accountStatsKey, campaignDataKey, inventoryDataKey, baseBuildingKey, partyDataKey,
                    trainingSlotKey, scriptedSequenceProgressKey, blitzRaidKey)

/// The name of a key's value ("campaignDataKey" for campaignDataKey).
std::string_view KeyName(AccountDataKeys key);

/// The root of the player's saved state: one record per area of play. Its stored form holds each
/// child record's JSON text as a string under the child's key. The backend synchronisation fills
/// the records one by one afterwards; changes go back record by record.
class AccountData : public JSONableData {
public:
    static constexpr const char* accountStatsKey = "accountStatsKey";
    static constexpr const char* campaignDataKey = "campaignDataKey";
    /// Declared for old readers; no record uses it.
    static constexpr const char* cardCollectionDataKey = "cardCollectionDataKey";
    static constexpr const char* inventoryDataKey = "inventoryDataKey";
    static constexpr const char* currencyEffectSaveDataKey = "currencyEffectSaveDataKey";
    /// Declared for old readers; no record uses it.
    static constexpr const char* deckDataKey = "deckDataKey";
    static constexpr const char* baseBuildingKey = "baseBuildingKey";
    static constexpr const char* partyDataKey = "partyDataKey";
    static constexpr const char* trainingSlotKey = "trainingSlotKey";
    static constexpr const char* scriptedSequenceProgressKey = "scriptedSequenceProgressKey";
    static constexpr const char* blitzRaidKey = "blitzRaidKey";

    /// Shared by every account: the new experience total after AddXP.
    static engine::Static<engine::Event<int>> OnXpUpdated;
    /// The raid points after SetBlitzRaidScores.
    engine::Event<const std::shared_ptr<std::vector<double>>&> OnSetBlitzRaidScores;

    CampaignData campaignData;
    InventorySaveData inventorySaveData;
    CurrencyEffectSaveData currencyEffectSaveData;
    PartySaveData partySaveData;
    AccountStats accountStats;
    BlitzRaidSaveData blitzRaidSaveData;

    /// Makes a fresh record of a feature's kind.
    using RecordFactory = std::unique_ptr<JSONableData> (*)();
    /// Makes `key` a record that a feature keeps on the account. Features register theirs once for the process
    /// (from their modules) before any account is made; each account then holds one of each. A key already
    /// registered keeps its first factory.
    static void RegisterRecord(std::string key, RecordFactory make);

    AccountData();
    ~AccountData() override;
    AccountData(const AccountData&) = delete;
    AccountData& operator=(const AccountData&) = delete;

    int TotalRegionCount() const { return campaignData.RegionSaveDataCount(); }
    int HighestRegionIndex() const { return campaignData.HighestRegionIndex(); }
    std::shared_ptr<RegionSaveData> HighestRegionData() const { return campaignData.HighestRegionSaveData(); }
    int HighestLevelIndex() const { return campaignData.HighestLevelIndex(); }
    std::shared_ptr<LevelSaveData> HighestLevelData() const { return campaignData.HighestLevelSaveData(); }
    /// Whether the campaign has a record of the region; false for none.
    bool IsRegionDataExist(const RegionData* regionData) const;
    std::shared_ptr<RegionSaveData> GetRegionSaveData(std::uint16_t regionId) const
    {
        return campaignData.GetRegionSaveData(regionId);
    }
    std::shared_ptr<RegionSaveData> GetRegionSaveData(std::string_view regionName) const
    {
        return campaignData.GetRegionSaveData(regionName);
    }
    /// None for a missing definition.
    std::shared_ptr<RegionSaveData> GetRegionSaveData(const RegionData* regionData) const;
    /// The region record that holds the level; none for a missing definition.
    std::shared_ptr<RegionSaveData> GetRegionSaveData(const LevelData* levelData) const;
    std::shared_ptr<LevelSaveData> GetLevelSaveData(const LevelData* levelData) const;
    /// The region record's HighestLevelIndex; 0 without a region or record.
    int GetHighestLevelClearedIndex(const RegionData* regionData) const;
    /// The region record's MaxStarsAcquired; 0 without a region or record.
    int GetRegionStarsAcquired(const RegionData* regionData) const;

    /// Keeps the better (lower) turn count of a story level and writes the campaign record to the
    /// backend when it improved. A level without a record is logged and changes nothing.
    void TrySet_LevelScore(std::uint16_t levelId, bool isStoryLevel, int turnsTaken);
    /// The same for a level definition; none does nothing.
    void TrySet_LevelScore(const LevelData* levelData, int turnsTaken);
    /// Stores the raid's attempts and points (shared, not copied), raises OnSetBlitzRaidScores
    /// and with cloudSync writes the raid record; OnCompleted tells how the write went.
    void SetBlitzRaidScores(int attempt, std::shared_ptr<std::vector<double>> points, bool cloudSync,
                            std::function<void(bool)> OnCompleted = {});
    /// Adds to the experience total, raises OnXpUpdated and sends the "xpTotalKey" statistic.
    void AddXP(int xpValue);

    int GetSaveableCurrencyCurrentValue(std::string_view masterID) const;
    std::shared_ptr<SaveableCurrencyData> GetSaveableCurrencyData(std::string_view masterID) const
    {
        return inventorySaveData.ownedMaterials.GetSaveableCurrency(masterID);
    }
    void AddVirtualCurrency(std::string_view masterID, int val, bool isCloudSaving);
    void AddResource(std::string_view masterID, std::string_view instanceID, int val, bool isCloudSaving);
    bool ConsumeResource(std::string_view masterID, int val, bool isCloudSaving);

    void AddCharacterToInventory(const std::shared_ptr<SaveableCharacterData>& characterData, bool isCloudSaving);
    void AddCharacterToInventory(const CharacterObject& characterObject, int xp, int rank, int awaken,
                                 const std::string& instanceID);
    void AddEquipableToInventory(const std::shared_ptr<SaveableEquipableData>& equipableData, bool isCloudSaving);
    void AddEquipableToInventory(const EquipableObject& equipableObject, int xp, const std::string& instanceID);
    /// Does nothing: parties are made by the party screens.
    void AddNewSaveableParty() {}
    int GadgetUnlockCount() const { return 0; }

    // Developer dumps: each writes a file into `folder` (the process's current folder unless
    // given), logs its path and returns it; none, with an error logged, when it cannot be written.
    /// The campaign record's JSON text, "campaign_sav.json".
    std::optional<std::filesystem::path>
    PrintCampaignSaveData(const std::filesystem::path& folder = std::filesystem::current_path()) const;
    /// The raid record's JSON text, "blitzraid_sav.json".
    std::optional<std::filesystem::path>
    PrintBlitzRaidSaveData(const std::filesystem::path& folder = std::filesystem::current_path()) const;
    /// Level id to energy cost over every level record of the campaign, "stamina_cost.json". A
    /// level id met twice is logged and counted once; a record without a level definition is
    /// logged and left out.
    std::optional<std::filesystem::path>
    PrintStaminaCost(const std::filesystem::path& folder = std::filesystem::current_path()) const;

    /// The feature record under `key`; following one that no feature registered throws, which the engine
    /// reports as a fault.
    JSONableData& FeatureRecord(std::string_view key) const;

    /// The features' records (the base's first) stand between the account statistics and the raid's record,
    /// in registration order.
    boost::json::object ToJSON() const override;
    /// Each child reads the text under its key (empty text when missing).
    void InitFromJSON(std::string_view jsonString) override;

private:
    std::vector<std::pair<std::string, std::unique_ptr<JSONableData>>> featureRecords;
};
