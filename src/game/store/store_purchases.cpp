/*
 * Carries purchases for PlayFabStore along two paths that end in its events. Virtual-currency
 * items go straight to the backend with the listed price. Real-money items go to the device's
 * store, come back to ProcessPurchase with a receipt, and count as bought once ValidatePurchase
 * has had the backend accept it. isPurchasing turns away a second PurchaseItem while one runs, and
 * m_Validating holds the transactions whose receipts are with the backend. Backend callbacks hold
 * a reference and test it before touching the store, but raise their events either way.
 */
#include "engine/device/device_services.h"
#include "game/backend/backend_calls.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/network_methods.h"
#include "game/core/ui/currency_display_group.h"
#include "game/shell/analytics_manager.h"
#include "game/store/playfab_store.h"
#include "game/store/purchase_event_names.h"
#include "protocol/calls/store.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace HalvernCore::HVPlayFab {

namespace json = boost::json;
namespace calls = tavorin::protocol::calls;
using engine::device::PurchaseFailureReason;
using tavorin::protocol::ErrorCode;

namespace {

std::optional<json::object> ParseObject(const std::string& text)
{
    boost::system::error_code error;
    // The error_code overload reports malformed text instead of throwing, so a broken receipt
    // becomes nullopt. Valid JSON that is not an object, such as [1], ends the same way.
    auto parsed = json::parse(text, error);
    if (error || !parsed.is_object())
        return std::nullopt;
    return std::move(parsed.get_object());
}

std::string Member(const json::object& object, std::string_view key)
{
    // A missing key and a value of another type both read as an empty string, so a numeric orderId
    // gives "" and no error.
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

} // namespace

std::optional<PlayFabStore::PayloadData> PlayFabStore::PayloadData::FromJson(const std::string& text)
{
    const auto payload = ParseObject(text);
    if (!payload)
        return std::nullopt;
    // The "json" member is itself JSON text inside a string, hence the second parse below. The
    // text is kept as received because ValidatePurchase sends it with the signature, and a
    // signature fits just the exact characters it was made for.
    PayloadData parsed{Member(*payload, "json"), Member(*payload, "signature"), {}};
    const auto data = ParseObject(parsed.json);
    if (!data)
        return std::nullopt;
    auto& purchase = parsed.JsonData;
    purchase.orderId = Member(*data, "orderId");
    purchase.packageName = Member(*data, "packageName");
    purchase.productId = Member(*data, "productId");
    purchase.purchaseToken = Member(*data, "purchaseToken");
    // A value that is absent, quoted or written as a fraction is not an int64 and leaves the field
    // at its default; the payload still counts as readable.
    if (const auto* time = data->if_contains("purchaseTime"); time && time->is_int64())
        purchase.purchaseTime = time->get_int64();
    if (const auto* state = data->if_contains("purchaseState"); state && state->is_int64())
        purchase.purchaseState = static_cast<int>(state->get_int64());
    return parsed;
}

std::optional<PlayFabStore::ReceiptData> PlayFabStore::ReceiptData::FromJson(const std::string& text, bool parsePayload)
{
    const auto receipt = ParseObject(text);
    if (!receipt)
        return std::nullopt;
    ReceiptData parsed{Member(*receipt, "Store"), Member(*receipt, "TransactionID"), Member(*receipt, "Payload"), {}};
    // With parsePayload an unreadable payload makes the whole receipt unreadable, so a receipt
    // returned this way has its PayloadData filled. Without it the payload stays plain text and is
    // not judged here.
    if (parsePayload) {
        parsed.PayloadData = PlayFabStore::PayloadData::FromJson(parsed.Payload);
        if (!parsed.PayloadData)
            return std::nullopt;
    }
    return parsed;
}

void PlayFabStore::RaiseLater(std::function<void()> raise)
{
    // Posting lets the caller of PurchaseItem return before its listeners hear of a failure.
    // Without device services there is no queue to post to and the event is raised at once.
    auto* services = engine::World::Current().GetSystem<engine::device::DeviceServices>();
    if (services == nullptr)
        return raise();
    services->Answers().Post(this, std::move(raise));
}

void PlayFabStore::PurchaseItem(const std::string& storeName, const std::string& productID, bool isBundle)
{
    if (isPurchasing)
        return;
    // Every way out from here has to lower the flag again: the early exits below do it themselves,
    // PurchaseWithVC does it in both answers, and ProcessPurchase or OnPurchaseFailed does it for
    // the device's store.
    isPurchasing = true;
    const StoreItem* storeItem = nullptr;
    if (storeMap && storeMap->contains(storeName))
        storeItem = GetStoreItem(storeName, productID);

    // The missing listing matters for virtual currency alone, where the price comes from the store
    // item. A real-money item goes on without one.
    if (!IsIAPItem(productID)) {
        if (storeItem == nullptr) {
            // Nothing to buy: the store has not loaded or does not sell it. Say so once the caller's box is up.
            isPurchasing = false;
            spdlog::warn("[PlayFabStore] {} is not on sale in {}", productID,
                         storeName.empty() ? "any store" : storeName);
            RaiseLater([] { OnVCPurchaseFail().Raise("This item is not on sale right now.", ""); });
            return;
        }
        PurchaseWithVC(storeName, *storeItem, isBundle);
        return;
    }

    if (!shopReady || m_StoreController == nullptr) {
        isPurchasing = false;
        // Just the id is known at this point, so listeners must not count on a price, a receipt or
        // a transaction id.
        engine::device::Product product{productID, {}, {}, {}, false, {}, {}, {}};
        RaiseLater([product] { OnIAPPurchaseFailed().Raise(product, PurchaseFailureReason::PurchasingUnavailable); });
        return;
    }
    // The platform wants a signed-in games-service player beside a purchase; it does not wait for it.
    auto& services = engine::device::DeviceServices::Current();
    if (!services.GamesService().IsAuthenticated())
        RaiseLater([] { OnGooglePlayAuthError().Raise("Google not signed in"); });
    // The flag stays up after this returns, since the outcome is reported separately.
    m_StoreController->InitiatePurchase(productID);
}

void PlayFabStore::PurchaseWithVC(const std::string& storeName, const StoreItem& storeItem, bool isBundleType)
{
    int price = 0;
    std::string code = "0";
    // The last entry visited wins: GM 50 followed by GO 200 sends 200 GO. With no entries the
    // request carries code "0" and price 0.
    for (const auto& [currency, amount] : storeItem.VirtualCurrencyPrices) {
        price = static_cast<int>(amount);
        code = currency;
    }
    // Copied because storeItem refers to the store's own data, which may be replaced before the
    // answer comes.
    const std::string itemId = storeItem.ItemId;
    calls::PurchaseItemArguments arguments{itemId, storeName, code, price, config->CatalogName};
    // An empty store name is sent as no store at all, not as a store with an empty name.
    if (storeName.empty())
        arguments.StoreId.reset();
    const engine::Ref<PlayFabStore> self(this);
    backend::Call<calls::PurchaseItem>(
        arguments,
        [self, itemId, storeName, code, price, isBundleType](const calls::PurchaseItemResult& result) {
            spdlog::info("Successful purchase {} | {} | {} | {};", itemId, storeName, price, code);
            // Lowered before the event below, so a listener can start another purchase at once.
            if (auto* live = self.Get())
                live->isPurchasing = false;
            HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent(
                "SHOP_PURCHASED_VC_" + PurchaseEventPart(CachedDisplayName(itemId), "-'"));
            if (isBundleType) {
                // Bundle listeners get the granted items as one object with an "Items" array, next
                // to the id, code and price that a plain purchase reports.
                json::array items;
                for (const auto& item : result.Items)
                    items.push_back(item);
                OnVCPurchaseBundle().Raise(json::object{{"Items", std::move(items)}}, itemId, code, price);
            } else {
                OnVCPurchaseSuccess().Raise(itemId, code, price);
            }
        },
        [self, code](const backend::BackendError& error) {
            if (auto* live = self.Get())
                live->isPurchasing = false;
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            OnVCPurchaseFail().Raise(error.message, code);
        });
}

void PlayFabStore::PurchasePasses(const std::string& productID)
{
    int price = 0;
    std::string code = "0";
    // The price comes from the catalog entry, not from a store, and the request names no store. An
    // id the catalog lacks is sent with code "0" and price 0.
    if (const auto found = catalogItems.find(productID); found != catalogItems.end())
        for (const auto& [currency, amount] : found->second.VirtualCurrencyPrices) {
            price = static_cast<int>(amount);
            code = currency;
        }
    const engine::Ref<PlayFabStore> self(this);
    backend::Call<calls::PurchaseItem>(
        calls::PurchaseItemArguments{productID, std::nullopt, code, price, config->CatalogName},
        [self, productID, code, price](const calls::PurchaseItemResult&) {
            spdlog::info("Successful purchase {} | {} | {};", productID, price, code);
            if (auto* live = self.Get())
                live->isPurchasing = false;
            // With nobody listening, the analytics event is left out along with the success event.
            if (!OnVCPurchaseSuccess().HasListeners())
                return;
            // Named after the product id, whereas PurchaseWithVC uses the cached display name.
            HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent("SHOP_PURCHASED_VC_" +
                                                                      PurchaseEventPart(productID, ""));
            OnVCPurchaseSuccess().Raise(productID, code, price);
        },
        [self, code](const backend::BackendError& error) {
            if (auto* live = self.Get())
                live->isPurchasing = false;
            Brelvik::Social::NetworkMethods::CheckNetworkError(error);
            OnVCPurchaseFail().Raise(error.message, code);
        });
}

namespace {

/// Tells the device's store that a purchase is done with: paid, or refused for good.
void FinishOnStore(const std::string& transactionId)
{
    // Does nothing without device services or with an empty transaction id, so callers need not
    // test for either.
    auto* services = engine::World::Current().GetSystem<engine::device::DeviceServices>();
    if (services != nullptr && !transactionId.empty())
        services->Billing().ConfirmPendingPurchase(transactionId);
}

/// No screen adds what a purchase paid later brought: the balances come from the backend and the header shows them.
void ShowBalances()
{
    // The header is refreshed from the callback, as the call may return before the new balances
    // are in.
    Brelvik::Tavorin::InventoryMethods::SyncMaterials([] {
        if (CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance())
            group->UpdateCurrencyDisplays();
    });
}

/// Errors after which the receipt may still be paid: the backend was not reached or could not answer.
bool Transient(const backend::BackendError& error)
{
    // Decides whether ProcessPurchase leaves a purchase pending. Any other code counts as final
    // and the purchase is confirmed to the device's store, after which it is no longer pending
    // there; a new code for a passing failure belongs in this list.
    return error.Is(ErrorCode::ConnectionError) || error.Is(ErrorCode::ServiceUnavailable) ||
           error.Is(ErrorCode::Maintenance);
}

} // namespace

void PlayFabStore::ProcessPurchase(const engine::device::PurchaseEvent& purchase)
{
    // A purchase handed over again (at a start, or as the connection comes back) has no screen waiting for it.
    const bool awaited = isPurchasing;
    // Lowered after its value was read above. In the other order awaited would be false for every
    // purchase, and each success would also fetch the balances.
    isPurchasing = false;
    const auto& product = purchase.product;
    if (product.id.empty() || product.receipt.empty()) {
        spdlog::warn(product.id.empty() ? "Attempted to process purchasewith unknown product. Ignoring"
                                        : "Attempted to process purchase with no receipt: ignoring");
        FinishOnStore(product.transactionId);
        // The screen that waits must hear that it failed.
        OnIAPPurchaseFailed().Raise(product, PurchaseFailureReason::Unknown);
        return;
    }
    // The purchase stays with the device's store until its receipt is paid or refused: one that could not reach
    // the backend is handed over again when the connection comes back or at the next start, so the player's money
    // is never taken for nothing.
    const std::string productId = product.id;
    const std::string transactionId = product.transactionId;
    // insert reports false when the id is already in the set. If T1 is handed over twice, the
    // first goes to the backend and the second stops here without an event, so one payment is not
    // announced twice. A purchase without a transaction id cannot be tracked and goes straight on.
    if (!transactionId.empty() && !m_Validating.insert(transactionId).second) {
        spdlog::info("the purchase {} is with the backend already", transactionId);
        return;
    }
    const engine::Ref<PlayFabStore> self(this);
    // Runs first in both outcomes. After a passing failure the id has to leave the set, or the
    // renewed hand-over of the same transaction would be turned away above.
    auto answered = [self, transactionId] {
        if (auto* live = self.Get())
            live->m_Validating.erase(transactionId);
    };
    ValidatePurchase(
        true, purchase,
        [productId, transactionId, answered, awaited](bool) {
            answered();
            // Follows the backend's acceptance; confirming earlier would give up the renewed
            // hand-over if validation then failed.
            FinishOnStore(transactionId);
            OnIAPPurchaseSuccess().Raise(productId);
            if (!awaited)
                ShowBalances();
        },
        [transactionId, answered](const backend::BackendError& error) {
            answered();
            if (Transient(error))
                spdlog::warn("the purchase {} waits for the backend and is checked again when the connection "
                             "comes back",
                             transactionId);
            else
                FinishOnStore(transactionId);
            OnIAPPurchaseValidationError().Raise(error);
        });
}

void PlayFabStore::ValidatePurchase(bool isGooglePlay, const engine::device::PurchaseEvent& purchase,
                                    std::function<void(bool)> onValidateResult,
                                    std::function<void(const backend::BackendError&)> onValidateError)
{
    const auto& product = purchase.product;
    const auto receipt = ReceiptData::FromJson(product.receipt, isGooglePlay);
    // Shared by the unreadable receipt and the backend's refusal, so both are logged and reported
    // in the same way.
    auto failed = [onValidateError](const backend::BackendError& error) {
        spdlog::error("Validation failed: {}", error.message);
        if (onValidateError)
            onValidateError(error);
    };
    if (!receipt) {
        // No call is made for such a receipt. InvalidReceipt is not among the codes Transient
        // accepts, so ProcessPurchase finishes the purchase instead of leaving it pending.
        failed(backend::BackendError::Make(ErrorCode::InvalidReceipt, "The store's receipt could not be read."));
        return;
    }
    // The price travels as a whole number of hundredths: 4.99 is sent as 499.
    const auto hundredths = product.localizedPrice.Hundredths();
    // The callback is given true and never false; a refusal arrives through the error callback.
    auto validated = [onValidateResult](const calls::ValidatePurchaseResult&) {
        if (onValidateResult)
            onValidateResult(true);
    };
    // The Google Play call takes the signed text and its signature. PayloadData is used untested
    // because the receipt was parsed with the same flag, which guarantees it. The iOS call takes
    // the payload as the text it came in.
    if (isGooglePlay)
        backend::Call<calls::ValidateGooglePlayPurchase>({product.isoCurrencyCode,
                                                          static_cast<std::uint32_t>(hundredths),
                                                          receipt->PayloadData->json, receipt->PayloadData->signature},
                                                         validated, failed);
    else
        backend::Call<calls::ValidateIOSReceipt>(
            {product.isoCurrencyCode, static_cast<std::int32_t>(hundredths), receipt->Payload}, validated, failed);
}

void PlayFabStore::OnPurchaseFailed(const engine::device::Product& product, PurchaseFailureReason reason)
{
    // A failure the device's store reports has no receipt to validate, so it ends here. The flag
    // goes down before the event, which lets a listener try again at once.
    isPurchasing = false;
    OnIAPPurchaseFailed().Raise(product, reason);
}

} // namespace HalvernCore::HVPlayFab
