/*
 * Buys one store item for virtual currency through a backend call and reports the outcome through
 * the events of PlayFabStore. PurchaseItem sets a shared flag, turns away real-money items and
 * items the store does not list, then sends the listed price with the request. Every outcome
 * lowers the flag before its event is raised, so a listener can start the next purchase from
 * inside its handler.
 */
#include "game/store/shop_purchase.h"

#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/network_methods.h"
#include "game/shell/analytics_manager.h"
#include "game/store/playfab_store.h"
#include "protocol/calls/store.h"

#include <algorithm>
#include <cctype>
#include <spdlog/spdlog.h>

namespace ShopPurchase {

namespace {

using HalvernCore::HVPlayFab::PlayFabStore;
namespace calls = tavorin::protocol::calls;

// Up from an accepted request until its outcome. An exit from PurchaseItem that left it up would
// make every later request return without a word.
engine::Static<bool> s_Purchasing;

void Fail(const std::string& message, const std::string& code)
{
    s_Purchasing.Get() = false;
    PlayFabStore::OnVCPurchaseFail().Raise(message, code);
}

/// "SHOP_PURCHASED_VC_" and the display name: blanks become "_", "-" and "'" go, all upper case.
std::string PurchaseEventName(const std::string& itemId)
{
    // The item id stands in when there is no store or no catalog entry. A display name "Hero's
    // X-Pack" becomes "Heros XPack", then "Heros_XPack", and ends as
    // SHOP_PURCHASED_VC_HEROS_XPACK.
    std::string name = itemId;
    if (const PlayFabStore* store = PlayFabStore::Instance())
        if (auto found = store->GetCatalogList().find(itemId); found != store->GetCatalogList().end())
            name = found->second.DisplayName;
    std::erase_if(name, [](char c) { return c == '-' || c == '\''; });
    std::ranges::replace(name, ' ', '_');
    // The parameter is unsigned because toupper is undefined for negative values, which a plain
    // char can hold for letters outside ASCII.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "SHOP_PURCHASED_VC_" + name;
}

} // namespace

bool IsPurchasing()
{
    return s_Purchasing.Get();
}

void PurchaseItem(const std::string& storeId, const std::string& itemId, bool isBundle)
{
    if (s_Purchasing.Get())
        return;
    s_Purchasing.Get() = true;
    PlayFabStore* store = PlayFabStore::Instance();
    const auto* storeItem = store ? store->GetStoreItem(storeId, itemId) : nullptr;
    // Tested before the listing, so a real-money item ends in the IAP event even when the store
    // does not list it.
    if (store != nullptr && store->IsIAPItem(itemId)) {
        s_Purchasing.Get() = false;
        engine::device::Product product;
        product.id = itemId;
        PlayFabStore::OnIAPPurchaseFailed().Raise(product,
                                                  engine::device::PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (storeItem == nullptr) {
        Fail(itemId + " is not on sale.", "");
        return;
    }
    // A store item carries one price; the last entry wins should it carry more.
    std::string code = "0";
    int price = 0;
    // With no price entry the request carries code "0" and price 0.
    for (const auto& [currency, amount] : storeItem->VirtualCurrencyPrices) {
        code = currency;
        price = static_cast<int>(amount);
    }
    calls::PurchaseItemArguments arguments;
    arguments.ItemId = itemId;
    arguments.StoreId = storeId;
    arguments.VirtualCurrency = code;
    arguments.Price = price;
    if (store->config != nullptr)
        arguments.CatalogVersion = store->config->CatalogName;
    backend::Call<calls::PurchaseItem>(
        arguments,
        [itemId, storeId, code, price, isBundle](const calls::PurchaseItemResult& result) {
            spdlog::info("Successful purchase {} | {} | {} | {};", itemId, storeId, price, code);
            s_Purchasing.Get() = false;
            HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent(PurchaseEventName(itemId));
            if (isBundle)
                PlayFabStore::OnVCPurchaseBundle().Raise(tavorin::protocol::ToJson(result).as_object(), itemId, code,
                                                         price);
            else
                PlayFabStore::OnVCPurchaseSuccess().Raise(itemId, code, price);
        },
        [code](const backend::BackendError& error) {
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            Fail(error.message, code);
        });
}

} // namespace ShopPurchase
