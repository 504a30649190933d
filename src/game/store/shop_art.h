#pragma once

#include "engine/render/draw_list.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The pictures a shop panel shows for its items (or its stores), by id; "default" stands in for an id
/// without one of its own.
struct ShopSpriteData {
    static constexpr const char* defaultKey = "default";

    /// Id to art key ("art/shop/gems_pack_100").
    std::map<std::string, std::string> ShopDictionarySprite;

    /// The id's own picture, or none.
    std::optional<engine::render::Sprite> Own(const std::string& id) const;
    /// The id's own picture, else the default one, else none.
    std::optional<engine::render::Sprite> OrDefault(const std::string& id) const;
};

/// A price's currency code ("GM", or "RM" for real money) and its icon.
struct CurrencyIcon {
    std::string Currency;
    std::string Icon;
};

/// The icon of the first entry of that code, or none.
std::optional<engine::render::Sprite> FindCurrencyIcon(const std::vector<CurrencyIcon>& icons, const std::string& code);
