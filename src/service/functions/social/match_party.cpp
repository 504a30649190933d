/*
 * Answers two queries about another player: his first party with its equipment, and the buildings
 * of his base. Both check that the account exists, read the stored rows and write nothing. The
 * party query walks from the stored party JSON to hero instance ids, then to each hero's custom
 * data, which names the weapon and the accessory. Stored JSON of an unexpected form gives defaults
 * or no result, not an error.
 */
#include "protocol/functions/social.h"
#include "service/functions/social/functions.h"

#include <boost/json.hpp>
#include <charconv>

namespace tavorin::service::functions {

namespace json = boost::json;
namespace wire = protocol::functions;

namespace {

// The fallback is one blank, not empty text. It goes out in the item record as it is, and Trimmed
// turns it into an empty id before any lookup.
std::string Entry(const json::object& custom, std::string_view key)
{
    const auto* value = custom.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string(" ");
}

// Numbers are stored as text. from_chars leaves the value at 0 when the text has no leading number
// or overflows, and it stops at the first other character, so "12" and "12x" both give 12. An
// entry stored as a JSON number also gives 0.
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
    // The overload with an error code reports malformed text through it and does not throw, so a
    // broken row reads as one without custom data.
    auto parsed = json::parse(row.customData, failure);
    return !failure && parsed.is_object() ? parsed.get_object() : json::object{};
}

/// One item as the arena reads it; an empty record stands for an empty slot or an item the player no
/// longer owns.
wire::MatchPartyItem Describe(Context& context, const std::string& playerId, const std::string& instanceId)
{
    auto row = instanceId.empty() ? std::nullopt : context.inventory.Owned(playerId, instanceId);
    if (!row)
        return {};
    auto custom = CustomData(*row);
    return {row->itemId,
            row->instanceId,
            Entry(custom, "weaponId"),
            Entry(custom, "accessoryId"),
            Number(custom, "xpTotalKey"),
            Number(custom, "tierKey"),
            Number(custom, "awakenKey")};
}

// Turns blank text into empty text and returns anything else whole: "  " becomes "", but " a "
// keeps its spaces.
std::string Trimmed(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos ? std::string() : text;
}

std::string Trimmed(const json::value& id)
{
    return id.is_string() ? Trimmed(std::string(id.get_string())) : std::string();
}

} // namespace

// Another player's first party joined with their inventory, slot by slot; empty slots are left out. A
// player without a stored party gets no result.
std::optional<std::vector<wire::MatchPartySlot>>
RetrieveMatchPartyData(Context& context, const wire::RetrieveMatchPartyDataArguments& arguments)
{
    const auto& playerId = args::Limit("PlayfabId", arguments.PlayfabId, 32);
    if (!context.accounts.Exists(playerId))
        Refuse(protocol::ErrorCode::AccountNotFound, "no such player");
    auto stored = context.data.PlayerData(playerId, {"partyDataKey"});
    if (stored.empty())
        return std::nullopt;
    std::error_code failure;
    auto record = json::parse(stored.front().value, failure);
    // "party.0" is one literal key with a dot in it, not a path into nested objects.
    const auto* party = !failure && record.is_object() ? record.get_object().if_contains("party.0") : nullptr;
    const auto* heroes =
        party && party->is_object() ? party->get_object().if_contains("masterCharacterIDKey") : nullptr;
    // A record without usable heroes gives no result, whereas a party whose slots are all empty
    // gives an empty list.
    if (heroes == nullptr || !heroes->is_object())
        return std::nullopt;
    std::vector<wire::MatchPartySlot> slots;
    for (const auto& slot : heroes->get_object()) {
        auto heroId = Trimmed(slot.value());
        if (heroId.empty())
            continue;
        auto hero = Describe(context, playerId, heroId);
        // Describe returns a record without an instance id for an item that is not owned, so such
        // a hero drops out with his slot. A missing weapon or accessory keeps the slot and leaves
        // its own record empty.
        if (hero.instanceId.empty())
            continue;
        auto weapon = Describe(context, playerId, Trimmed(hero.weaponId));
        auto accessory = Describe(context, playerId, Trimmed(hero.accessoryId));
        // The hero is moved last because both lookups above still read his ids.
        slots.push_back({std::move(hero), std::move(weapon), std::move(accessory)});
    }
    return slots;
}

// The buildings of a player's base with their levels, in the order they were granted.
std::optional<std::vector<wire::BaseBuildingLevel>>
RetrieveBaseBuildings(Context& context, const wire::RetrieveBaseBuildingsArguments& arguments)
{
    const auto& playerId = args::Limit("PlayfabId", arguments.PlayfabId, 32);
    if (!context.accounts.Exists(playerId))
        Refuse(protocol::ErrorCode::AccountNotFound, "no such player");
    std::vector<wire::BaseBuildingLevel> buildings;
    for (const auto& row : context.inventory.Items(playerId)) {
        if (row.itemClass != "building")
            continue;
        auto custom = CustomData(row);
        // A missing or blank generated id falls back to the row's own instance id, since Entry's
        // blank is trimmed to empty text.
        auto generated = Trimmed(Entry(custom, "generatedInstanceID"));
        buildings.push_back(
            {row.itemId, generated.empty() ? row.instanceId : generated, Number(custom, "upgradeLevel")});
    }
    return buildings;
}

} // namespace tavorin::service::functions
