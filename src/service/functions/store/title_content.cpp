/*
 * Reads the store's title data into TitleContent and stops at the first fault with a message
 * naming the place. LoadStoreTitle first checks the recruitments of the catalog, then loads
 * stores.json and coupons.json. All three steps look items up in content, so the catalog must be
 * filled before they run, and the reward bundles too for the recruitment check. The store handlers
 * rely on what is checked here, such as a bonus pack being in the catalog.
 */
#include "service/functions/store/title_content.h"

#include "service/content/title_reader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <string>

namespace tavorin::service::functions {

namespace {

// A recruitment names its pool (a reward bundle) and its pulls in custom data, and a ticket names its recruitment.
void CheckRecruitments(const TitleContent& content)
{
    for (const auto& item : content.catalog) {
        const std::string at = "catalog.json " + item.itemId + ".CustomData";
        if (const auto* pool = item.customData.if_contains("GachaPool")) {
            if (!pool->is_string() || content.Bundle(std::string(pool->get_string())) == nullptr)
                throw ContentFault(at + ".GachaPool: must name a bundle of rewards.json");
            // Pulls may be left out; when present it must be an integer, so 10 passes while 0, 101
            // and 10.0 do not.
            const auto* pulls = item.customData.if_contains("Pulls");
            if (pulls && (!pulls->is_int64() || pulls->get_int64() < 1 || pulls->get_int64() > 100))
                throw ContentFault(at + ".Pulls: must be an integer from 1 to 100");
        }
        if (const auto* gacha = item.customData.if_contains("GachaId")) {
            // The lookup covers the whole catalog, so a ticket may stand before its recruitment. A
            // target without a GachaPool is refused like an unknown one.
            const auto* target = gacha->is_string() ? content.Item(std::string(gacha->get_string())) : nullptr;
            if (target == nullptr || !target->customData.contains("GachaPool"))
                throw ContentFault(at + ".GachaId: must name a recruitment of the catalog");
            if (!item.stackable)
                throw ContentFault(at + ".GachaId: a ticket must be stackable");
        }
    }
}

// The order matters: stores come first, then limits, then the check of free items, which needs
// both.
void LoadStores(TitleContent& content, const std::filesystem::path& folder)
{
    TitleReader reader(folder / "stores.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Stores", "PurchaseLimits", "GemBonusPacks"});
    const auto& stores = reader.Need(root, "", "Stores");
    if (!stores.is_array())
        reader.Fail("Stores", "must be a list");
    for (std::size_t i = 0; i < stores.get_array().size(); ++i) {
        // The path goes into the messages, so a bad item list in the second store is reported at
        // Stores[1].Items.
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
            // real-money product has its one price in money instead, and the free recruitment none at all.
            const auto prices = item->prices.size() + item->realPrices.size();
            if (item->itemClass == "freepack" ? prices != 0 : prices != 1)
                reader.Fail(at + ".Items", fmt::format("item {} must have {} price", item->itemId,
                                                       item->itemClass == "freepack" ? "no" : "exactly one"));
            store.itemIds.push_back(item->itemId);
        }
        // The store is not in content yet, so this finds only an earlier store with the same id.
        if (content.FindStore(store.storeId) != nullptr)
            reader.Fail(at + ".StoreId", "repeats " + store.storeId);
        content.stores.push_back(std::move(store));
    }
    // PurchaseLimits may be absent; the free-item check below still runs then.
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
            // An item has at most one limit, since limits are looked up by item id alone.
            if (content.Limit(limit.itemId) != nullptr)
                reader.Fail(at + ".ItemId", "repeats " + limit.itemId);
            content.purchaseLimits.push_back(std::move(limit));
        }
    }
    // Runs once all limits are read, as a limit may belong to an item of any store.
    // PurchaseWithLimits refuses an item without one, so a free item could not be claimed there.
    for (const auto& store : content.stores)
        for (const auto& id : store.itemIds)
            if (content.Item(id)->itemClass == "freepack" && content.Limit(id) == nullptr)
                reader.Fail("PurchaseLimits", fmt::format("the free item {} needs a limit", id));
    if (const auto* packs = root.if_contains("GemBonusPacks")) {
        if (!packs->is_array())
            reader.Fail("GemBonusPacks", "must be a list of item ids");
        for (const auto& id : packs->get_array()) {
            const auto* item = id.is_string() ? content.Item(std::string(id.get_string())) : nullptr;
            // The null test must come first, as the others read the item. An id that is not a
            // string also ends up null here.
            if (item == nullptr || item->realPrices.empty() || !item->bundleCurrencies.contains("GM"))
                reader.Fail("GemBonusPacks", "must list real-money gem packs of the catalog");
            content.gemBonusPacks.push_back(item->itemId);
        }
    }
}

// Unlike the optional lists of stores.json, Coupons must be present, though it may be empty.
void LoadCoupons(TitleContent& content, const std::filesystem::path& folder)
{
    TitleReader reader(folder / "coupons.json");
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
        // Codes must be unique because a coupon is found by its code.
        if (content.FindCoupon(coupon.code) != nullptr)
            reader.Fail(at + ".CouponCode", "repeats " + coupon.code);
        // Each granted item id is looked up here, so a coupon naming an unknown item stops the
        // load.
        for (const auto& grant : coupon.items)
            if (content.Item(grant.itemId) == nullptr)
                reader.Fail(at + ".Items", "unknown item " + grant.itemId);
        // The move comes last, since the checks above still read the coupon's code and items.
        content.coupons.push_back(std::move(coupon));
    }
}

} // namespace

void LoadStoreTitle(TitleContent& content, const TitleSource& title)
{
    // Each step runs through title.Read on its own, and the lambdas write straight into the
    // caller's content.
    title.Read([&] { CheckRecruitments(content); });
    title.Read([&] { LoadStores(content, title.folder); });
    title.Read([&] { LoadCoupons(content, title.folder); });
}

} // namespace tavorin::service::functions
