/*
 * Answers questions about a kind of building from its definition: the picture, price, duration and
 * yield at a given level, and the first saved records made from the presets. A level is used as a
 * zero-based row, so row 0 holds the cost of going from level 0 to 1. The upgrade costs are
 * reached through EntryAt(), which turns a level outside the table into null for its callers to
 * pass on. Progress is not stored here but worked out on each call from a start time and
 * BaseClock.
 */
#include "game/base/building_object.h"

#include "game/base/base_clock.h"
#include "game/base/saveable_building.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

// Levels match exactly, with no fallback to a lower entry: with entries for 1 and 5, level 3 shows
// the unbuilt mesh. The loop does not stop at a match, so the last entry for a level wins.
engine::assets::PictureKey BuildingRendererData::GetMeshOfBuildingAtLevel(int level) const
{
    engine::assets::PictureKey mesh = _mesh_Unbuilt;
    for (const BuildingRendererLevelData& entry : _rendererLevelData) {
        if (entry.level != level)
            continue;
        switch (entry.rendererStage) {
        case BuildingRendererStage::Unbuilt:
            mesh = _mesh_Unbuilt;
            break;
        case BuildingRendererStage::Stage1:
            mesh = _mesh_Stage1;
            break;
        case BuildingRendererStage::Stage2:
            mesh = _mesh_Stage2;
            break;
        case BuildingRendererStage::FinalStage:
            mesh = _mesh_FinalStage;
            break;
        }
    }
    return mesh;
}

// Here the first entry for the level wins, and a level without one gives an empty key.
engine::assets::PictureKey BuildingDisplayData::GetSpriteAtLevel(int level) const
{
    const auto it = std::ranges::find(displaySprites, level, &LeveledSprite::associatedLevel);
    return it == displaySprites.end() ? engine::assets::PictureKey{} : it->sprite;
}

// Without renderer data the key is empty, which BuildingInstanceRenderer::SetMesh() ignores.
engine::assets::PictureKey BuildingDisplayData::GetMeshAtLevel(int level) const
{
    const BuildingRendererDataObject* renderer = rendererDataObject.Get();
    return renderer ? renderer->buildingRendererData().GetMeshOfBuildingAtLevel(level) : engine::assets::PictureKey{};
}

// The pointer leads into the table itself, so it must not be kept across a change of the table.
const BuildingUpgradeRequirement_Currency* BuildingRushUpgradeData::GetRushCostAtLevel(int level) const
{
    if (level < 0 || level >= static_cast<int>(_rushCosts.size()))
        return nullptr;
    return &_rushCosts[static_cast<std::size_t>(level)];
}

// The row count is also the highest level: three rows pay for 0 to 1, 1 to 2 and 2 to 3, and level
// 3 has no row.
int BuildingUpgradeData::maxUpgradeIndex() const
{
    const BuildingUpgradeRequirementData* table = upgradeRequirementData.Get();
    return table ? static_cast<int>(table->upgradeLevelCosts().size()) : 69;
}

const BuildingUpgradeRequirement_Currency* BuildingUpgradeData::rushUpgradeCostAtLevel(int level) const
{
    const BuildingRushUpgradeData* rush = rushUpgradeData.Get();
    return rush ? rush->GetRushCostAtLevel(level) : nullptr;
}

const BuildingUpgradeRequirementEntry* BuildingUpgradeData::EntryAt(int level) const
{
    const BuildingUpgradeRequirementData* table = upgradeRequirementData.Get();
    // The table is tested by itself because maxUpgradeIndex() gives a positive number even without
    // one, so the range check alone would let a null table through.
    if (table == nullptr || level < 0 || level >= maxUpgradeIndex())
        return nullptr;
    return &table->upgradeLevelCosts()[static_cast<std::size_t>(level)];
}

const std::vector<BuildingUpgradeRequirement_Currency>* BuildingUpgradeData::GetUpgradeCurrencyCost(int level) const
{
    const int max = maxUpgradeIndex();
    const BuildingUpgradeRequirementEntry* entry = EntryAt(std::clamp(level, 1, std::max(1, max)));
    return entry ? &entry->upgradeMaterials() : nullptr;
}

// Null at the maximum level, which canAfford_CurrencyCost() takes as not affordable.
const std::vector<BuildingUpgradeRequirement_Currency>*
BuildingData::buildingCurrencyUpgradeCosts(int upgradeLevel) const
{
    const BuildingUpgradeRequirementEntry* entry = upgradeData.EntryAt(upgradeLevel);
    return entry ? &entry->upgradeMaterials() : nullptr;
}

const std::vector<BuildingUpgradeRequirement_LeveledBuilding>*
BuildingData::buildingLeveledBuildingUpgradeCosts(int upgradeLevel) const
{
    const BuildingUpgradeRequirementEntry* entry = upgradeData.EntryAt(upgradeLevel);
    return entry ? &entry->leveledBuildings() : nullptr;
}

const BuildingUpgradeRequirement_Time* BuildingData::buildingTimeUpgradeCost(int upgradeLevel) const
{
    const BuildingUpgradeRequirementEntry* entry = upgradeData.EntryAt(upgradeLevel);
    return entry ? &entry->upgradeDuration() : nullptr;
}

float BuildingData::upgradePercent(const UniversalDateTime& lastKnownUpgrade, int upgradeLevel) const
{
    if (upgradeLevel >= upgradeData.maxUpgradeIndex())
        return 1.0f;
    const BuildingUpgradeRequirement_Time* time = buildingTimeUpgradeCost(upgradeLevel);
    const float elapsed = static_cast<float>(BaseClock::SecondsSince(lastKnownUpgrade));
    // A level-up without a duration (or a level below the table) is due at once.
    const int duration = time ? time->value() : 0;
    if (duration <= 0)
        return 1.0f;
    // Not capped: 30 of 120 seconds give 0.25 and 150 give 1.25, so callers test for at least 1
    // rather than for equality.
    return elapsed / static_cast<float>(duration);
}

UniversalTimeSpan BuildingData::upgradeTimeRemaining(const UniversalDateTime& lastKnownUpgrade, int upgradeLevel) const
{
    UniversalTimeSpan remaining;
    if (upgradeLevel >= upgradeData.maxUpgradeIndex())
        return remaining;
    const BuildingUpgradeRequirement_Time* time = buildingTimeUpgradeCost(upgradeLevel);
    // Elapsed time is cut to whole seconds: 10.7 seconds into a 60-second upgrade count as 10 and
    // leave 50.
    const double elapsed =
        std::trunc(static_cast<double>(static_cast<float>(BaseClock::SecondsSince(lastKnownUpgrade))));
    const double left = static_cast<double>(time ? time->value() : 0) - elapsed;
    // An overdue upgrade gives a negative span, such as -15 after 75 of 60 seconds. The clamp
    // comes before the cast because converting a double outside the range of int is undefined.
    remaining.seconds = static_cast<int>(std::clamp(left, -2147483648.0, 2147483647.0));
    return remaining;
}

float BuildingData::collectiblePercent(const UniversalDateTime& lastKnownHarvest, int level) const
{
    const int max = maxCollectibleAmount(level);
    // A building that can hold nothing reports 0 instead of dividing by zero.
    if (max <= 0)
        return 0.0f;
    return static_cast<float>(collectibleAmountSince(lastKnownHarvest, level)) / static_cast<float>(max);
}

std::vector<std::shared_ptr<SaveableBuilding>> BuildingMasterList::ConvertToSavableBuildings() const
{
    std::vector<std::shared_ptr<SaveableBuilding>> list;
    for (const auto& preset : presetObjects) {
        // Counted before the new record is added, so numbering starts at 0 for each master id:
        // presets farm, mine, farm become farm.0, mine.0 and farm.1.
        const int n = GetDupeMasterIDCountInSaveableBuildings(preset.MasterId(), list);
        auto building = std::make_shared<SaveableBuilding>();
        building->masterID = preset.MasterId();
        building->instanceID = preset.MasterId() + "." + std::to_string(n);
        list.push_back(std::move(building));
    }
    return list;
}

int BuildingMasterList::GetDupeMasterIDCountInSaveableBuildings(
    const std::string& masterID, const std::vector<std::shared_ptr<SaveableBuilding>>& list)
{
    return static_cast<int>(std::ranges::count_if(list, [&](const auto& b) { return b && b->masterID == masterID; }));
}
