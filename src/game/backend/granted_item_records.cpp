/*
 * Turns a granted inventory item into the save record of a hero or a piece of gear, reading the
 * numbers from the item's text custom data. Both builders go through one parser, so an incomplete
 * grant still gives a record.
 */
#include "game/backend/granted_item_records.h"

#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"

#include <charconv>

namespace HalvernCore::Models::Response {

namespace {

// A missing or unreadable entry counts as 0.
int Whole(const ItemInstanceData& item, const std::string& key)
{
    const auto found = item.CustomData.find(key);
    int value = 0;
    // Leading digits are enough: "12abc" gives 12, while " 12" and "+12" keep the 0, since
    // from_chars skips neither blanks nor a plus sign.
    if (found != item.CustomData.end())
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return value;
}

} // namespace

std::shared_ptr<SaveableCharacterData> HeroRecord(const ItemInstanceData& item)
{
    return std::make_shared<SaveableCharacterData>(item.ItemId, Whole(item, "xpTotalKey"), Whole(item, "tierKey"),
                                                   Whole(item, "awakenKey"), item.ItemInstanceId);
}

std::shared_ptr<SaveableEquipableData> GearRecord(const ItemInstanceData& item)
{
    return SaveableEquipableData::NewEquipable(item.ItemId, Whole(item, "xpTotalKey"), item.ItemInstanceId);
}

} // namespace HalvernCore::Models::Response
