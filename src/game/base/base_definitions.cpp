/*
 * Registers each of the base's definition types with the loader under a text name. Every name here
 * is spelled exactly like its C++ type.
 */
#include "game/base/base_definitions.h"

#include "engine/assets/definition_loader.h"
#include "game/base/base_settings.h"
#include "game/base/building_object.h"
#include "game/base/training_slot_object.h"
#include "game/data/definitions/card_rarity_data.h"

void RegisterBaseDefinitions(engine::assets::DefinitionLoader& loader)
{
    // The name is a plain string that the compiler does not tie to the type, so renaming a class
    // leaves its registered name unchanged.
    loader.Register<BuildingObject>("BuildingObject");
    loader.Register<BuildingMasterList>("BuildingMasterList");
    loader.Register<BuildingRendererDataObject>("BuildingRendererDataObject");
    loader.Register<BuildingRushUpgradeData>("BuildingRushUpgradeData");
    loader.Register<BuildingCurrencyCap>("BuildingCurrencyCap");
    // Both requirement tables are registered, each under its own name.
    loader.Register<BuildingUpgradeRequirementData>("BuildingUpgradeRequirementData");
    loader.Register<BuildingUpgradeRequirementData_New>("BuildingUpgradeRequirementData_New");
    loader.Register<ResourceRestoreObject>("ResourceRestoreObject");
    loader.Register<ResourceRestoreMasterData>("ResourceRestoreMasterData");
    loader.Register<TrainingSlotObject>("TrainingSlotObject");
    loader.Register<MaxInventoryData>("MaxInventoryData");
    loader.Register<BaseSettings>("BaseSettings");
}
