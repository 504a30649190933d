#pragma once

#include "game/backend/cloud_inventory_utility.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace KTR::Challenges {

/// One thing won: a catalog id (also its master id) or a currency's master name, its item class and amount.
struct Prize {
    std::string masterId;
    std::string itemClass;
    int amount = 0;
    /// The granted instance; empty for currencies and for items named through an imposter.
    std::string instanceId;
};

/// One thing a reward bundle will give, before anything is granted.
struct PrizePreview {
    std::string masterId;
    std::string itemClass;
    int amount = 0;
};

/// A prize list that travels between the steps that claim, add and show rewards.
struct ChallengePrizeArray {
    std::vector<Prize> value;
    const std::vector<Prize>& Value() const { return value; }
    void SetValue(std::vector<Prize> prizes) { value = std::move(prizes); }
};

/// Turns granted item instances into prizes, previews reward bundles from the catalog and adds prizes to the
/// local copy of the player's inventory, so screens show a grant before the next inventory sync.
class ChallengeRewardUtility {
public:
    static constexpr const char* VIRTUAL_CURRENCY_ITEM_CLASS = "virtualCurrency";
    static constexpr const char* CONSUMABLE_ITEM_CLASS = "consumable";
    static constexpr const char* WEAPON_ITEM_CLASS = "weapon";
    static constexpr const char* ACCESSORY_ITEM_CLASS = "accessory";
    static constexpr const char* CHARACTER_ITEM_CLASS = "character";
    static constexpr const char* PRIZE_BUNDLE_ITEM_CLASS = "prize_bundle";
    static constexpr const char* DROP_TABLES_ITEM_CLASS = "dropTable";
    static constexpr const char* IMPOSTER_ITEM_CLASS = "imposter";
    static constexpr int DEFAULT_XP = 0;
    static constexpr int DEFAULT_TIER = 0;
    static constexpr int DEFAULT_AWAKEN = 0;
    static constexpr bool NO_CLOUD_SAVE = false;

    using ItemInstance = HalvernCore::Models::Response::ItemInstanceData;

    /// Consumables, imposters, weapons, accessories and heroes, each in input order, then the catalog
    /// currencies of the first granted prize bundle. Other classes give nothing.
    static std::vector<Prize> FetchPrizesFromItemInstances(const std::vector<ItemInstance>& items);
    /// One prize per currency code, in map order. An amount past 2^31 - 1 throws.
    static std::vector<Prize> VirtualCurrenciesToList(const std::map<std::string, std::uint32_t>& vc);
    static std::vector<Prize> VirtualCurrenciesToList(const std::map<std::string, std::int64_t>& vc);
    /// What the catalog bundle `id` holds: currencies, drop tables, then its items (stackable consumables
    /// grouped by id). An id the catalog lacks previews nothing.
    static std::vector<PrizePreview> PeekPrizesFromItemInstance(const std::string& id);

    static void AddItemToLocalInventory(const Prize& prize);
    static void AddVirtualCurrencyToLocalInventory(const Prize& prize);
    static void AddResourceToLocalInventory(const Prize& prize);
    static void AddEquipableToLocalInventory(const Prize& prize);
    static void AddCharacterToLocalInventory(const Prize& prize);
};

} // namespace KTR::Challenges
