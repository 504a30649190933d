#pragma once

#include "game/base/building_upgrade_requirement.h"
#include "game/base/resource_restore.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/data/save/universal_date_time.h"
#include "game/data/save/universal_time_span.h"

#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

class SaveableBuilding;

/// The feature a building's access menu offers.
enum class SpecialBuildingFunction : std::int32_t {
    Null = 0,
    Train = 1,
    ShowAlliance = 2,
    Ads = 3,
    DailyDungeon = 4,
    PVP = 5,
    Defense = 6,
    Collect = 7
};
BOOST_DESCRIBE_ENUM(SpecialBuildingFunction, Null, Train, ShowAlliance, Ads, DailyDungeon, PVP, Defense, Collect)

/// The look of a building from which level on.
enum class BuildingRendererStage { Unbuilt = 0, Stage1 = 1, Stage2 = 2, FinalStage = 3 };
BOOST_DESCRIBE_ENUM(BuildingRendererStage, Unbuilt, Stage1, Stage2, FinalStage)

struct LeveledSprite {
    engine::assets::PictureKey sprite;
    int associatedLevel = 0;

    BOOST_DESCRIBE_CLASS(LeveledSprite, (), (sprite, associatedLevel), (), ())
};

struct BuildingRendererLevelData {
    int level = 0;
    BuildingRendererStage rendererStage = BuildingRendererStage::Unbuilt;

    BOOST_DESCRIBE_CLASS(BuildingRendererLevelData, (), (level, rendererStage), (), ())
};

/// The pictures of a building's stages and which level shows which stage.
struct BuildingRendererData {
    engine::assets::PictureKey _mesh_Unbuilt;
    engine::assets::PictureKey _mesh_Stage1;
    engine::assets::PictureKey _mesh_Stage2;
    engine::assets::PictureKey _mesh_FinalStage;
    std::vector<BuildingRendererLevelData> _rendererLevelData;

    const std::vector<BuildingRendererLevelData>& rendererLevelData() const { return _rendererLevelData; }
    /// The stage of the last entry naming `level`; the unbuilt look when none does.
    engine::assets::PictureKey GetMeshOfBuildingAtLevel(int level) const;

    BOOST_DESCRIBE_CLASS(BuildingRendererData, (),
                         (_mesh_Unbuilt, _mesh_Stage1, _mesh_Stage2, _mesh_FinalStage, _rendererLevelData), (), ())
};

class BuildingRendererDataObject : public engine::assets::DataAsset {
public:
    BuildingRendererData _buildingRendererData;

    const BuildingRendererData& buildingRendererData() const { return _buildingRendererData; }

    BOOST_DESCRIBE_CLASS(BuildingRendererDataObject, (engine::assets::DataAsset), (_buildingRendererData), (), ())
};

struct BuildingDisplayData {
    std::string displayName;
    std::string description;
    /// The first entry is the building's icon wherever one picture is needed.
    std::vector<LeveledSprite> displaySprites;
    engine::assets::DefinitionRef<BuildingRendererDataObject> rendererDataObject;

    /// The first sprite of exactly `level`; none otherwise.
    engine::assets::PictureKey GetSpriteAtLevel(int level) const;
    /// The stage picture of `level`; none without renderer data.
    engine::assets::PictureKey GetMeshAtLevel(int level) const;
    engine::assets::PictureKey icon() const
    {
        return displaySprites.empty() ? engine::assets::PictureKey{} : displaySprites.front().sprite;
    }

    BOOST_DESCRIBE_CLASS(BuildingDisplayData, (), (displayName, description, displaySprites, rendererDataObject), (),
                         ())
};

/// The price of finishing a running upgrade at once, by the level upgraded from. It does not
/// depend on the time left.
class BuildingRushUpgradeData : public engine::assets::DataAsset {
public:
    std::vector<BuildingUpgradeRequirement_Currency> _rushCosts;

    /// None beyond the table.
    const BuildingUpgradeRequirement_Currency* GetRushCostAtLevel(int level) const;

    BOOST_DESCRIBE_CLASS(BuildingRushUpgradeData, (engine::assets::DataAsset), (_rushCosts), (), ())
};

struct BuildingUpgradeData {
    engine::assets::DefinitionRef<BuildingUpgradeRequirementData> upgradeRequirementData;
    engine::assets::DefinitionRef<BuildingRushUpgradeData> rushUpgradeData;

    /// The number of level-ups, which is the building's maximum level; 69 without an upgrade table.
    int maxUpgradeIndex() const;
    /// None without a rush table or beyond it.
    const BuildingUpgradeRequirement_Currency* rushUpgradeCostAtLevel(int level) const;
    /// The currency costs of the entry at `level` clamped into [1, maxUpgradeIndex]; none at the maximum.
    const std::vector<BuildingUpgradeRequirement_Currency>* GetUpgradeCurrencyCost(int level) const;
    /// The entry of `level`; none at the maximum, outside the table or without one.
    const BuildingUpgradeRequirementEntry* EntryAt(int level) const;

    BOOST_DESCRIBE_CLASS(BuildingUpgradeData, (), (upgradeRequirementData, rushUpgradeData), (), ())
};

/// A building definition proper: levels count from 0; entry L of the upgrade table is the
/// upgrade from L to L + 1. Times are measured on the base's clock.
struct BuildingData {
    /// The prefix of the placed copies' instance ids; the first copy is this prefix + "0".
    std::string instanceIDFormat;
    BuildingDisplayData displayData;
    BuildingResourceData resourceData;
    BuildingUpgradeData upgradeData;
    SpecialBuildingFunction specialFunction = SpecialBuildingFunction::Null;
    /// The template (or scene) of the window the special function opens; empty when it opens none.
    std::string windowTemplate;

    /// The costs of upgrading from `upgradeLevel`; none at the maximum.
    const std::vector<BuildingUpgradeRequirement_Currency>* buildingCurrencyUpgradeCosts(int upgradeLevel) const;
    const std::vector<BuildingUpgradeRequirement_LeveledBuilding>*
    buildingLeveledBuildingUpgradeCosts(int upgradeLevel) const;
    const BuildingUpgradeRequirement_Time* buildingTimeUpgradeCost(int upgradeLevel) const;
    /// Elapsed time of the upgrade over its duration, not clamped; 1 at the maximum level.
    float upgradePercent(const UniversalDateTime& lastKnownUpgrade, int upgradeLevel) const;
    /// Duration minus elapsed whole seconds, negative when overdue; zero at the maximum level.
    UniversalTimeSpan upgradeTimeRemaining(const UniversalDateTime& lastKnownUpgrade, int upgradeLevel) const;
    const CurrencyObject* producedResource() const { return resourceData.producedResource(); }
    int maxCollectibleAmount(int level) const { return resourceData.maxCollectible(level); }
    int collectibleAmountSince(const UniversalDateTime& lastKnownHarvest, int level) const
    {
        return resourceData.collectibleAmountSince(lastKnownHarvest, level);
    }
    /// Collectible over one batch, in steps of 1 / batch; 0 without production.
    float collectiblePercent(const UniversalDateTime& lastKnownHarvest, int level) const;

    BOOST_DESCRIBE_CLASS(BuildingData, (),
                         (instanceIDFormat, displayData, resourceData, upgradeData, specialFunction, windowTemplate),
                         (), ())
};

/// A building of the base, found by master id.
class BuildingObject : public RPGObjectData {
public:
    BuildingData data;

    std::string displayName() const override { return data.displayData.displayName; }
    engine::assets::PictureKey displaySprite() const override { return data.displayData.icon(); }
    std::string descriptionText() const override { return data.displayData.description; }

    BOOST_DESCRIBE_CLASS(BuildingObject, (RPGObjectData), (data), (), ())
};

/// The base's preset buildings. The saved records made from them are fresh on every call, so an
/// account that takes them never shares a record with the definition.
class BuildingMasterList : public engine::assets::DataAsset {
public:
    std::vector<engine::assets::DefinitionRef<BuildingObject>> presetObjects;

    /// One new record per preset, numbered per master id in preset order ("A.0", "B.0", "A.1").
    std::vector<std::shared_ptr<SaveableBuilding>> ConvertToSavableBuildings() const;
    std::vector<std::shared_ptr<SaveableBuilding>> saveableBuildings() const { return ConvertToSavableBuildings(); }
    static int GetDupeMasterIDCountInSaveableBuildings(const std::string& masterID,
                                                       const std::vector<std::shared_ptr<SaveableBuilding>>& list);

    BOOST_DESCRIBE_CLASS(BuildingMasterList, (engine::assets::DataAsset), (presetObjects), (), ())
};
