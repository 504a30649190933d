/*
 * Decides whether an account meets the currency and building demands of a level-up, and supplies
 * the names and pictures shown for them. Definitions are reached through references that may
 * resolve to nothing; the display getters then return empty values and the building check fails.
 */
#include "game/base/building_upgrade_requirement.h"

#include "game/base/base_building_save_data.h"
#include "game/base/building_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"

#include <spdlog/spdlog.h>

// A requirement kind that does not override this check counts as unmet, so it blocks rather than
// passes.
bool BuildingUpgradeRequirement::isRequirementMet(const AccountData&) const
{
    return false;
}

// Forwards to the virtual overload, so each kind's own rule applies to the player's account.
bool BuildingUpgradeRequirement::isRequirementMet() const
{
    return isRequirementMet(RPGGameData::Instance().AccountData());
}

bool BuildingUpgradeRequirement_Currency::isRequirementMet(const AccountData& account) const
{
    // Compares by the reference's master id without resolving the currency definition. Owning
    // exactly the required quantity is enough.
    return account.GetSaveableCurrencyCurrentValue(_requiredCurrencyObject.MasterId()) >= _requiredQuantity;
}

std::string BuildingUpgradeRequirement_Currency::requirementDisplayName() const
{
    const CurrencyObject* currency = requiredCurrencyObject();
    return currency ? currency->displayName() : std::string();
}

engine::assets::PictureKey BuildingUpgradeRequirement_Currency::requirementDisplaySprite() const
{
    const CurrencyObject* currency = requiredCurrencyObject();
    return currency ? currency->displayIcon : engine::assets::PictureKey{};
}

const BuildingObject* BuildingUpgradeRequirement_LeveledBuilding::requiredBuilding() const
{
    return _requiredBuilding.Get();
}

bool BuildingUpgradeRequirement_LeveledBuilding::isRequirementMet(const AccountData& account) const
{
    const BuildingObject* building = requiredBuilding();
    if (building == nullptr)
        return false;
    // Only the first copy counts: with the format "A." the record "A.0" is checked, and a higher
    // level on "A.1" does not help. A missing record means unmet.
    const auto saved = BaseBuildingSaveData::Of(account).GetSaveableBuilding(building->data.instanceIDFormat + "0");
    return saved && saved->upgradeLevel >= _requiredObjectLevel;
}

std::string BuildingUpgradeRequirement_LeveledBuilding::requirementDisplayName() const
{
    const BuildingObject* building = requiredBuilding();
    return building ? building->displayName() : std::string();
}

engine::assets::PictureKey BuildingUpgradeRequirement_LeveledBuilding::requirementDisplaySprite() const
{
    const BuildingObject* building = requiredBuilding();
    return building ? building->displaySprite() : engine::assets::PictureKey{};
}

engine::assets::PictureKey BuildingUpgradeRequirement_Time::requirementDisplaySprite() const
{
    return RPGGameData::Instance().DEBUG_TIME_SPRITE;
}

const BuildingUpgradeRequirementEntry* BuildingUpgradeRequirementData::GetRequirementsAtLevel(int level) const
{
    // The count is made signed so that a negative level compares correctly. With three entries,
    // levels 0 to 2 are valid and level 3, the maximum, gives null.
    const int count = static_cast<int>(_upgradeLevelCosts.size());
    if (level < 0 || level >= count) {
        spdlog::error("Level {} Trying to get Requirements of length {} {}", level, count, MasterId());
        return nullptr;
    }
    // Points into the table itself, so the caller does not own the entry and must not keep it past
    // a change to the vector.
    return &_upgradeLevelCosts[static_cast<std::size_t>(level)];
}
