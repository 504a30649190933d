#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/rpg_object_data.h"

#include <cstdint>

/// An item that can drop or be shown as loot: a hero, gear, a currency or a material,
/// and how many. Drop tables author these; opened rewards make them at run time.
class DroppableItemObject : public engine::assets::DataAsset {
public:
    /// 1 for a hero or a gear item.
    std::int32_t amount = 1;
    /// The definition of the item.
    engine::assets::DefinitionRef<RPGObjectData> masterID;

    DroppableItemObject() = default;
    DroppableItemObject(engine::assets::DefinitionRef<RPGObjectData> item, std::int32_t count)
        : amount(count), masterID(std::move(item))
    {
    }

    /// The card rarity of a hero, gear or currency definition; 0 for anything else.
    int rarity() const;
    /// The display sprite of a hero, gear or currency definition; none for anything else.
    engine::assets::PictureKey displaySprite() const;
    /// No drop is stackable.
    bool isStackable() const { return false; }
    int stackableValue() const { return 0; }

    BOOST_DESCRIBE_CLASS(DroppableItemObject, (engine::assets::DataAsset), (amount, masterID), (), ())
};
