/*
 * Plugs the base into the game as a Module with two callbacks, one that registers definitions and
 * one that registers account records. The second also gives the RPGGameData hub three functions
 * for upgrade levels, storage totals and settings. These functions hold no state of their own:
 * they read the account or the definitions they are asked about on each call.
 */
#include "game/base/module.h"

#include "engine/assets/definition_loader.h"
#include "game/base/base_building_save_data.h"
#include "game/base/base_definitions.h"
#include "game/base/base_settings.h"
#include "game/base/training_slot_save_data.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"

#include <memory>
#include <string_view>

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    RegisterBaseDefinitions(loader);
}

int UpgradeLevel(const AccountData& account, std::string_view instanceID)
{
    return BaseBuildingSaveData::Of(account).GetUpgradeLevel(instanceID);
}

long long Storage(const AccountData& account, std::string_view instanceID)
{
    // Each building with a matching id adds its share, so two matches storing 500 and 700 give
    // 1200, and no match gives 0. The sum is a long long because several int amounts together can
    // exceed an int.
    long long total = 0;
    for (const auto& building : BaseBuildingSaveData::Of(account).ownedBuildings)
        if (building->instanceID == instanceID)
            total += building->currentStorageAmount();
    return total;
}

// None of the settings keeps the hub's current values.
void UseSettings(RPGGameData& hub)
{
    const auto* settings = GameDefinitions::First<BaseSettings>();
    if (settings == nullptr)
        return;
    // All fields are replaced together, so an empty list in the settings also empties the hub's
    // list.
    hub._goldStorageInstances = settings->goldStorageInstances;
    hub._rerozodeStorageInstances = settings->rerozodeStorageInstances;
    hub.maxCharacterInventoryBuildingInstance = settings->maxCharacterInventoryBuildingInstance;
    hub.maxGadgetInventoryBuildingInstance = settings->maxGadgetInventoryBuildingInstance;
    hub.maxCharacterInventoryData = settings->maxCharacterInventoryData.Get();
    hub.maxGadgetInventoryData = settings->maxGadgetInventoryData.Get();
    hub.DEBUG_TIME_SPRITE = settings->timeSprite;
}

// The buildings' record first, then the training slots': the order the account has always written them in.
void RegisterAccountRecords()
{
    // The lambda names the base pointer type explicitly; otherwise its return type would be
    // deduced as a pointer to the derived record.
    AccountData::RegisterRecord(AccountData::baseBuildingKey,
                                [] { return std::unique_ptr<JSONableData>(std::make_unique<BaseBuildingSaveData>()); });
    AccountData::RegisterRecord(AccountData::trainingSlotKey,
                                [] { return std::unique_ptr<JSONableData>(std::make_unique<TrainingSlotSaveData>()); });
    RPGGameData::SetBaseQueries({.upgradeLevel = UpgradeLevel, .storage = Storage, .useSettings = UseSettings});
}

} // namespace

Module BaseModule()
{
    return {
        .name = "base", .registerDefinitions = RegisterDefinitions, .registerAccountRecords = RegisterAccountRecords};
}

} // namespace game
