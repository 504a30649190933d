#pragma once

#include "game/store/shop_art.h"

#include <vector>

namespace engine {
class Node;
}

namespace scenes {

/// Lets the main menu answer the state-machine event "OnShopBtn" by opening the shop tab.
void AddShopOpener(engine::Node& menuCanvas);

/// The shop tab's root ("ShopTabRoot") with its recruitment, pack, material and currency panels, and the
/// templates they fill themselves from: a store section, an item row, a pack display and its buy button, and
/// the rank-up chip schedule.
void RegisterShopScenes();

/// The currency icons and the item pictures that every shop screen draws its offers with.
const std::vector<CurrencyIcon>& ShopCurrencyIcons();
ShopSpriteData ShopItemArt();

} // namespace scenes
