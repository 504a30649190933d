#include "service/functions/social/functions.h"

#include <boost/json.hpp>
#include <charconv>

namespace tavorin::service::functions {

namespace json = boost::json;

namespace {

std::string Entry(const json::object& custom, std::string_view key)
{
    const auto* value = custom.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string(" ");
}

std::int64_t Number(const json::object& custom, std::string_view key)
{
    std::int64_t value = 0;
    if (const auto* text = custom.if_contains(key); text && text->is_string())
        std::from_chars(text->get_string().data(), text->get_string().data() + text->get_string().size(), value);
    return value;
}

json::object CustomData(const storage::ItemRow& row)
{
    std::error_code failure;
    auto parsed = json::parse(row.customData, failure);
    return !failure && parsed.is_object() ? parsed.get_object() : json::object{};
}

/// One item as the arena reads it; an empty record stands for an empty slot or an item the player no
/// longer owns.
json::object Describe(Context& context, const std::string& playerId, const std::string& instanceId)
{
    json::object item{{"masterId", ""},  {"instanceId", ""}, {"weaponId", " "}, {"accessoryId", " "},
                      {"xpTotalKey", 0}, {"tierKey", 0},     {"awakenKey", 0}};
    auto row = instanceId.empty() ? std::nullopt : context.inventory.Owned(playerId, instanceId);
    if (!row)
        return item;
    auto custom = CustomData(*row);
    item["masterId"] = row->itemId;
    item["instanceId"] = row->instanceId;
    item["weaponId"] = Entry(custom, "weaponId");
    item["accessoryId"] = Entry(custom, "accessoryId");
    item["xpTotalKey"] = Number(custom, "xpTotalKey");
    item["tierKey"] = Number(custom, "tierKey");
    item["awakenKey"] = Number(custom, "awakenKey");
    return item;
}

std::string Trimmed(const json::value& id)
{
    if (!id.is_string())
        return {};
    std::string text(id.get_string());
    return text.find_first_not_of(' ') == std::string::npos ? std::string() : text;
}

} // namespace

// Another player's first party joined with their inventory, slot by slot; empty slots are left out. A
// player without a stored party gets no result.
Result RetrieveMatchPartyData(Context& context, const json::object& arguments)
{
    auto playerId = args::Text(arguments, "PlayfabId", 32);
    if (!context.accounts.Exists(playerId))
        Refuse(protocol::ErrorCode::AccountNotFound, "no such player");
    auto stored = context.data.PlayerData(playerId, {"partyDataKey"});
    if (stored.empty())
        return std::nullopt;
    std::error_code failure;
    auto record = json::parse(stored.front().value, failure);
    const auto* party = !failure && record.is_object() ? record.get_object().if_contains("party.0") : nullptr;
    const auto* heroes =
        party && party->is_object() ? party->get_object().if_contains("masterCharacterIDKey") : nullptr;
    if (heroes == nullptr || !heroes->is_object())
        return std::nullopt;
    json::array slots;
    for (const auto& slot : heroes->get_object()) {
        auto heroId = Trimmed(slot.value());
        if (heroId.empty())
            continue;
        auto hero = Describe(context, playerId, heroId);
        if (hero.at("instanceId").get_string().empty())
            continue;
        auto weapon = Describe(context, playerId, Trimmed(hero.at("weaponId")));
        auto accessory = Describe(context, playerId, Trimmed(hero.at("accessoryId")));
        slots.push_back(json::object{{"Character", hero}, {"Weapon", weapon}, {"Accessory", accessory}});
    }
    return slots;
}

} // namespace tavorin::service::functions
