#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

/// The shop's tabs, as other screens ask for them before they open the shop. `Default` and
/// `Current` open the recruitment tab.
enum class ShopTab : std::int32_t { Default = 0, Current = 1, Currency = 2, Material = 3, Pack = 4, Recruit = 5 };

/// The section a shop panel scrolls to when it fills itself.
enum class ShopSection : std::int32_t {
    Default = 0,
    Current = 1,
    Gem = 2,
    Gold = 3,
    Rerozode = 4,
    Energy = 5,
    PowerUp = 6,
    EnhancementKit = 7,
    RankUp = 8,
};

// Described so that hub records store them by name and the shop logs the tab it opens.
BOOST_DESCRIBE_ENUM(ShopTab, Default, Current, Currency, Material, Pack, Recruit)
BOOST_DESCRIBE_ENUM(ShopSection, Default, Current, Gem, Gold, Rerozode, Energy, PowerUp, EnhancementKit, RankUp)

/// The event that opens the main menu's shop on its currency tab at `section`: the shop's flow sets the focus.
/// Sections without an event of their own open the shop as it stands.
constexpr const char* ShopCurrencyEvent(ShopSection section)
{
    switch (section) {
    case ShopSection::Gem:
        return "OnShopGems";
    case ShopSection::Gold:
        return "OnShopGold";
    case ShopSection::Rerozode:
        return "OnShopRerozode";
    case ShopSection::Energy:
        return "OnShopEnergy";
    default:
        return "OnShopBtn";
    }
}
