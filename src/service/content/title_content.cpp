#include "service/content/title_content.h"

#include "rules/progression.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace tavorin::service {

namespace json = boost::json;

namespace {

/// Reads one file with the file name and key path in every error.
class Reader {
public:
    explicit Reader(std::filesystem::path file) : file(std::move(file)) {}

    json::object Root()
    {
        std::ifstream in(file);
        if (!in)
            throw ContentFault(fmt::format("{}: cannot be read", file.string()));
        std::stringstream text;
        text << in.rdbuf();
        std::error_code failure;
        json::value value = json::parse(text.str(), failure);
        if (failure)
            throw ContentFault(fmt::format("{}: not JSON: {}", file.string(), failure.message()));
        return Object(value, "");
    }

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const
    {
        throw ContentFault(fmt::format("{}: {}: {}", file.string(), key.empty() ? "(top)" : key, what));
    }

    json::object Object(const json::value& value, const std::string& key) const
    {
        if (!value.is_object())
            Fail(key, "must be an object");
        return value.get_object();
    }

    void Only(const json::object& object, const std::string& key, std::initializer_list<std::string_view> known) const
    {
        for (const auto& entry : object)
            if (std::ranges::find(known, std::string_view(entry.key())) == known.end())
                Fail(key + "." + std::string(entry.key()), "unknown field");
    }

    const json::value& Need(const json::object& object, const std::string& key, std::string_view field) const
    {
        const auto* value = object.if_contains(field);
        if (value == nullptr)
            Fail(key + "." + std::string(field), "missing");
        return *value;
    }

    std::string Text(const json::object& object, const std::string& key, std::string_view field) const
    {
        const auto& value = Need(object, key, field);
        if (!value.is_string())
            Fail(key + "." + std::string(field), "must be text");
        return std::string(value.get_string());
    }

    bool Bool(const json::object& object, const std::string& key, std::string_view field, bool fallback) const
    {
        const auto* value = object.if_contains(field);
        if (value != nullptr && !value->is_bool())
            Fail(key + "." + std::string(field), "must be true or false");
        return value ? value->get_bool() : fallback;
    }

    std::int64_t Integer(const json::value& value, const std::string& key, std::int64_t low = 0) const
    {
        if (!value.is_int64() || value.get_int64() < low || value.get_int64() > 2147483647)
            Fail(key, fmt::format("must be an integer from {} to 2147483647", low));
        return value.get_int64();
    }

    std::int64_t Integer(const json::object& object, const std::string& key, std::string_view field,
                         std::int64_t fallback, std::int64_t low = 0) const
    {
        const auto* value = object.if_contains(field);
        return value ? Integer(*value, key + "." + std::string(field), low) : fallback;
    }

    std::map<std::string, std::int64_t> Amounts(const json::object& object, const std::string& key,
                                                std::string_view field) const
    {
        std::map<std::string, std::int64_t> amounts;
        if (const auto* value = object.if_contains(field))
            for (const auto& entry : Object(*value, key + "." + std::string(field)))
                amounts[std::string(entry.key())] = Integer(entry.value(), key + "." + std::string(entry.key()));
        return amounts;
    }

    std::vector<ItemGrant> Grants(const json::value& value, const std::string& key) const
    {
        if (!value.is_array())
            Fail(key, "must be a list");
        std::vector<ItemGrant> grants;
        for (std::size_t i = 0; i < value.get_array().size(); ++i) {
            std::string at = fmt::format("{}[{}]", key, i);
            auto entry = Object(value.get_array()[i], at);
            Only(entry, at, {"ItemId", "Count", "CustomData", "Weight"});
            ItemGrant grant{
                Text(entry, at, "ItemId"), Integer(entry, at, "Count", 1, 1), {}, Integer(entry, at, "Weight", 1, 1)};
            if (const auto* custom = entry.if_contains("CustomData"))
                grant.customData = Object(*custom, at + ".CustomData");
            grants.push_back(std::move(grant));
        }
        return grants;
    }

    const std::filesystem::path file;
};

void LoadCatalog(TitleContent& content, const std::filesystem::path& folder)
{
    Reader reader(folder / "catalog.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Items"});
    const auto& items = reader.Need(root, "", "Items");
    if (!items.is_array())
        reader.Fail("Items", "must be a list");
    for (std::size_t i = 0; i < items.get_array().size(); ++i) {
        std::string at = fmt::format("Items[{}]", i);
        auto entry = reader.Object(items.get_array()[i], at);
        reader.Only(entry, at,
                    {"ItemId", "ItemClass", "DisplayName", "Description", "Tags", "CustomData", "Prices", "RealPrices",
                     "SellPrices", "Stackable", "Container", "Bundle"});
        CatalogItem item;
        item.itemId = reader.Text(entry, at, "ItemId");
        item.itemClass = reader.Text(entry, at, "ItemClass");
        item.displayName = reader.Text(entry, at, "DisplayName");
        item.description = reader.Text(entry, at, "Description");
        if (const auto* tags = entry.if_contains("Tags"); tags && tags->is_array())
            for (const auto& tag : tags->get_array())
                if (tag.is_string())
                    item.tags.emplace_back(tag.get_string());
        if (const auto* custom = entry.if_contains("CustomData"))
            item.customData = reader.Object(*custom, at + ".CustomData");
        item.prices = reader.Amounts(entry, at, "Prices");
        item.realPrices = reader.Amounts(entry, at, "RealPrices");
        item.sellPrices = reader.Amounts(entry, at, "SellPrices");
        if (const auto* stackable = entry.if_contains("Stackable"))
            item.stackable = stackable->is_bool() && stackable->get_bool();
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
        if (content.Item(item.itemId) != nullptr)
            reader.Fail(at + ".ItemId", "repeats " + item.itemId);
        json::array tags(item.tags.begin(), item.tags.end());
        json::object prices;
        for (const auto& [code, amount] : item.prices)
            prices[code] = amount;
        json::object realPrices;
        for (const auto& [code, amount] : item.realPrices)
            realPrices[code] = amount;
        item.json = {{"ItemId", item.itemId},
                     {"ItemClass", item.itemClass},
                     {"DisplayName", item.displayName},
                     {"Description", item.description},
                     {"Tags", tags},
                     {"CustomData", json::serialize(item.customData)},
                     {"VirtualCurrencyPrices", prices},
                     {"RealCurrencyPrices", realPrices},
                     {"IsStackable", item.stackable}};
        if (!item.containerItems.empty() || !item.containerCurrencies.empty()) {
            json::object currencies;
            for (const auto& [code, amount] : item.containerCurrencies)
                currencies[code] = amount;
            item.json["Container"] = {
                {"ItemContents", json::array(item.containerItems.begin(), item.containerItems.end())},
                {"VirtualCurrencyContents", currencies}};
        }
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

void LoadEconomy(TitleContent& content, const std::filesystem::path& folder)
{
    Reader reader(folder / "economy.json");
    auto root = reader.Root();
    reader.Only(root, "",
                {"Currencies", "AccountLevelXp", "LevelUpReward", "InventoryHardLimits", "InventorySlotPurchase"});
    const auto& currencies = reader.Need(root, "", "Currencies");
    if (!currencies.is_array())
        reader.Fail("Currencies", "must be a list");
    for (std::size_t i = 0; i < currencies.get_array().size(); ++i) {
        std::string at = fmt::format("Currencies[{}]", i);
        auto entry = reader.Object(currencies.get_array()[i], at);
        reader.Only(entry, at, {"Code", "Name", "Initial", "Recharge"});
        Currency currency{reader.Text(entry, at, "Code"), reader.Text(entry, at, "Name"),
                          reader.Integer(entry, at, "Initial", 0)};
        if (const auto* recharge = entry.if_contains("Recharge")) {
            auto rule = reader.Object(*recharge, at + ".Recharge");
            reader.Only(rule, at + ".Recharge", {"Base", "PerLevel", "Seconds"});
            currency.rechargeBase = reader.Integer(rule, at + ".Recharge", "Base", 0, 1);
            currency.rechargePerLevel = reader.Integer(rule, at + ".Recharge", "PerLevel", 0);
            currency.rechargeSeconds = reader.Integer(rule, at + ".Recharge", "Seconds", 60, 1);
        }
        content.currencies.push_back(std::move(currency));
    }
    content.inventoryHardLimits = reader.Amounts(root, "", "InventoryHardLimits");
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
    const auto& levels = reader.Need(root, "", "AccountLevelXp");
    if (!levels.is_array() || levels.get_array().empty())
        reader.Fail("AccountLevelXp", "must be a list starting at 0");
    for (std::size_t i = 0; i < levels.get_array().size(); ++i)
        content.accountLevelXp.push_back(reader.Integer(levels.get_array()[i], fmt::format("AccountLevelXp[{}]", i)));
    if (!std::ranges::is_sorted(content.accountLevelXp) || content.accountLevelXp.front() != 0)
        reader.Fail("AccountLevelXp", "must rise from 0");
    if (const auto* reward = root.if_contains("LevelUpReward")) {
        auto rule = reader.Object(*reward, "LevelUpReward");
        reader.Only(rule, "LevelUpReward", {"Currencies"});
        content.levelUpCurrencies = reader.Amounts(rule, "LevelUpReward", "Currencies");
    }
}

void LoadLevelsAndRewards(TitleContent& content, const std::filesystem::path& folder)
{
    Reader rewards(folder / "rewards.json");
    auto root = rewards.Root();
    rewards.Only(root, "", {"Bundles"});
    const auto& bundles = rewards.Need(root, "", "Bundles");
    if (!bundles.is_array())
        rewards.Fail("Bundles", "must be a list");
    for (std::size_t i = 0; i < bundles.get_array().size(); ++i) {
        std::string at = fmt::format("Bundles[{}]", i);
        auto entry = rewards.Object(bundles.get_array()[i], at);
        rewards.Only(entry, at, {"BundleId", "Items", "RandomItems", "Currencies", "Experience"});
        RewardBundle bundle{rewards.Text(entry, at, "BundleId"),
                            {},
                            {},
                            rewards.Amounts(entry, at, "Currencies"),
                            rewards.Integer(entry, at, "Experience", 0)};
        if (const auto* items = entry.if_contains("Items"))
            bundle.items = rewards.Grants(*items, at + ".Items");
        if (const auto* tables = entry.if_contains("RandomItems"); tables && tables->is_array())
            for (std::size_t t = 0; t < tables->get_array().size(); ++t)
                bundle.randomItems.push_back(
                    rewards.Grants(tables->get_array()[t], fmt::format("{}.RandomItems[{}]", at, t)));
        content.bundles.push_back(std::move(bundle));
    }

    Reader levels(folder / "levels.json");
    root = levels.Root();
    levels.Only(root, "", {"Levels"});
    const auto& list = levels.Need(root, "", "Levels");
    if (!list.is_array())
        levels.Fail("Levels", "must be a list");
    for (std::size_t i = 0; i < list.get_array().size(); ++i) {
        std::string at = fmt::format("Levels[{}]", i);
        auto entry = levels.Object(list.get_array()[i], at);
        levels.Only(entry, at, {"LevelId", "RegionId", "EnergyCost", "RewardBundleId"});
        auto id = levels.Integer(levels.Need(entry, at, "LevelId"), at + ".LevelId", 1);
        if (content.levelEnergyCost.contains(id))
            levels.Fail(at + ".LevelId", "repeats");
        content.levelEnergyCost[id] = levels.Integer(entry, at, "EnergyCost", 0);
        auto bundle = levels.Text(entry, at, "RewardBundleId");
        if (content.Bundle(bundle) == nullptr)
            levels.Fail(at + ".RewardBundleId", "no such bundle " + bundle);
        content.levelRewardBundle[id] = bundle;
        if (entry.contains("RegionId"))
            content.regionLevels[levels.Integer(entry, at, "RegionId", 0)].insert(id);
    }
}

void LoadStarterAndSettings(TitleContent& content, const std::filesystem::path& folder,
                            const std::filesystem::path& settingsFile)
{
    Reader starter(folder / "starter.json");
    auto root = starter.Root();
    starter.Only(root, "", {"Items"});
    content.starterItems = starter.Grants(starter.Need(root, "", "Items"), "Items");

    Reader settings(settingsFile);
    root = settings.Root();
    settings.Only(root, "", {"AcceptedVersions", "Maintenance", "SessionSeconds", "ReadableByOthers"});
    for (const auto& version : settings.Need(root, "", "AcceptedVersions").as_array())
        if (version.is_string())
            content.settings.acceptedVersions.emplace_back(version.get_string());
    if (const auto* maintenance = root.if_contains("Maintenance"))
        content.settings.maintenance = maintenance->is_bool() && maintenance->get_bool();
    content.settings.sessionSeconds = settings.Integer(root, "", "SessionSeconds", 86400, 60);
    if (const auto* readable = root.if_contains("ReadableByOthers"); readable && readable->is_array())
        for (const auto& key : readable->get_array())
            if (key.is_string())
                content.settings.readableByOthers.emplace_back(key.get_string());

    Reader title(folder / "title_data.json");
    for (const auto& entry : title.Root())
        content.titleData.emplace_back(std::string(entry.key()), entry.value().is_string()
                                                                     ? std::string(entry.value().get_string())
                                                                     : json::serialize(entry.value()));
}

void LoadStores(TitleContent& content, const std::filesystem::path& folder)
{
    Reader reader(folder / "stores.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Stores", "PurchaseLimits", "GemBonusPacks"});
    const auto& stores = reader.Need(root, "", "Stores");
    if (!stores.is_array())
        reader.Fail("Stores", "must be a list");
    for (std::size_t i = 0; i < stores.get_array().size(); ++i) {
        std::string at = fmt::format("Stores[{}]", i);
        auto entry = reader.Object(stores.get_array()[i], at);
        reader.Only(entry, at, {"StoreId", "DisplayName", "Description", "Items"});
        Store store{reader.Text(entry, at, "StoreId"),
                    reader.Text(entry, at, "DisplayName"),
                    reader.Text(entry, at, "Description"),
                    {}};
        const auto& items = reader.Need(entry, at, "Items");
        if (!items.is_array())
            reader.Fail(at + ".Items", "must be a list of item ids");
        for (const auto& id : items.get_array()) {
            if (!id.is_string())
                reader.Fail(at + ".Items", "must be a list of item ids");
            const auto* item = content.Item(std::string(id.get_string()));
            if (item == nullptr)
                reader.Fail(at + ".Items", fmt::format("item {} is not in the catalog", id.get_string()));
            // The shop shows the store's price and debits the catalog's, so both are the one catalog price; a
            // real-money product has its one price in money instead.
            if (item->prices.size() + item->realPrices.size() != 1)
                reader.Fail(at + ".Items", fmt::format("item {} must have exactly one price", item->itemId));
            store.itemIds.push_back(item->itemId);
        }
        if (content.FindStore(store.storeId) != nullptr)
            reader.Fail(at + ".StoreId", "repeats " + store.storeId);
        content.stores.push_back(std::move(store));
    }
    if (const auto* limits = root.if_contains("PurchaseLimits")) {
        if (!limits->is_array())
            reader.Fail("PurchaseLimits", "must be a list");
        for (std::size_t i = 0; i < limits->get_array().size(); ++i) {
            std::string at = fmt::format("PurchaseLimits[{}]", i);
            auto entry = reader.Object(limits->get_array()[i], at);
            reader.Only(entry, at, {"ItemId", "Type", "MaxLimit"});
            PurchaseLimit limit{reader.Text(entry, at, "ItemId"), reader.Text(entry, at, "Type"),
                                reader.Integer(entry, at, "MaxLimit", 1, 1)};
            if (content.Item(limit.itemId) == nullptr)
                reader.Fail(at + ".ItemId", fmt::format("item {} is not in the catalog", limit.itemId));
            constexpr std::array<std::string_view, 4> periods = {"Daily", "Weekly", "Monthly", "Once"};
            if (std::ranges::find(periods, limit.type) == periods.end())
                reader.Fail(at + ".Type", "must be Daily, Weekly, Monthly or Once");
            if (content.Limit(limit.itemId) != nullptr)
                reader.Fail(at + ".ItemId", "repeats " + limit.itemId);
            content.purchaseLimits.push_back(std::move(limit));
        }
    }
    if (const auto* packs = root.if_contains("GemBonusPacks")) {
        if (!packs->is_array())
            reader.Fail("GemBonusPacks", "must be a list of item ids");
        for (const auto& id : packs->get_array()) {
            const auto* item = id.is_string() ? content.Item(std::string(id.get_string())) : nullptr;
            if (item == nullptr || item->realPrices.empty() || !item->bundleCurrencies.contains("GM"))
                reader.Fail("GemBonusPacks", "must list real-money gem packs of the catalog");
            content.gemBonusPacks.push_back(item->itemId);
        }
    }
}

void LoadSocial(TitleContent& content, const std::filesystem::path& folder)
{
    Reader reader(folder / "social.json");
    auto root = reader.Root();
    reader.Only(root, "", {"SupportCharacters", "LenderReward", "SeededPlayers"});
    const auto& heroes = reader.Need(root, "", "SupportCharacters");
    if (!heroes.is_array() || heroes.get_array().empty())
        reader.Fail("SupportCharacters", "must be a list of hero ids");
    for (const auto& id : heroes.get_array()) {
        const auto* item = id.is_string() ? content.Item(std::string(id.get_string())) : nullptr;
        if (item == nullptr || item->itemClass != "character")
            reader.Fail("SupportCharacters", "must list heroes of the catalog");
        content.social.supportCharacters.push_back(item->itemId);
    }
    content.social.lenderReward = reader.Amounts(root, "", "LenderReward");
    auto seeded = reader.Object(reader.Need(root, "", "SeededPlayers"), "SeededPlayers");
    reader.Only(seeded, "SeededPlayers", {"Names", "FriendsOfNewAccount", "RequestsToNewAccount"});
    const auto& names = reader.Need(seeded, "SeededPlayers", "Names");
    if (!names.is_array())
        reader.Fail("SeededPlayers.Names", "must be a list of names");
    for (const auto& name : names.get_array()) {
        if (!name.is_string() || name.get_string().size() < 3 || name.get_string().size() > 25)
            reader.Fail("SeededPlayers.Names", "must be names of 3 to 25 characters");
        content.social.seededNames.emplace_back(name.get_string());
    }
    auto count = static_cast<std::int64_t>(content.social.seededNames.size());
    content.social.friendsOfNewAccount =
        static_cast<int>(reader.Integer(seeded, "SeededPlayers", "FriendsOfNewAccount", 0));
    content.social.requestsToNewAccount =
        static_cast<int>(reader.Integer(seeded, "SeededPlayers", "RequestsToNewAccount", 0));
    if (content.social.friendsOfNewAccount + content.social.requestsToNewAccount > count)
        reader.Fail("SeededPlayers", "asks for more friends and requests than there are players");
}

/// The mask of a schedule text: tokens joined by bare commas; unknown tokens are a content error.
int ScheduleMask(const Reader& reader, const std::string& key, const std::string& text)
{
    static const std::map<std::string, int, std::less<>> tokens = {
        {"Sunday", 1},  {"Monday", 2},    {"Tuesday", 4},   {"Wednesday", 8}, {"Thursday", 16},
        {"Friday", 32}, {"Saturday", 64}, {"Weekdays", 62}, {"Weekends", 65}, {"All", 127}};
    int mask = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find(',', start), text.size());
        auto found = tokens.find(std::string_view(text).substr(start, end - start));
        if (found == tokens.end())
            reader.Fail(key, fmt::format("unknown day in \"{}\"", text));
        mask |= found->second;
        start = end + 1;
    }
    return mask;
}

void LoadDungeons(TitleContent& content, const std::filesystem::path& folder)
{
    Reader reader(folder / "dungeons.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Passes", "Dungeons"});
    const auto& passes = reader.Need(root, "", "Passes");
    if (!passes.is_array())
        reader.Fail("Passes", "must be a list");
    for (std::size_t i = 0; i < passes.get_array().size(); ++i) {
        std::string at = fmt::format("Passes[{}]", i);
        auto entry = reader.Object(passes.get_array()[i], at);
        reader.Only(entry, at, {"KeyObject", "KeyCost"});
        DungeonPass pass{reader.Text(entry, at, "KeyObject"), "", reader.Integer(entry, at, "KeyCost", 1, 1)};
        auto currency = std::ranges::find(content.currencies, pass.keyObject, &Currency::name);
        if (currency == content.currencies.end())
            reader.Fail(at + ".KeyObject", "names no currency");
        pass.code = currency->code;
        content.passes.push_back(std::move(pass));
    }
    const auto& dungeons = reader.Need(root, "", "Dungeons");
    if (!dungeons.is_array())
        reader.Fail("Dungeons", "must be a list");
    for (std::size_t i = 0; i < dungeons.get_array().size(); ++i) {
        std::string at = fmt::format("Dungeons[{}]", i);
        auto entry = reader.Object(dungeons.get_array()[i], at);
        reader.Only(entry, at,
                    {"DungeonID", "DungeonType", "DungeonName", "KeyObject", "Description", "Schedule", "ShowSchedule",
                     "ShowEnemyIntel", "LootShowType", "Difficulties"});
        Dungeon dungeon;
        dungeon.dungeonId = reader.Text(entry, at, "DungeonID");
        dungeon.dungeonType = reader.Text(entry, at, "DungeonType");
        if (dungeon.dungeonType != "Affinity" && dungeon.dungeonType != "RuridozoRush" && dungeon.dungeonType != "Exp")
            reader.Fail(at + ".DungeonType", "must be Affinity, RuridozoRush or Exp");
        dungeon.dungeonName = reader.Text(entry, at, "DungeonName");
        dungeon.keyObject = reader.Text(entry, at, "KeyObject");
        if (content.Pass(dungeon.keyObject) == nullptr)
            reader.Fail(at + ".KeyObject", "names no pass");
        dungeon.description = reader.Text(entry, at, "Description");
        dungeon.scheduleText = reader.Text(entry, at, "Schedule");
        dungeon.schedule = ScheduleMask(reader, at + ".Schedule", dungeon.scheduleText);
        dungeon.showSchedule = reader.Bool(entry, at, "ShowSchedule", true);
        dungeon.showEnemyIntel = reader.Bool(entry, at, "ShowEnemyIntel", true);
        dungeon.lootShowType = reader.Text(entry, at, "LootShowType");
        auto levels = reader.Object(reader.Need(entry, at, "Difficulties"), at + ".Difficulties");
        for (std::string_view difficulty : {"Easy", "Normal", "Hard", "Extreme"}) {
            std::string where = at + ".Difficulties." + std::string(difficulty);
            auto record = reader.Object(reader.Need(levels, at + ".Difficulties", difficulty), where);
            reader.Only(record, where, {"LevelData", "RewardID"});
            DungeonRecord level{reader.Text(record, where, "LevelData"), reader.Text(record, where, "RewardID")};
            if (content.Bundle(level.rewardId) == nullptr)
                reader.Fail(where + ".RewardID", "no such bundle " + level.rewardId);
            dungeon.difficulties[std::string(difficulty)] = std::move(level);
        }
        content.dungeons.push_back(std::move(dungeon));
    }
    for (std::string_view type : {"RuridozoRush", "Exp"})
        if (std::ranges::find(content.dungeons, type, &Dungeon::dungeonType) == content.dungeons.end())
            reader.Fail("Dungeons", fmt::format("needs a dungeon of type {}: the game always lists one", type));
}

void CheckReferences(const TitleContent& content)
{
    auto check = [&](const std::string& where, const std::string& itemId) {
        if (content.Item(itemId) == nullptr)
            throw ContentFault(fmt::format("{}: item {} is not in the catalog", where, itemId));
    };
    for (const auto& grant : content.starterItems)
        check("starter.json", grant.itemId);
    for (const auto& bundle : content.bundles) {
        for (const auto& grant : bundle.items)
            check("rewards.json " + bundle.bundleId, grant.itemId);
        for (const auto& table : bundle.randomItems)
            for (const auto& grant : table)
                check("rewards.json " + bundle.bundleId, grant.itemId);
        for (const auto& [code, amount] : bundle.currencies)
            if (content.FindCurrency(code) == nullptr)
                throw ContentFault(fmt::format("rewards.json {}: unknown currency {}", bundle.bundleId, code));
    }
    for (const auto& item : content.catalog) {
        for (const auto& [code, amount] : item.prices)
            if (content.FindCurrency(code) == nullptr)
                throw ContentFault(fmt::format("catalog.json {}: unknown currency {}", item.itemId, code));
        for (const auto& id : item.bundleItems)
            check("catalog.json " + item.itemId + ".Bundle", id);
        for (const auto& [code, amount] : item.bundleCurrencies)
            if (content.FindCurrency(code) == nullptr)
                throw ContentFault(fmt::format("catalog.json {}.Bundle: unknown currency {}", item.itemId, code));
    }
}

// A recruitment names its pool (a reward bundle) and its pulls in custom data, and a ticket names its recruitment.
void CheckRecruitments(const TitleContent& content)
{
    for (const auto& item : content.catalog) {
        const std::string at = "catalog.json " + item.itemId + ".CustomData";
        if (const auto* pool = item.customData.if_contains("GachaPool")) {
            if (!pool->is_string() || content.Bundle(std::string(pool->get_string())) == nullptr)
                throw ContentFault(at + ".GachaPool: must name a bundle of rewards.json");
            const auto* pulls = item.customData.if_contains("Pulls");
            if (pulls && (!pulls->is_int64() || pulls->get_int64() < 1 || pulls->get_int64() > 100))
                throw ContentFault(at + ".Pulls: must be an integer from 1 to 100");
        }
        if (const auto* gacha = item.customData.if_contains("GachaId")) {
            const auto* target = gacha->is_string() ? content.Item(std::string(gacha->get_string())) : nullptr;
            if (target == nullptr || !target->customData.contains("GachaPool"))
                throw ContentFault(at + ".GachaId: must name a recruitment of the catalog");
            if (!item.stackable)
                throw ContentFault(at + ".GachaId: a ticket must be stackable");
        }
    }
}

CurrencyAmount Amount(const Reader& reader, const json::object& root, const std::string& key,
                      std::string_view amountField)
{
    auto entry = reader.Object(reader.Need(root, "", key), key);
    CurrencyAmount amount{reader.Text(entry, key, "Currency"), reader.Integer(entry, key, amountField, 0, 1)};
    return amount;
}

std::int64_t ParseIsoTime(const Reader& reader, const std::string& key, const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ", &year, &month, &day, &hour, &minute, &second) != 6)
        reader.Fail(key, "must be a UTC time like 2024-01-01T00:00:00Z");
    // Days from the civil date (proleptic Gregorian calendar).
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

void LoadLiveRewards(TitleContent& content, const std::filesystem::path& folder)
{
    Reader reader(folder / "live_rewards.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Revive", "CodexReward", "RegionReward", "DailyCalendars", "LevelRewards"});
    auto& live = content.live;
    live.revive = Amount(reader, root, "Revive", "Cost");
    live.codexReward = Amount(reader, root, "CodexReward", "Amount");
    live.regionReward = Amount(reader, root, "RegionReward", "Amount");
    auto region = reader.Object(reader.Need(root, "", "RegionReward"), "RegionReward");
    live.maxTurnsForFullStars = reader.Integer(region, "RegionReward", "MaxTurnsForFullStars", 6, 1);
    for (const auto* amount : {&live.revive, &live.codexReward, &live.regionReward})
        if (content.FindCurrency(amount->code) == nullptr)
            reader.Fail(amount->code, "is not a currency");
    auto calendars = reader.Object(reader.Need(root, "", "DailyCalendars"), "DailyCalendars");
    for (const auto& entry : calendars) {
        std::string at = "DailyCalendars." + std::string(entry.key());
        auto calendar = reader.Object(entry.value(), at);
        reader.Only(calendar, at, {"StartTime", "EndTime", "Days"});
        DailyCalendar read;
        read.calendarId = std::string(entry.key());
        read.startTime = ParseIsoTime(reader, at + ".StartTime", reader.Text(calendar, at, "StartTime"));
        read.endTime = ParseIsoTime(reader, at + ".EndTime", reader.Text(calendar, at, "EndTime"));
        const auto& days = reader.Need(calendar, at, "Days");
        if (!days.is_array() || days.get_array().empty())
            reader.Fail(at + ".Days", "must list at least one day");
        for (std::size_t i = 0; i < days.get_array().size(); ++i) {
            std::string dayAt = fmt::format("{}.Days[{}]", at, i);
            auto day = reader.Object(days.get_array()[i], dayAt);
            reader.Only(day, dayAt, {"Items", "Currencies"});
            RewardBundle bundle;
            bundle.bundleId = fmt::format("{}.{}", read.calendarId, i + 1);
            if (const auto* items = day.if_contains("Items"))
                bundle.items = reader.Grants(*items, dayAt + ".Items");
            bundle.currencies = reader.Amounts(day, dayAt, "Currencies");
            for (const auto& grant : bundle.items)
                if (content.Item(grant.itemId) == nullptr)
                    reader.Fail(dayAt, grant.itemId + " is not in the catalog");
            for (const auto& [code, amount] : bundle.currencies)
                if (content.FindCurrency(code) == nullptr)
                    reader.Fail(dayAt, code + " is not a currency");
            read.days.push_back(std::move(bundle));
        }
        live.calendars.push_back(std::move(read));
    }
    auto track = reader.Object(reader.Need(root, "", "LevelRewards"), "LevelRewards");
    live.premiumItemId = reader.Text(track, "LevelRewards", "PremiumItemId");
    const auto& entries = reader.Need(track, "LevelRewards", "Track");
    if (!entries.is_array())
        reader.Fail("LevelRewards.Track", "must be a list");
    for (std::size_t i = 0; i < entries.get_array().size(); ++i) {
        std::string at = fmt::format("LevelRewards.Track[{}]", i);
        auto entry = reader.Object(entries.get_array()[i], at);
        reader.Only(entry, at, {"Requirement", "NormalItem", "PremiumItem"});
        LevelRewardEntry read{reader.Integer(entry, at, "Requirement", 1, 1), reader.Text(entry, at, "NormalItem"),
                              reader.Text(entry, at, "PremiumItem")};
        for (const auto& id : {read.normalItem, read.premiumItem}) {
            const auto* item = content.Item(id);
            if (item == nullptr || (item->containerItems.empty() && item->containerCurrencies.empty()))
                reader.Fail(at, id + " is not a container of the catalog");
        }
        live.levelRewards.push_back(std::move(read));
    }
    if (content.Item(live.premiumItemId) == nullptr)
        reader.Fail("LevelRewards.PremiumItemId", "is not in the catalog");
}

std::vector<CostCurve> Curves(const Reader& reader, const json::object& object, const std::string& key,
                              std::string_view field)
{
    std::string at = key + "." + std::string(field);
    const auto& list = reader.Need(object, key, field);
    if (!list.is_array() || list.get_array().empty())
        reader.Fail(at, "must list one [min, max] pair per rarity");
    std::vector<CostCurve> curves;
    for (const auto& pair : list.get_array()) {
        if (!pair.is_array() || pair.get_array().size() != 2)
            reader.Fail(at, "must list [min, max] pairs");
        curves.push_back({reader.Integer(pair.get_array()[0], at), reader.Integer(pair.get_array()[1], at)});
    }
    return curves;
}

std::vector<std::int64_t> Integers(const Reader& reader, const json::object& object, std::string_view field,
                                   std::int64_t low)
{
    const auto& list = reader.Need(object, "", field);
    if (!list.is_array() || list.get_array().empty())
        reader.Fail(std::string(field), "must be a list of integers");
    std::vector<std::int64_t> values;
    for (const auto& value : list.get_array())
        values.push_back(reader.Integer(value, std::string(field), low));
    return values;
}

void LoadUpgrades(TitleContent& content, const std::filesystem::path& folder)
{
    Reader reader(folder / "upgrades.json");
    auto root = reader.Root();
    reader.Only(root, "",
                {"CardCurve", "HeroTierCaps", "GearLevelCaps", "GearAwakenLevels", "MaxAwaken", "Rarities",
                 "PowerUpChips", "Boost", "RankUp", "HeroAwaken", "GearAwaken", "Fragments", "FragmentsPerHero",
                 "FragmentsFromHero"});
    auto& rules = content.upgrades;
    auto curve = reader.Object(reader.Need(root, "", "CardCurve"), "CardCurve");
    rules.cardBaseXp = reader.Integer(curve, "CardCurve", "BaseXp", 100, 1);
    const auto& mult = reader.Need(curve, "CardCurve", "XpMultPerLevel");
    if (!mult.is_number() || mult.to_number<double>() <= 0)
        reader.Fail("CardCurve.XpMultPerLevel", "must be a positive number");
    rules.cardXpMultPerLevel = static_cast<float>(mult.to_number<double>());
    for (auto cap : Integers(reader, root, "HeroTierCaps", 1))
        rules.heroTierCaps.push_back(static_cast<int>(cap));
    for (auto cap : Integers(reader, root, "GearLevelCaps", 1))
        rules.gearLevelCaps.push_back(static_cast<int>(cap));
    rules.gearAwakenLevels = static_cast<int>(reader.Integer(root, "", "GearAwakenLevels", 10));
    rules.maxAwaken = static_cast<int>(reader.Integer(root, "", "MaxAwaken", 5));
    for (const auto& entry : reader.Object(reader.Need(root, "", "Rarities"), "Rarities"))
        rules.rarities[std::string(entry.key())] = static_cast<int>(reader.Integer(entry.value(), "Rarities"));
    const auto& chips = reader.Need(root, "", "PowerUpChips");
    if (!chips.is_array())
        reader.Fail("PowerUpChips", "must be a list");
    for (const auto& chip : chips.get_array()) {
        auto entry = reader.Object(chip, "PowerUpChips");
        rules.chips.push_back({reader.Text(entry, "PowerUpChips", "ItemId"),
                               reader.Integer(entry, "PowerUpChips", "ScrapCost", 0),
                               reader.Integer(entry, "PowerUpChips", "BaseXp", 0, 1)});
    }
    auto boost = reader.Object(reader.Need(root, "", "Boost"), "Boost");
    for (auto percent : Integers(reader, boost, "Percentages", 0))
        rules.boostPercentages.push_back(static_cast<int>(percent));
    rules.boostWeights = Integers(reader, boost, "Weights", 1);
    if (rules.boostWeights.size() != rules.boostPercentages.size())
        reader.Fail("Boost.Weights", "must give one weight per percentage");
    rules.boostGemCost = reader.Integer(boost, "Boost", "GemCost", 100);
    auto rankUp = reader.Object(reader.Need(root, "", "RankUp"), "RankUp");
    rules.rankUpCurrency = reader.Text(rankUp, "RankUp", "Currency");
    rules.rankUpMaterial = reader.Text(rankUp, "RankUp", "Material");
    rules.rankUpCurrencyCurves = Curves(reader, rankUp, "RankUp", "CurrencyCurves");
    rules.rankUpMaterialCurves = Curves(reader, rankUp, "RankUp", "MaterialCurves");
    rules.rankUpFragmentCurves = Curves(reader, rankUp, "RankUp", "FragmentCurves");
    auto awaken = reader.Object(reader.Need(root, "", "HeroAwaken"), "HeroAwaken");
    rules.awakenCurrency = reader.Text(awaken, "HeroAwaken", "Currency");
    rules.awakenModule = reader.Text(awaken, "HeroAwaken", "Module");
    rules.awakenCurrencyCurves = Curves(reader, awaken, "HeroAwaken", "CurrencyCurves");
    rules.awakenModuleCurves = Curves(reader, awaken, "HeroAwaken", "ModuleCurves");
    rules.awakenFragmentCurves = Curves(reader, awaken, "HeroAwaken", "FragmentCurves");
    auto gear = reader.Object(reader.Need(root, "", "GearAwaken"), "GearAwaken");
    rules.gearAwakenCurrency = reader.Text(gear, "GearAwaken", "Currency");
    rules.gearAwakenCurrencyCurves = Curves(reader, gear, "GearAwaken", "CurrencyCurves");
    for (const auto& entry : reader.Object(reader.Need(root, "", "Fragments"), "Fragments")) {
        if (!entry.value().is_string())
            reader.Fail("Fragments." + std::string(entry.key()), "must be text");
        rules.fragments[std::string(entry.key())] = std::string(entry.value().get_string());
    }
    rules.fragmentsPerHero = reader.Integer(root, "", "FragmentsPerHero", 50, 1);
    rules.fragmentsFromHero = Integers(reader, root, "FragmentsFromHero", 0);
    for (const auto& code : {rules.rankUpCurrency, rules.awakenCurrency, rules.gearAwakenCurrency})
        if (content.FindCurrency(code) == nullptr)
            reader.Fail(code, "is not a currency");
    std::vector<std::string> items{rules.rankUpMaterial, rules.awakenModule};
    for (const auto& chip : rules.chips)
        items.push_back(chip.itemId);
    for (const auto& [hero, fragment] : rules.fragments)
        items.push_back(fragment);
    for (const auto& id : items)
        if (content.Item(id) == nullptr)
            reader.Fail(id, "is not in the catalog");
}

} // namespace

void LoadCoupons(TitleContent& content, const std::filesystem::path& folder)
{
    Reader reader(folder / "coupons.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Coupons"});
    const auto& coupons = reader.Need(root, "", "Coupons");
    if (!coupons.is_array())
        reader.Fail("Coupons", "must be a list");
    for (std::size_t i = 0; i < coupons.get_array().size(); ++i) {
        std::string at = fmt::format("Coupons[{}]", i);
        auto entry = reader.Object(coupons.get_array()[i], at);
        reader.Only(entry, at, {"CouponCode", "Items"});
        Coupon coupon{reader.Text(entry, at, "CouponCode"),
                      reader.Grants(reader.Need(entry, at, "Items"), at + ".Items")};
        if (coupon.code.empty())
            reader.Fail(at + ".CouponCode", "must not be empty");
        if (content.FindCoupon(coupon.code) != nullptr)
            reader.Fail(at + ".CouponCode", "repeats " + coupon.code);
        for (const auto& grant : coupon.items)
            if (content.Item(grant.itemId) == nullptr)
                reader.Fail(at + ".Items", "unknown item " + grant.itemId);
        content.coupons.push_back(std::move(coupon));
    }
}

TitleContent TitleContent::Load(const std::filesystem::path& folder, const std::filesystem::path& settingsOverride)
{
    TitleContent content;
    LoadCatalog(content, folder);
    LoadEconomy(content, folder);
    LoadLevelsAndRewards(content, folder);
    std::error_code missing;
    bool overridden = !settingsOverride.empty() && std::filesystem::exists(settingsOverride, missing);
    LoadStarterAndSettings(content, folder, overridden ? settingsOverride : folder / "settings.json");
    CheckReferences(content);
    CheckRecruitments(content);
    LoadStores(content, folder);
    LoadSocial(content, folder);
    LoadDungeons(content, folder);
    content.downloads = Downloads::Load(folder);
    LoadCoupons(content, folder);
    LoadLiveRewards(content, folder);
    LoadUpgrades(content, folder);
    return content;
}

const Coupon* TitleContent::FindCoupon(const std::string& code) const
{
    auto found = std::ranges::find(coupons, code, &Coupon::code);
    return found == coupons.end() ? nullptr : &*found;
}

const CatalogItem* TitleContent::Item(const std::string& itemId) const
{
    auto found = std::ranges::find(catalog, itemId, &CatalogItem::itemId);
    return found == catalog.end() ? nullptr : &*found;
}

const Currency* TitleContent::FindCurrency(const std::string& code) const
{
    auto found = std::ranges::find(currencies, code, &Currency::code);
    return found == currencies.end() ? nullptr : &*found;
}

const RewardBundle* TitleContent::Bundle(const std::string& bundleId) const
{
    auto found = std::ranges::find(bundles, bundleId, &RewardBundle::bundleId);
    return found == bundles.end() ? nullptr : &*found;
}

const Store* TitleContent::FindStore(const std::string& storeId) const
{
    auto found = std::ranges::find(stores, storeId, &Store::storeId);
    return found == stores.end() ? nullptr : &*found;
}

const PurchaseLimit* TitleContent::Limit(const std::string& itemId) const
{
    auto found = std::ranges::find(purchaseLimits, itemId, &PurchaseLimit::itemId);
    return found == purchaseLimits.end() ? nullptr : &*found;
}

const DungeonPass* TitleContent::Pass(const std::string& keyObject) const
{
    auto found = std::ranges::find(passes, keyObject, &DungeonPass::keyObject);
    return found == passes.end() ? nullptr : &*found;
}

int TitleContent::AccountLevel(std::int64_t experience) const
{
    return tavorin::rules::AccountLevel(accountLevelXp, experience);
}

} // namespace tavorin::service
