#include "service/content/title_content.h"

#include <algorithm>
#include <boost/json.hpp>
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
                    {"ItemId", "ItemClass", "DisplayName", "Description", "Tags", "CustomData", "Prices", "Stackable",
                     "Container"});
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
        if (content.Item(item.itemId) != nullptr)
            reader.Fail(at + ".ItemId", "repeats " + item.itemId);
        json::array tags(item.tags.begin(), item.tags.end());
        json::object prices;
        for (const auto& [code, amount] : item.prices)
            prices[code] = amount;
        item.json = {{"ItemId", item.itemId},
                     {"ItemClass", item.itemClass},
                     {"DisplayName", item.displayName},
                     {"Description", item.description},
                     {"Tags", tags},
                     {"CustomData", json::serialize(item.customData)},
                     {"VirtualCurrencyPrices", prices},
                     {"IsStackable", item.stackable}};
        if (!item.containerItems.empty() || !item.containerCurrencies.empty()) {
            json::object currencies;
            for (const auto& [code, amount] : item.containerCurrencies)
                currencies[code] = amount;
            item.json["Container"] = {
                {"ItemContents", json::array(item.containerItems.begin(), item.containerItems.end())},
                {"VirtualCurrencyContents", currencies}};
        }
        content.catalog.push_back(std::move(item));
    }
}

void LoadEconomy(TitleContent& content, const std::filesystem::path& folder)
{
    Reader reader(folder / "economy.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Currencies", "AccountLevelXp", "LevelUpReward"});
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
        levels.Only(entry, at, {"LevelId", "EnergyCost", "RewardBundleId"});
        auto id = levels.Integer(levels.Need(entry, at, "LevelId"), at + ".LevelId", 1);
        if (content.levelEnergyCost.contains(id))
            levels.Fail(at + ".LevelId", "repeats");
        content.levelEnergyCost[id] = levels.Integer(entry, at, "EnergyCost", 0);
        auto bundle = levels.Text(entry, at, "RewardBundleId");
        if (content.Bundle(bundle) == nullptr)
            levels.Fail(at + ".RewardBundleId", "no such bundle " + bundle);
        content.levelRewardBundle[id] = bundle;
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
    for (const auto& item : content.catalog)
        for (const auto& [code, amount] : item.prices)
            if (content.FindCurrency(code) == nullptr)
                throw ContentFault(fmt::format("catalog.json {}: unknown currency {}", item.itemId, code));
}

} // namespace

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
    return content;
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

int TitleContent::AccountLevel(std::int64_t experience) const
{
    auto above = std::ranges::upper_bound(accountLevelXp, experience);
    return static_cast<int>(std::distance(accountLevelXp.begin(), above));
}

} // namespace tavorin::service
