#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/save/universal_time_span.h"

#include <string>
#include <vector>

class AccountData;
class BuildingObject;

/// One thing a building level-up asks for. The requirement answers what it asks (value), whether
/// the player meets it now, and the name and picture that the screens show for it.
class BuildingUpgradeRequirement {
public:
    virtual ~BuildingUpgradeRequirement() = default;

    virtual int value() const { return 0; }
    /// Whether `account` meets it.
    virtual bool isRequirementMet(const AccountData& account) const;
    /// Whether the player's own account meets it.
    bool isRequirementMet() const;
    virtual std::string requirementDisplayName() const { return {}; }
    virtual engine::assets::PictureKey requirementDisplaySprite() const { return {}; }

    BOOST_DESCRIBE_CLASS(BuildingUpgradeRequirement, (), (), (), ())
};

/// A quantity of a currency. Also the price of rushes and training.
class BuildingUpgradeRequirement_Currency : public BuildingUpgradeRequirement {
public:
    int _requiredQuantity = 0;
    engine::assets::DefinitionRef<CurrencyObject> _requiredCurrencyObject;

    const CurrencyObject* requiredCurrencyObject() const { return _requiredCurrencyObject.Get(); }
    int value() const override { return _requiredQuantity; }
    /// The owned amount (0 without a stack) is at least the quantity.
    bool isRequirementMet(const AccountData& account) const override;
    using BuildingUpgradeRequirement::isRequirementMet;
    std::string requirementDisplayName() const override;
    engine::assets::PictureKey requirementDisplaySprite() const override;

    BOOST_DESCRIBE_CLASS(BuildingUpgradeRequirement_Currency, (BuildingUpgradeRequirement),
                         (_requiredQuantity, _requiredCurrencyObject), (), ())
};

/// Another building at a minimum level: its first copy (instance id format + "0") is looked up.
class BuildingUpgradeRequirement_LeveledBuilding : public BuildingUpgradeRequirement {
public:
    int _requiredObjectLevel = 0;
    engine::assets::DefinitionRef<BuildingObject> _requiredBuilding;

    const BuildingObject* requiredBuilding() const;
    int value() const override { return _requiredObjectLevel; }
    bool isRequirementMet(const AccountData& account) const override;
    using BuildingUpgradeRequirement::isRequirementMet;
    std::string requirementDisplayName() const override;
    engine::assets::PictureKey requirementDisplaySprite() const override;

    BOOST_DESCRIBE_CLASS(BuildingUpgradeRequirement_LeveledBuilding, (BuildingUpgradeRequirement),
                         (_requiredObjectLevel, _requiredBuilding), (), ())
};

/// How long the level-up takes; always met.
class BuildingUpgradeRequirement_Time : public BuildingUpgradeRequirement {
public:
    static constexpr const char* DEFUALT_DISPLAY_STRING = "TIME";

    UniversalTimeSpan _upgradeDuration;

    const UniversalTimeSpan& upgradeDuration() const { return _upgradeDuration; }
    /// The duration in whole seconds.
    int value() const override { return _upgradeDuration.totalSeconds(); }
    bool isRequirementMet(const AccountData&) const override { return true; }
    using BuildingUpgradeRequirement::isRequirementMet;
    std::string requirementDisplayName() const override { return DEFUALT_DISPLAY_STRING; }
    /// The hub's time picture.
    engine::assets::PictureKey requirementDisplaySprite() const override;

    BOOST_DESCRIBE_CLASS(BuildingUpgradeRequirement_Time, (BuildingUpgradeRequirement), (_upgradeDuration), (), ())
};

/// Everything one level-up asks for.
struct BuildingUpgradeRequirementEntry {
    BuildingUpgradeRequirement_Time _upgradeDuration;
    std::vector<BuildingUpgradeRequirement_Currency> _upgradeMaterials;
    std::vector<BuildingUpgradeRequirement_LeveledBuilding> _leveledBuildings;

    const BuildingUpgradeRequirement_Time& upgradeDuration() const { return _upgradeDuration; }
    const std::vector<BuildingUpgradeRequirement_Currency>& upgradeMaterials() const { return _upgradeMaterials; }
    const std::vector<BuildingUpgradeRequirement_LeveledBuilding>& leveledBuildings() const
    {
        return _leveledBuildings;
    }
    /// Currencies, buildings and the duration.
    int totalUpgradeRequirementCount() const
    {
        return static_cast<int>(_upgradeMaterials.size() + _leveledBuildings.size()) + 1;
    }
    int totalDurationInSeconds() const { return _upgradeDuration.value(); }

    BOOST_DESCRIBE_CLASS(BuildingUpgradeRequirementEntry, (), (_upgradeDuration, _upgradeMaterials, _leveledBuildings),
                         (), ())
};

/// A building's upgrade table: entry L is the upgrade from level L to L + 1, so the number of
/// entries is the building's maximum level.
class BuildingUpgradeRequirementData : public engine::assets::DataAsset {
public:
    std::vector<BuildingUpgradeRequirementEntry> _upgradeLevelCosts;

    const std::vector<BuildingUpgradeRequirementEntry>& upgradeLevelCosts() const { return _upgradeLevelCosts; }
    /// The entry of `level`; none, with an error log, at the maximum level or outside the table.
    const BuildingUpgradeRequirementEntry* GetRequirementsAtLevel(int level) const;

    BOOST_DESCRIBE_CLASS(BuildingUpgradeRequirementData, (engine::assets::DataAsset), (_upgradeLevelCosts), (), ())
};

/// A second form of the upgrade table, kept for authored data; nothing reads it.
class BuildingUpgradeRequirementData_New : public engine::assets::DataAsset {
public:
    std::vector<BuildingUpgradeRequirementEntry> _upgradeLevelCosts;

    BOOST_DESCRIBE_CLASS(BuildingUpgradeRequirementData_New, (engine::assets::DataAsset), (_upgradeLevelCosts), (), ())
};
