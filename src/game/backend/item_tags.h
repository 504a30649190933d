#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

/// The backend catalog's item classes; the value names are the class texts.
enum class ItemTags : std::int32_t {
    character = 0,
    building = 1,
    gadget = 2,
    consumable = 3,
    prizeBundle = 4,
    accessory = 5,
    weapon = 6,
    effect = 7,
    limit = 8
};
BOOST_DESCRIBE_ENUM(ItemTags, character, building, gadget, consumable, prizeBundle, accessory, weapon, effect, limit)
