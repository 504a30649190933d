#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavorin::service {

/// Bad content: names the file and the key.
class ContentFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ItemGrant {
    std::string itemId;
    std::int64_t count = 1;
    boost::json::object customData;
    std::int64_t weight = 1;
};

struct CatalogItem {
    std::string itemId;
    std::string itemClass;
    std::string displayName;
    std::string description;
    std::vector<std::string> tags;
    boost::json::object customData;
    std::map<std::string, std::int64_t> prices;
    bool stackable = false;
    std::vector<std::string> containerItems;
    std::map<std::string, std::int64_t> containerCurrencies;
    /// The item as the catalog call lists it.
    boost::json::object json;
};

struct Currency {
    std::string code;
    std::string name;
    std::int64_t initial = 0;
    std::int64_t rechargeBase = 0; ///< 0: the currency does not recharge.
    std::int64_t rechargePerLevel = 0;
    std::int64_t rechargeSeconds = 0;
};

struct RewardBundle {
    std::string bundleId;
    std::vector<ItemGrant> items;
    std::vector<std::vector<ItemGrant>> randomItems; ///< one draw from each table.
    std::map<std::string, std::int64_t> currencies;
    std::int64_t experience = 0;
};

struct Settings {
    std::vector<std::string> acceptedVersions;
    bool maintenance = false;
    std::int64_t sessionSeconds = 86400;
    std::vector<std::string> readableByOthers;
};

/// Everything the service reads from content/title/: catalog, currencies, levels, rewards, starter grant,
/// settings and title data. Loaded once; a bad file throws ContentFault.
struct TitleContent {
    std::vector<CatalogItem> catalog;
    std::vector<Currency> currencies;
    std::vector<std::int64_t> accountLevelXp;
    std::map<std::string, std::int64_t> levelUpCurrencies;
    std::map<std::int64_t, std::int64_t> levelEnergyCost;
    std::map<std::int64_t, std::string> levelRewardBundle;
    std::vector<RewardBundle> bundles;
    std::vector<ItemGrant> starterItems;
    Settings settings;
    std::vector<std::pair<std::string, std::string>> titleData; ///< key, JSON text

    /// Reads `folder`; `settingsOverride`, when it names an existing file, replaces settings.json.
    static TitleContent Load(const std::filesystem::path& folder, const std::filesystem::path& settingsOverride = {});

    const CatalogItem* Item(const std::string& itemId) const;
    const Currency* FindCurrency(const std::string& code) const;
    const RewardBundle* Bundle(const std::string& bundleId) const;
    /// Account level (from 1) for total experience.
    int AccountLevel(std::int64_t experience) const;
};

} // namespace tavorin::service
