/*
 * Turns item ids and currency codes into sprites by way of their art keys, treating an entry whose
 * key is empty like a missing entry.
 */
#include "game/store/shop_art.h"

#include "engine/render/textures.h"

#include <algorithm>

std::optional<engine::render::Sprite> ShopSpriteData::Own(const std::string& id) const
{
    auto found = ShopDictionarySprite.find(id);
    if (found == ShopDictionarySprite.end() || found->second.empty())
        return std::nullopt;
    return engine::render::Textures::Sprite(found->second);
}

std::optional<engine::render::Sprite> ShopSpriteData::OrDefault(const std::string& id) const
{
    if (auto own = Own(id))
        return own;
    // The default goes through the same lookup, so without a usable default entry the result is
    // still empty.
    return Own(defaultKey);
}

std::optional<engine::render::Sprite> FindCurrencyIcon(const std::vector<CurrencyIcon>& icons, const std::string& code)
{
    auto found = std::ranges::find(icons, code, &CurrencyIcon::Currency);
    if (found == icons.end() || found->Icon.empty())
        return std::nullopt;
    return engine::render::Textures::Sprite(found->Icon);
}
