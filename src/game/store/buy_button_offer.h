#pragma once

#include "game/store/shop_art.h"
#include "game/store/store_panel.h"

#include <string>
#include <vector>

class DisplayInfo;
class ItemInfo;
namespace HalvernCore::HVPlayFab {
struct CatalogItem;
}

/// One offer on a buy button of a store display, as the recruitment panel, the pack panel and the hero
/// viewer's shop show it.
struct BuyButtonOffer {
    const HalvernCore::HVPlayFab::CatalogItem& item;
    StorePanel::Price price;
    /// The item's purchase limit, when it has one.
    const HalvernCore::Models::Result::LimitInfo* limit = nullptr;
    bool premium = false;

    /// An offer is shown as premium when its description holds "10" or "9".
    static bool IsPremium(const std::string& description);

    /// Fills the button: the description as its title; the limit on the display, where a spent one leaves the
    /// button shown but not pressable; where the price's currency has no icon, the display name over the
    /// description and no icon; the price, whose label hides for "0" and "FREE"; and the ordinary or premium
    /// look. Returns whether the offer is limited.
    bool Fill(ItemInfo& button, DisplayInfo* display, const std::vector<CurrencyIcon>& icons) const;
};
