/*
 * Answers how a drop looks by asking the definition it refers to, after Shown has narrowed that to
 * the kinds with a rarity and a sprite. A missing definition and one of another kind take the same
 * fallback.
 */
#include "game/data/definitions/droppable_item_object.h"

#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"

namespace {

/// The definition when it is of a kind that carries a rarity and a sprite.
const RPGObjectData* Shown(const RPGObjectData* item)
{
    if (item && (item->Is<CharacterObject>() || item->Is<EquipableObject>() || item->Is<CurrencyObject>()))
        return item;
    return nullptr;
}

} // namespace

int DroppableItemObject::rarity() const
{
    const RPGObjectData* item = Shown(masterID.Get());
    const CardRarityData* rarityData = item ? item->CardRarityData() : nullptr;
    // 0 is also the value of Common, so a caller can't tell a common item from one without a
    // rarity.
    return rarityData ? static_cast<int>(rarityData->rarity) : 0;
}

engine::assets::PictureKey DroppableItemObject::displaySprite() const
{
    const RPGObjectData* item = Shown(masterID.Get());
    return item ? item->displaySprite() : engine::assets::PictureKey{};
}
