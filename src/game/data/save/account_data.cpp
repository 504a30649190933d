#include "game/data/save/account_data.h"

#include "game/data/definitions/character_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/player_data_cloud.h"
#include "game/data/save/record_json.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/json/object.hpp>
#include <spdlog/spdlog.h>

engine::Static<engine::Event<int>> AccountData::OnXpUpdated;

std::string_view KeyName(AccountDataKeys key)
{
    return boost::describe::enum_to_string(key, "");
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
    if (level->lowestTurnCount == -1 || turnsTaken < level->lowestTurnCount) {
        level->lowestTurnCount = turnsTaken;
        RPGGameData::Instance().Save();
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
    blitzRaidSaveData.SetAttempts(attempt);
    blitzRaidSaveData.SetAttemptPoints(points);
    OnSetBlitzRaidScores.Raise(points);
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
    const int total = accountStats.currentXP;
    OnXpUpdated->Raise(total);
    PlayerDataCloud::SendStatistic(
        "xpTotalKey", total, [] { spdlog::info("Updated player experience to cloud."); },
        [] { spdlog::error("Failed to update player xpTotalKey."); });
}

int AccountData::GetSaveableCurrencyCurrentValue(std::string_view masterID) const
{
    const auto stack = GetSaveableCurrencyData(masterID);
    return stack ? stack->currentValue : 0;
}

void AccountData::AddVirtualCurrency(std::string_view masterID, int val, bool isCloudSaving)
{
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

boost::json::object AccountData::ToJSON() const
{
    boost::json::object node;
    node[campaignDataKey] = campaignData.ToJSONString();
    node[inventoryDataKey] = inventorySaveData.ToJSONString();
    node[currencyEffectSaveDataKey] = currencyEffectSaveData.ToJSONString();
    node[partyDataKey] = partySaveData.ToJSONString();
    node[accountStatsKey] = accountStats.ToJSONString();
    node[baseBuildingKey] = baseBuildingSaveData.ToJSONString();
    node[trainingSlotKey] = trainingSlotSaveData.ToJSONString();
    node[scriptedSequenceProgressKey] = scriptedSequenceProgress.ToJSONString();
    node[blitzRaidKey] = blitzRaidSaveData.ToJSONString();
    return node;
}

void AccountData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    campaignData.InitFromJSON(RecordJson::Text(node, campaignDataKey));
    inventorySaveData.InitFromJSON(RecordJson::Text(node, inventoryDataKey));
    currencyEffectSaveData.InitFromJSON(RecordJson::Text(node, currencyEffectSaveDataKey));
    partySaveData.InitFromJSON(RecordJson::Text(node, partyDataKey));
    accountStats.InitFromJSON(RecordJson::Text(node, accountStatsKey));
    baseBuildingSaveData.InitFromJSON(RecordJson::Text(node, baseBuildingKey));
    trainingSlotSaveData.InitFromJSON(RecordJson::Text(node, trainingSlotKey));
    scriptedSequenceProgress.InitFromJSON(RecordJson::Text(node, scriptedSequenceProgressKey));
    blitzRaidSaveData.InitFromJSON(RecordJson::Text(node, blitzRaidKey));
}
