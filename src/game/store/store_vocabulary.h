#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace HalvernCore::HVPlayFab {

/// How a panel lays a store out.
enum class DisplayType : std::int32_t { GRID = 0, LIST = 1, COLUMN_LIST = 2 };
BOOST_DESCRIBE_ENUM(DisplayType, GRID, LIST, COLUMN_LIST)

/// Which panel shows a store; panels pick their stores by this value.
enum class StoreClassType : std::int32_t {
    None = 0,
    Currency = 1,
    Consumable = 2,
    Materials = 3,
    Heroes = 4,
    Gears = 5,
    Accessories = 6,
    NotYetNecessary = 7,
    ExclusiveDeals = 8,
    SupportPacks = 9,
    SpecialPackage = 10,
    GearSupportPacks = 11,
    GameplayEffects = 12,
    Boosters = 13,
    LilyPacks = 14,
};
BOOST_DESCRIBE_ENUM(StoreClassType, None, Currency, Consumable, Materials, Heroes, Gears, Accessories, NotYetNecessary,
                    ExclusiveDeals, SupportPacks, SpecialPackage, GearSupportPacks, GameplayEffects, Boosters,
                    LilyPacks)

/// The backend store ids the code knows.
struct StoreName {
    static constexpr const char* NormalHeroGacha = "normal_hero_gacha";
    static constexpr const char* PremiumHeroGacha = "premium_hero_gacha";
    static constexpr const char* Featured = "featured_deals";
    static constexpr const char* Daily = "dailydeals";
    static constexpr const char* Packs = "card_packs";
    static constexpr const char* Gems = "tavorin_gems_shop";
    static constexpr const char* GemBundles = "tavorin_bundle_gems_shop";
    static constexpr const char* Golds = "gold_shop";
    static constexpr const char* Rerozodes = "rerozode_shop";
    static constexpr const char* Energies = "energy_shop";
    static constexpr const char* Consumables = "consumables_shop";
    static constexpr const char* Enhancements = "enhancement_kit";
    static constexpr const char* Powerup = "power_up_chips";
    static constexpr const char* Rankup = "rank_up_chips";
    static constexpr const char* ExpBoost = "experience_boost";
    static constexpr const char* RuridozoBoost = "ruridozo_boost";
};

/// Catalog item classes. FreePack and DailyFreePack hold each other's look-alike names on purpose: the free pull
/// is made by "freepack".
struct ItemClass {
    static constexpr const char* SinglePack = "singlepack";
    static constexpr const char* MultiPack = "multipack";
    static constexpr const char* FreePack = "daily_free_singlepack";
    static constexpr const char* Bundle = "bundle";
    static constexpr const char* HeroPack = "heropack";
    static constexpr const char* Character = "character";
    static constexpr const char* Accessory = "accessory";
    static constexpr const char* Weapon = "weapon";
    static constexpr const char* Consumable = "consumable";
    static constexpr const char* ExclusivePacks = "exclusivepacks";
    static constexpr const char* Currency = "virtual_currency";
    static constexpr const char* SupportPacks = "supportpack";
    static constexpr const char* SpeicalPackages = "specialpackage";
    static constexpr const char* GearSupportPacks = "gearsupportpack";
    static constexpr const char* DailyFreePack = "freepack";
};

/// Catalog tags; the shop leaves energy-store items tagged hidden out.
struct ItemTag {
    static constexpr const char* Hidden = "hidden";
};

} // namespace HalvernCore::HVPlayFab

namespace HalvernCore::Models::Request {

/// How a gacha pull is paid; sent by name.
enum class PurchaseType : std::int32_t { Currency = 0, Ticket = 1, Free = 2 };
BOOST_DESCRIBE_ENUM(PurchaseType, Currency, Ticket, Free)

/// How a limited item is paid; sent by name.
enum class PurchaseLimitType : std::int32_t { VirtualCurrency = 0, RealWorld = 1, Free = 2 };
BOOST_DESCRIBE_ENUM(PurchaseLimitType, VirtualCurrency, RealWorld, Free)

/// Which inventory cap a slot purchase raises; sent by name.
enum class LimitType : std::int32_t { Material = 0, Gear = 1, Character = 2 };
BOOST_DESCRIBE_ENUM(LimitType, Material, Gear, Character)

} // namespace HalvernCore::Models::Request
