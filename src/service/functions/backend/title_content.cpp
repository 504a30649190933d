/*
 * Fills a TitleContent from four JSON files and the game's definitions, refusing entries that
 * break a rule. LoadBackendTitle runs the loaders in a fixed order: the catalog, the economy, the
 * sell prices, then rewards and levels. The loaders pass data on only through content, so a later
 * one sees what an earlier one stored there; the sell prices need both the items and the
 * currencies. Names, descriptions and sell prices that a definition gives may not be written in
 * the catalog as well, which leaves each with one source. The checks count on Fail not returning,
 * since the code after them uses the checked value at once.
 */
#include "service/functions/backend/title_content.h"

#include "rules/progression.h"
#include "service/content/title_reader.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tavorin::service::functions {

namespace {

/// An item's name is its definition's when it has a definition that names it (as the game shows it), else the
/// catalog's own.
std::string DisplayName(const TitleReader& reader, const json::object& entry, const std::string& at,
                        const Definitions& definitions, const std::string& itemId)
{
    // The paths are tried in this order and the first one that holds a string wins. A path that is
    // missing or holds another type is passed over, not refused.
    for (const char* field : {"character.displayStats.displayName", "equipable.displayStats.displayName",
                              "_displayName", "data.displayData.displayName"}) {
        if (const auto* name = definitions.At(itemId, field); name && name->is_string()) {
            // A name in the catalog is refused here even when it equals the definition's, so the
            // two can't drift apart.
            if (entry.contains("DisplayName"))
                reader.Fail(at + ".DisplayName", "the definition " + itemId + " gives the item's name");
            return std::string(name->get_string());
        }
    }
    // Reached only when none of the four paths gave a string, so the name comes from the catalog
    // entry.
    return reader.Text(entry, at, "DisplayName");
}

/// An item's description is its definition's, where it has one (a hero's biography, gear's or a material's
/// description, a building's); the catalog writes only the others.
std::string Description(const TitleReader& reader, const json::object& entry, const std::string& at,
                        const Definitions& definitions, const std::string& itemId)
{
    // The same search as in DisplayName over other paths. A definition that holds both a
    // displayStats text and a plain description gives the displayStats one, because those paths
    // come first.
    for (const char* field : {"character.displayStats.biography", "equipable.displayStats.description", "description",
                              "data.displayData.description"}) {
        if (const auto* text = definitions.At(itemId, field); text && text->is_string()) {
            // As with names, a text in both places is an error, even if the two agree.
            if (entry.contains("Description"))
                reader.Fail(at + ".Description", "the definition " + itemId + " gives the item's description");
            return std::string(text->get_string());
        }
    }
    return reader.Text(entry, at, "Description");
}

// Each pass of the loop builds one item in two forms: typed fields, and the ready-made item.json,
// which uses other key names (Prices becomes VirtualCurrencyPrices). A new catalog key therefore
// needs a place in the key list, in the fields and, if it is to be seen there, in item.json.
void LoadCatalog(TitleContent& content, const std::filesystem::path& folder, const Definitions& definitions)
{
    TitleReader reader(folder / "catalog.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Items"});
    const auto& items = reader.Need(root, "", "Items");
    if (!items.is_array())
        reader.Fail("Items", "must be a list");
    for (std::size_t i = 0; i < items.get_array().size(); ++i) {
        // The path of the entry, such as Items[4], goes in front of each key in a message, so a
        // fault can be found in the file.
        std::string at = fmt::format("Items[{}]", i);
        auto entry = reader.Object(items.get_array()[i], at);
        reader.Only(entry, at,
                    {"ItemId", "ItemClass", "DisplayName", "Description", "Tags", "CustomData", "Prices", "RealPrices",
                     "SellPrices", "Stackable", "Container", "Bundle"});
        CatalogItem item;
        item.itemId = reader.Text(entry, at, "ItemId");
        item.itemClass = reader.Text(entry, at, "ItemClass");
        // Needs item.itemId from above: the definitions are searched by the item's id.
        item.displayName = DisplayName(reader, entry, at, definitions, item.itemId);
        item.description = Description(reader, entry, at, definitions, item.itemId);
        // Tags that are not a list count as no tags, and elements that are not strings are skipped
        // without a fault.
        if (const auto* tags = entry.if_contains("Tags"); tags && tags->is_array())
            for (const auto& tag : tags->get_array())
                if (tag.is_string())
                    item.tags.emplace_back(tag.get_string());
        if (const auto* custom = entry.if_contains("CustomData"))
            item.customData = reader.Object(*custom, at + ".CustomData");
        item.prices = reader.Amounts(entry, at, "Prices");
        item.realPrices = reader.Amounts(entry, at, "RealPrices");
        item.sellPrices = reader.Amounts(entry, at, "SellPrices");
        // Only a literal true makes the item stackable; a number or a string gives false. Without
        // the key the field keeps its default.
        if (const auto* stackable = entry.if_contains("Stackable"))
            item.stackable = stackable->is_bool() && stackable->get_bool();
        // Container and Bundle have the same shape and are read the same way, but into separate
        // fields, as one item may have both. ItemIds follows the lenient rule of Tags.
        if (const auto* container = entry.if_contains("Container")) {
            auto box = reader.Object(*container, at + ".Container");
            reader.Only(box, at + ".Container", {"ItemIds", "Currencies"});
            if (const auto* ids = box.if_contains("ItemIds"); ids && ids->is_array())
                for (const auto& id : ids->get_array())
                    if (id.is_string())
                        item.containerItems.emplace_back(id.get_string());
            item.containerCurrencies = reader.Amounts(box, at + ".Container", "Currencies");
        }
        if (const auto* bundle = entry.if_contains("Bundle")) {
            auto contents = reader.Object(*bundle, at + ".Bundle");
            reader.Only(contents, at + ".Bundle", {"ItemIds", "Currencies"});
            if (const auto* ids = contents.if_contains("ItemIds"); ids && ids->is_array())
                for (const auto& id : ids->get_array())
                    if (id.is_string())
                        item.bundleItems.emplace_back(id.get_string());
            item.bundleCurrencies = reader.Amounts(contents, at + ".Bundle", "Currencies");
        }
        // The item joins the catalog only at the end of the pass, so this lookup can't find the
        // item itself, only an earlier one. If Items[0] and Items[3] share an id, the fault is
        // reported at Items[3].ItemId.
        if (content.Item(item.itemId) != nullptr)
            reader.Fail(at + ".ItemId", "repeats " + item.itemId);
        json::array tags(item.tags.begin(), item.tags.end());
        json::object prices;
        for (const auto& [code, amount] : item.prices)
            prices[code] = amount;
        json::object realPrices;
        for (const auto& [code, amount] : item.realPrices)
            realPrices[code] = amount;
        // CustomData goes in as serialized text, not as a nested object: {"a":1} becomes a string
        // holding those characters. Sell prices are left out, so ReadSellPrices can set them later
        // without making this JSON stale; a change to one of the fields used here would need it
        // built again.
        item.json = {{"ItemId", item.itemId},
                     {"ItemClass", item.itemClass},
                     {"DisplayName", item.displayName},
                     {"Description", item.description},
                     {"Tags", tags},
                     {"CustomData", json::serialize(item.customData)},
                     {"VirtualCurrencyPrices", prices},
                     {"RealCurrencyPrices", realPrices},
                     {"IsStackable", item.stackable}};
        // An empty Container in the catalog leaves no trace in the JSON: the key is written only
        // when there is an item or a currency in it.
        if (!item.containerItems.empty() || !item.containerCurrencies.empty()) {
            json::object currencies;
            for (const auto& [code, amount] : item.containerCurrencies)
                currencies[code] = amount;
            item.json["Container"] = {
                {"ItemContents", json::array(item.containerItems.begin(), item.containerItems.end())},
                {"VirtualCurrencyContents", currencies}};
        }
        // The same rule as for Container, with the key names that belong to a bundle.
        if (!item.bundleItems.empty() || !item.bundleCurrencies.empty()) {
            json::object currencies;
            for (const auto& [code, amount] : item.bundleCurrencies)
                currencies[code] = amount;
            item.json["Bundle"] = {{"BundledItems", json::array(item.bundleItems.begin(), item.bundleItems.end())},
                                   {"BundledVirtualCurrencies", currencies}};
        }
        content.catalog.push_back(std::move(item));
    }
}

// Currencies, inventory limits, the slot purchase and the account level curve are required; only
// LevelUpReward may be left out.
void LoadEconomy(TitleContent& content, const std::filesystem::path& folder, const Definitions& definitions)
{
    TitleReader reader(folder / "economy.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Currencies", "LevelUpReward", "InventoryHardLimits", "InventorySlotPurchase"});
    const auto& currencies = reader.Need(root, "", "Currencies");
    if (!currencies.is_array())
        reader.Fail("Currencies", "must be a list");
    for (std::size_t i = 0; i < currencies.get_array().size(); ++i) {
        std::string at = fmt::format("Currencies[{}]", i);
        auto entry = reader.Object(currencies.get_array()[i], at);
        reader.Only(entry, at, {"Code", "Name", "Initial", "Recharge"});
        Currency currency{reader.Text(entry, at, "Code"), reader.Text(entry, at, "Name"),
                          reader.Integer(entry, at, "Initial", 0)};
        // A currency without Recharge keeps the default recharge fields. With it, the cap comes
        // from exactly one of three sources: the named Cap, a Curve definition, or Base with
        // PerLevel. Mixing them is refused, so no source silently overrides another.
        if (const auto* recharge = entry.if_contains("Recharge")) {
            auto rule = reader.Object(*recharge, at + ".Recharge");
            reader.Only(rule, at + ".Recharge", {"Base", "PerLevel", "Curve", "Cap", "Seconds"});
            if (rule.contains("Cap")) {
                // A dungeon pass refills to the full count that the game shows it against.
                if (rule.contains("Base") || rule.contains("PerLevel") || rule.contains("Curve"))
                    reader.Fail(at + ".Recharge.Cap", "takes the place of Base, PerLevel and Curve");
                // DungeonPasses is the one word accepted here. It selects a constant from the
                // rules, and rechargePerLevel is not set in this branch, so the cap gets no
                // per-level part from the file.
                if (reader.Text(rule, at + ".Recharge", "Cap") != "DungeonPasses")
                    reader.Fail(at + ".Recharge.Cap", "must be DungeonPasses");
                currency.rechargeBase = tavorin::rules::dungeonPassCap;
            } else if (rule.contains("Curve")) {
                // The cap is the game's energy curve (a PlayerEnergyInterpreterEditor definition), not a copy of it.
                if (rule.contains("Base") || rule.contains("PerLevel"))
                    reader.Fail(at + ".Recharge.Curve", "takes the place of Base and PerLevel");
                // Curve holds the id of a definition, and both the base and the growth per level
                // are read from that definition.
                const std::string curve = reader.Text(rule, at + ".Recharge", "Curve");
                currency.rechargeBase = definitions.Integer(curve, "interpreter.baseEnergy", 1);
                currency.rechargePerLevel = definitions.Integer(curve, "interpreter.energyPerLevel", 0);
            } else {
                currency.rechargeBase = reader.Integer(rule, at + ".Recharge", "Base", 0, 1);
                currency.rechargePerLevel = reader.Integer(rule, at + ".Recharge", "PerLevel", 0);
            }
            // Seconds applies to all three forms of the cap, which is why it is read after the
            // branches.
            currency.rechargeSeconds = reader.Integer(rule, at + ".Recharge", "Seconds", 60, 1);
        }
        content.currencies.push_back(std::move(currency));
    }
    content.inventoryHardLimits = reader.Amounts(root, "", "InventoryHardLimits");
    // These three limits must be present by name; a missing one is reported as, for example,
    // InventoryHardLimits.Gear.
    for (const char* slot : {"Material", "Gear", "Character"})
        if (!content.inventoryHardLimits.contains(slot))
            reader.Fail(std::string("InventoryHardLimits.") + slot, "is missing");
    const auto slots = reader.Object(reader.Need(root, "", "InventorySlotPurchase"), "InventorySlotPurchase");
    reader.Only(slots, "InventorySlotPurchase", {"Currency", "Price", "Slots"});
    content.slotPurchase.currency = reader.Text(slots, "InventorySlotPurchase", "Currency");
    content.slotPurchase.price =
        reader.Integer(reader.Need(slots, "InventorySlotPurchase", "Price"), "InventorySlotPurchase.Price", 1);
    content.slotPurchase.slots =
        reader.Integer(reader.Need(slots, "InventorySlotPurchase", "Slots"), "InventorySlotPurchase.Slots", 1);
    // The account's level curve is the game's definition of it.
    constexpr std::string_view curve = "AccountLevelCurve";
    constexpr std::string_view table = "interpreter.levelRequirementArray";
    const auto& levels = definitions.List(curve, table);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The type is tested first because the comparisons read the value as an integer. The
        // message carries the index, as in interpreter.levelRequirementArray.3.
        if (!levels[i].is_int64() || levels[i].get_int64() < 0 || levels[i].get_int64() > 2147483647)
            definitions.Fail(curve, fmt::format("{}.{}", table, i), "must be an integer from 0 to 2147483647");
        content.accountLevelXp.push_back(levels[i].get_int64());
    }
    // The empty test has to come first, since front() on an empty vector is undefined. Equal
    // neighbours pass: 0, 100, 100, 250 is accepted, while 0, 200, 100 and 50, 100 are refused.
    if (content.accountLevelXp.empty() || !std::ranges::is_sorted(content.accountLevelXp) ||
        content.accountLevelXp.front() != 0)
        definitions.Fail(curve, table, "must rise from 0");
    if (const auto* reward = root.if_contains("LevelUpReward")) {
        auto rule = reader.Object(*reward, "LevelUpReward");
        reader.Only(rule, "LevelUpReward", {"Currencies"});
        content.levelUpCurrencies = reader.Amounts(rule, "LevelUpReward", "Currencies");
    }
}

// Bundles are loaded before the reward hub and the levels because both name a bundle by id, and
// that id is looked up in content.bundles as it is read.
void LoadLevelsAndRewards(TitleContent& content, const std::filesystem::path& folder, const Definitions& definitions)
{
    TitleReader rewards(folder / "rewards.json");
    auto root = rewards.Root();
    rewards.Only(root, "", {"Bundles", "RewardHub"});
    const auto& bundles = rewards.Need(root, "", "Bundles");
    if (!bundles.is_array())
        rewards.Fail("Bundles", "must be a list");
    for (std::size_t i = 0; i < bundles.get_array().size(); ++i) {
        std::string at = fmt::format("Bundles[{}]", i);
        auto entry = rewards.Object(bundles.get_array()[i], at);
        rewards.Only(entry, at, {"BundleId", "Items", "RandomItems", "Currencies", "Experience"});
        // The fields are set by position. The two empty braces stand for items and randomItems,
        // which are filled below when the entry has them.
        RewardBundle bundle{rewards.Text(entry, at, "BundleId"),
                            {},
                            {},
                            rewards.Amounts(entry, at, "Currencies"),
                            rewards.Integer(entry, at, "Experience", 0)};
        if (const auto* items = entry.if_contains("Items"))
            bundle.items = rewards.Grants(*items, at + ".Items");
        // Each element of RandomItems is a table of its own and stays separate in the bundle; a
        // fault in the first table of the third bundle is reported at Bundles[2].RandomItems[0].
        if (const auto* tables = entry.if_contains("RandomItems"); tables && tables->is_array())
            for (std::size_t t = 0; t < tables->get_array().size(); ++t)
                bundle.randomItems.push_back(
                    rewards.Grants(tables->get_array()[t], fmt::format("{}.RandomItems[{}]", at, t)));
        content.bundles.push_back(std::move(bundle));
    }
    if (const auto* hub = root.if_contains("RewardHub")) {
        auto rule = rewards.Object(*hub, "RewardHub");
        rewards.Only(rule, "RewardHub", {"BundleId", "DailyLimit"});
        content.rewardHub = {rewards.Text(rule, "RewardHub", "BundleId"),
                             rewards.Integer(rule, "RewardHub", "DailyLimit", 1)};
        // This check has to follow the loop above, so that the hub may name a bundle at any place
        // in the list.
        if (content.Bundle(content.rewardHub.bundleId) == nullptr)
            rewards.Fail("RewardHub.BundleId", "no such bundle \"" + content.rewardHub.bundleId + "\"");
    }

    TitleReader levels(folder / "levels.json");
    // Assigning root replaces the rewards document, so bundles must not be used from here on. What
    // is needed of it already lies in content.
    root = levels.Root();
    levels.Only(root, "", {"Levels"});
    const auto& list = levels.Need(root, "", "Levels");
    if (!list.is_array())
        levels.Fail("Levels", "must be a list");
    for (std::size_t i = 0; i < list.get_array().size(); ++i) {
        std::string at = fmt::format("Levels[{}]", i);
        auto entry = levels.Object(list.get_array()[i], at);
        levels.Only(entry, at, {"LevelId", "RegionId"});
        auto id = levels.Integer(levels.Need(entry, at, "LevelId"), at + ".LevelId", 1);
        // The cost map also serves as the record of ids seen so far, which works because each
        // accepted level gets an entry in it, even one that costs 0.
        if (content.levelEnergyCost.contains(id))
            levels.Fail(at + ".LevelId", "repeats");
        // What a level costs and pays is its LevelData definition's (found by its numeric Id).
        const std::string level = definitions.IdWhere("LevelData", "Id", id);
        if (level.empty())
            levels.Fail(at + ".LevelId", fmt::format("no LevelData definition has the Id {}", id));
        // A definition without m_StaminaCost makes a level that costs 0; it is not a fault.
        content.levelEnergyCost[id] =
            definitions.At(level, "m_StaminaCost") ? definitions.Integer(level, "m_StaminaCost", 0) : 0;
        auto bundle = definitions.Text(level, "m_RewardBundleId");
        // The fault is reported against the definition, since the bundle id is written there and
        // not in levels.json.
        if (content.Bundle(bundle) == nullptr)
            definitions.Fail(level, "m_RewardBundleId", "no such bundle \"" + bundle + "\" in rewards.json");
        content.levelRewardBundle[id] = bundle;
        // A level without RegionId belongs to no region but still has its cost and reward.
        if (entry.contains("RegionId"))
            content.regionLevels[levels.Integer(entry, at, "RegionId", 0)].insert(id);
    }
}

/// What the server pays for one unit of a catalog item is its definition's sell price (`sellData`). The game shows
/// the row of the item's tier, so every row must be that one price.
void ReadSellPrices(TitleContent& content, const Definitions& definitions)
{
    for (auto& item : content.catalog) {
        const auto* rows = definitions.At(item.itemId, "sellData.dataList");
        // Without sell rows in the definition the item keeps the SellPrices read from the catalog.
        if (rows == nullptr)
            continue;
        // The catalog's reader is gone by now, so the message names the file and the item itself.
        if (!item.sellPrices.empty())
            throw ContentFault(
                fmt::format("catalog.json {}.SellPrices: the definition gives this item's sell price", item.itemId));
        if (!rows->is_array())
            definitions.Fail(item.itemId, "sellData.dataList", "must be a list of rows");
        // Empty until the first row is read, which tells "no row yet" apart from a row that holds
        // no amounts.
        std::optional<std::map<std::string, std::int64_t>> price;
        for (std::size_t r = 0; r < rows->get_array().size(); ++r) {
            const std::string at = fmt::format("sellData.dataList.{}", r);
            const auto* row = rows->get_array()[r].if_array();
            if (row == nullptr)
                definitions.Fail(item.itemId, at, "must be a list of amounts");
            std::map<std::string, std::int64_t> amounts;
            for (std::size_t k = 0; k < row->size(); ++k) {
                const auto* entry = (*row)[k].if_object();
                const auto* name = entry ? entry->if_contains("currencyObject") : nullptr;
                const std::string_view wanted = name && name->is_string() ? std::string_view(name->get_string()) : "";
                // Definitions refer to a currency by its name while prices are kept by code, so
                // the row is translated through content.currencies. That list must be loaded
                // before this runs.
                const auto currency = std::ranges::find(content.currencies, wanted, &Currency::name);
                if (currency == content.currencies.end())
                    definitions.Fail(item.itemId, fmt::format("{}.{}.currencyObject", at, k), "is not a currency");
                const auto* value = entry->if_contains("value");
                if (!value || !value->is_int64() || value->get_int64() < 0 || value->get_int64() > 2147483647)
                    definitions.Fail(item.itemId, fmt::format("{}.{}.value", at, k),
                                     "must be an integer from 0 to 2147483647");
                // Amounts of the same currency within one row add up: 100 and 50 give 150.
                amounts[currency->code] += value->get_int64();
            }
            // The rows are compared as maps by code, so the order of amounts within a row doesn't
            // matter. Two rows of 100 pass; 100 followed by 120 is refused at the second row.
            if (price && *price != amounts)
                definitions.Fail(item.itemId, at, "differs from the first row: the server pays one price at any tier");
            price = std::move(amounts);
        }
        // An empty list of rows sets nothing, and the item is left without a sell price.
        if (price)
            item.sellPrices = std::move(*price);
    }
}

} // namespace

void LoadBackendTitle(TitleContent& content, const TitleSource& title)
{
    title.Read([&] { LoadCatalog(content, title.folder, title.definitions); });
    title.Read([&] { LoadEconomy(content, title.folder, title.definitions); });
    // Has to follow the two loads above: it walks the catalog and looks up the currencies. The
    // levels and rewards after it use only the bundles they load themselves.
    title.Read([&] { ReadSellPrices(content, title.definitions); });
    title.Read([&] { LoadLevelsAndRewards(content, title.folder, title.definitions); });
}

} // namespace tavorin::service::functions
