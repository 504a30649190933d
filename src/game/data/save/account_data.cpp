/*
 * Routes questions about the player's state to the child records and decides what follows a
 * change: a local save, an event or a backend write. Region and level definitions are reduced to
 * their ids before the campaign records are searched, and a null definition goes no further. The
 * kinds of feature record stand in one process-wide list that the constructor reads, so they have
 * to be registered before an account is made. ToJSON and InitFromJSON use the same keys, and each
 * child record converts its own text.
 */
#include "game/data/save/account_data.h"

#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/player_data_cloud.h"
#include "game/data/save/record_json.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <boost/json/object.hpp>
#include <fstream>
#include <spdlog/spdlog.h>
#include <stdexcept>

engine::Static<engine::Event<int>> AccountData::OnXpUpdated;

std::string_view KeyName(AccountDataKeys key)
{
    // The second argument is what comes back for a value outside the described list, so a new key
    // has to be added to BOOST_DESCRIBE_ENUM as well as to the enum.
    return boost::describe::enum_to_string(key, "");
}

namespace {

// Plain process state, not engine::Static: the kinds are set once for the process and every account reads them.
std::vector<std::pair<std::string, AccountData::RecordFactory>>& RecordKinds()
{
    // Built at the first call, so a registration that runs during static initialisation already
    // finds a constructed list.
    static std::vector<std::pair<std::string, AccountData::RecordFactory>> kinds;
    return kinds;
}

std::optional<std::filesystem::path> WriteDump(const std::filesystem::path& folder, const char* fileName,
                                               const std::string& text, const char* logLabel)
{
    const std::filesystem::path path = folder / fileName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test because closing flushes the buffered text: a failed open, write or
    // flush then all show in the stream's state.
    out.close();
    if (!out) {
        spdlog::error("[AccountData] cannot write {}", path.string());
        return std::nullopt;
    }
    spdlog::info("{}{}", logLabel, path.string());
    return path;
}

} // namespace

bool AccountData::IsRegionDataExist(const RegionData* regionData) const
{
    return regionData != nullptr && campaignData.IsRegionDataExist(regionData->Id);
}

std::shared_ptr<RegionSaveData> AccountData::GetRegionSaveData(const RegionData* regionData) const
{
    return regionData == nullptr ? nullptr : campaignData.GetRegionSaveData(regionData->Id);
}

std::shared_ptr<RegionSaveData> AccountData::GetRegionSaveData(const LevelData* levelData) const
{
    // A level is looked up by searching the region records for its id; its definition isn't asked
    // for a region.
    return levelData == nullptr ? nullptr : campaignData.GetRegionSaveDataOfLevel(levelData->Id);
}

std::shared_ptr<LevelSaveData> AccountData::GetLevelSaveData(const LevelData* levelData) const
{
    return levelData == nullptr ? nullptr : campaignData.GetLevelSaveData(levelData->Id);
}

int AccountData::GetHighestLevelClearedIndex(const RegionData* regionData) const
{
    const auto region = GetRegionSaveData(regionData);
    // Callers that must tell a missing record from a real 0 can ask IsRegionDataExist first.
    return region ? region->HighestLevelIndex() : 0;
}

int AccountData::GetRegionStarsAcquired(const RegionData* regionData) const
{
    const auto region = GetRegionSaveData(regionData);
    return region ? region->MaxStarsAcquired() : 0;
}

std::optional<std::filesystem::path> AccountData::PrintCampaignSaveData(const std::filesystem::path& folder) const
{
    return WriteDump(folder, "campaign_sav.json", campaignData.ToJSONString(), "Campaign Save Data Path: ");
}

std::optional<std::filesystem::path> AccountData::PrintBlitzRaidSaveData(const std::filesystem::path& folder) const
{
    return WriteDump(folder, "blitzraid_sav.json", blitzRaidSaveData.ToJSONString(), "Blitz Save Data Path: ");
}

std::optional<std::filesystem::path> AccountData::PrintStaminaCost(const std::filesystem::path& folder) const
{
    boost::json::object costs;
    for (const auto& region : campaignData.regionSaveDataList) {
        if (!region)
            continue;
        // Looked up once per region. If it is null, each level of the region ends in the warning
        // below.
        const RegionData* definition = RPGGameData::GetRegionData(region.get());
        for (const auto& level : region->levelSaveDataList) {
            if (!level)
                continue;
            // The first record of an id sets the cost. A level left out for want of a definition
            // isn't entered, so a later record with its id is still tried.
            if (costs.contains(level->levelID)) {
                spdlog::info("Duplicate found: {}", level->levelID);
                continue;
            }
            const auto id = level->LevelID();
            // An id without a value is treated like a missing definition; the test has to come
            // before the dereference.
            const LevelData* levelData = definition && id ? definition->GetLevelData(*id) : nullptr;
            if (!levelData) {
                spdlog::warn("[AccountData] level {} of region {} has no definition; its cost is left out",
                             level->levelID, region->regionID);
                continue;
            }
            costs[level->levelID] = levelData->StaminaCost();
        }
    }
    return WriteDump(folder, "stamina_cost.json", RecordJson::Write(costs), "Stamina Cost Save Data Path: ");
}

void AccountData::TrySet_LevelScore(std::uint16_t levelId, bool isStoryLevel, int turnsTaken)
{
    if (!isStoryLevel)
        return;
    const auto level = campaignData.GetLevelSaveData(levelId);
    if (!level) {
        spdlog::error("[AccountData] level {} has no campaign record; its score is not kept", levelId);
        return;
    }
    // -1 marks a level without a score. From -1, 12 turns are stored; 9 then replaces 12, while a
    // later 9 or 11 changes nothing, as an equal count is no improvement.
    if (level->lowestTurnCount == -1 || turnsTaken < level->lowestTurnCount) {
        level->lowestTurnCount = turnsTaken;
        RPGGameData::Instance().Save();
        // The count has to be set before this, because the text is built from the live record. The
        // whole campaign record is sent, not just the level.
        PlayerDataCloud::SendSaveCloud(campaignDataKey, campaignData.ToJSONString());
    } else {
        spdlog::error("Saved Score {} Is Lower than {}", level->lowestTurnCount, turnsTaken);
    }
    spdlog::info("SAVING .. {}", level->levelName);
}

void AccountData::TrySet_LevelScore(const LevelData* levelData, int turnsTaken)
{
    if (levelData != nullptr)
        TrySet_LevelScore(levelData->Id, levelData->LevelGameMode() == GameMode::Story, turnsTaken);
}

void AccountData::SetBlitzRaidScores(int attempt, std::shared_ptr<std::vector<double>> points, bool cloudSync,
                                     std::function<void(bool)> OnCompleted)
{
    // The record is updated before the event is raised, so a listener that reads blitzRaidSaveData
    // already sees the new attempts and points.
    blitzRaidSaveData.SetAttempts(attempt);
    blitzRaidSaveData.SetAttemptPoints(points);
    OnSetBlitzRaidScores.Raise(points);
    // Without cloudSync nothing is sent and OnCompleted isn't called.
    if (!cloudSync)
        return;
    PlayerDataCloud::SendSaveCloud(
        blitzRaidKey, blitzRaidSaveData.ToJSONString(),
        [OnCompleted] {
            if (OnCompleted)
                OnCompleted(true);
        },
        [OnCompleted] {
            if (OnCompleted)
                OnCompleted(false);
        });
}

void AccountData::AddXP(int xpValue)
{
    spdlog::info("[AccountData][AddXP] {}", xpValue);
    accountStats.AddXP(xpValue);
    // Read back after the addition, so the event and the statistic carry the saturated total and
    // not the amount added: 50 on top of 100 reports 150 to both.
    const int total = accountStats.currentXP;
    OnXpUpdated->Raise(total);
    PlayerDataCloud::SendStatistic(
        "xpTotalKey", total, [] { spdlog::info("Updated player experience to cloud."); },
        [] { spdlog::error("Failed to update player xpTotalKey."); });
}

int AccountData::GetSaveableCurrencyCurrentValue(std::string_view masterID) const
{
    const auto stack = GetSaveableCurrencyData(masterID);
    // A currency without a record counts as 0.
    return stack ? stack->currentValue : 0;
}

void AccountData::AddVirtualCurrency(std::string_view masterID, int val, bool isCloudSaving)
{
    // Shares TryAddResource with AddResource. The differences are the empty instance id and the
    // fourth argument, true here and false there.
    inventorySaveData.ownedMaterials.TryAddResource(masterID, {}, val, true, isCloudSaving);
}

void AccountData::AddResource(std::string_view masterID, std::string_view instanceID, int val, bool isCloudSaving)
{
    inventorySaveData.ownedMaterials.TryAddResource(masterID, instanceID, val, false, isCloudSaving);
}

bool AccountData::ConsumeResource(std::string_view masterID, int val, bool isCloudSaving)
{
    return inventorySaveData.ownedMaterials.TryConsumeResource(masterID, val, isCloudSaving);
}

void AccountData::AddCharacterToInventory(const std::shared_ptr<SaveableCharacterData>& characterData,
                                          bool isCloudSaving)
{
    inventorySaveData.AddNewSaveableCharacter(characterData, isCloudSaving);
}

void AccountData::AddCharacterToInventory(const CharacterObject& characterObject, int xp, int rank, int awaken,
                                          const std::string& instanceID)
{
    // Makes the record from the definition's master id and passes it to the overload above; this
    // route always asks for cloud saving.
    AddCharacterToInventory(
        std::make_shared<SaveableCharacterData>(characterObject.MasterId(), xp, rank, awaken, instanceID), true);
}

void AccountData::AddEquipableToInventory(const std::shared_ptr<SaveableEquipableData>& equipableData,
                                          bool isCloudSaving)
{
    inventorySaveData.AddNewSaveableEquipable(equipableData, isCloudSaving);
}

void AccountData::AddEquipableToInventory(const EquipableObject& equipableObject, int xp, const std::string& instanceID)
{
    AddEquipableToInventory(SaveableEquipableData::NewEquipable(equipableObject.MasterId(), xp, instanceID), true);
}

void AccountData::RegisterRecord(std::string key, RecordFactory make)
{
    auto& kinds = RecordKinds();
    // The key is moved only after the search has read it. Kinds are appended, and their order here
    // becomes the order of each account's feature records.
    if (std::ranges::none_of(kinds, [&](const auto& kind) { return kind.first == key; }))
        kinds.emplace_back(std::move(key), make);
}

AccountData::AccountData()
{
    // Each account owns its own instances. A kind registered after this point is missing from this
    // account, and FeatureRecord throws for it.
    for (const auto& [key, make] : RecordKinds())
        featureRecords.emplace_back(key, make());
}

AccountData::~AccountData() = default;

// The reference is mutable even from a const account, since constness doesn't pass through the
// unique_ptr. It stays owned by the account and must not outlive it.
JSONableData& AccountData::FeatureRecord(std::string_view key) const
{
    for (const auto& [name, record] : featureRecords)
        if (name == key)
            return *record;
    throw std::logic_error("no feature keeps an account record under \"" + std::string(key) + "\"");
}

boost::json::object AccountData::ToJSON() const
{
    // Children go in as strings, not nested objects, so that each text can be handed unchanged to
    // the child's InitFromJSON.
    boost::json::object node;
    node[campaignDataKey] = campaignData.ToJSONString();
    node[inventoryDataKey] = inventorySaveData.ToJSONString();
    node[currencyEffectSaveDataKey] = currencyEffectSaveData.ToJSONString();
    node[partyDataKey] = partySaveData.ToJSONString();
    node[accountStatsKey] = accountStats.ToJSONString();
    // A feature's key must differ from the fixed keys: one registered as "partyDataKey" would
    // replace the party text written above.
    for (const auto& [key, record] : featureRecords)
        node[key] = record->ToJSONString();
    node[blitzRaidKey] = blitzRaidSaveData.ToJSONString();
    return node;
}

void AccountData::InitFromJSON(std::string_view jsonString)
{
    // The children are filled in place and not replaced, so references obtained from FeatureRecord
    // stay valid across a load.
    const auto node = RecordJson::ParseObject(jsonString);
    campaignData.InitFromJSON(RecordJson::Text(node, campaignDataKey));
    inventorySaveData.InitFromJSON(RecordJson::Text(node, inventoryDataKey));
    currencyEffectSaveData.InitFromJSON(RecordJson::Text(node, currencyEffectSaveDataKey));
    partySaveData.InitFromJSON(RecordJson::Text(node, partyDataKey));
    accountStats.InitFromJSON(RecordJson::Text(node, accountStatsKey));
    for (const auto& [key, record] : featureRecords)
        record->InitFromJSON(RecordJson::Text(node, key));
    blitzRaidSaveData.InitFromJSON(RecordJson::Text(node, blitzRaidKey));
}
