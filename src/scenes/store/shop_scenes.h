#pragma once

#include "game/store/shop_art.h"

#include <string>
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

/// The shop's material panel on `panel`, its handler hearing the buttons of `events`; the lobby's research
/// centre shows it as a panel of its own.
void BuildMaterialStorePanel(engine::Node& panel, std::string events);

/// The currency icons and the item pictures that every shop screen draws its offers with.
const std::vector<CurrencyIcon>& ShopCurrencyIcons();
ShopSpriteData ShopItemArt();

} // namespace scenes
