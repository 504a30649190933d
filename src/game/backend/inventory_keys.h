#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <string_view>

/// The custom-data keys of hero and gear item instances; the value names are the keys. Values are texts.
enum class ItemCustomDataKeys : std::int32_t {
    awakenKey = 0,
    tierKey = 1,
    xpTotalKey = 2,
    weaponId = 3,
    accessoryId = 4
};
BOOST_DESCRIBE_ENUM(ItemCustomDataKeys, awakenKey, tierKey, xpTotalKey, weaponId, accessoryId)

/// The custom-data keys of building item instances, written by the base.
enum class BuildingCustomDataKeys : std::int32_t {
    generatedInstanceID = 0,
    isUpgrading = 1,
    upgradeLevel = 2,
    lastKnownUpgrade = 3,
    lastKnownHarvest = 4
};
BOOST_DESCRIBE_ENUM(BuildingCustomDataKeys, generatedInstanceID, isUpgrading, upgradeLevel, lastKnownUpgrade,
                    lastKnownHarvest)

/// The backend's virtual-currency codes; each stands for the currency definition of one master name.
enum class VirtualCurrencyKeys : std::int32_t {
    EM = 0,
    GM = 1,
    GO = 2,
    EN = 3,
    DE = 4,
    AP = 5,
    GP = 6,
    EP = 7,
    PE = 8
};
BOOST_DESCRIBE_ENUM(VirtualCurrencyKeys, EM, GM, GO, EN, DE, AP, GP, EP, PE)

/// Which inventory a slot limit belongs to.
enum class LimitType : std::int32_t { Material = 0, Gear = 1, Character = 2 };
BOOST_DESCRIBE_ENUM(LimitType, Material, Gear, Character)

/// The name of a key ("xpTotalKey" for xpTotalKey).
std::string_view KeyName(ItemCustomDataKeys key);
std::string_view KeyName(BuildingCustomDataKeys key);
std::string_view KeyName(VirtualCurrencyKeys key);
