#pragma once

#include "engine/device/billing_types.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/backend/backend_client.h"
#include "game/store/catalog_config.h"
#include "game/store/store_records.h"
#include "game/store/store_vocabulary.h"
#include "protocol/calls/inventory.h"
#include "protocol/calls/store.h"

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine::device {
class Billing;
}

namespace HalvernCore::Models::Response {
struct ItemInstanceData;
}
namespace HalvernCore::Models::Result {
struct BulkPurchase;
}

namespace HalvernCore::HVPlayFab {

/// The one store service: loads the catalog, the configured stores and the real-money products once a login
/// has happened, sets up billing, and answers the shop's look-ups from what has loaded. Purchases and their
/// outcome events run here too. Lives on an object that survives scene loads; a second store destroys itself.
class PlayFabStore : public engine::Component {
public:
    /// One entry of a catalog item's custom data.
    struct CatalogMetaData {
        std::string keyName;
        std::string metadataValue;
    };

    /// The Android purchase data inside a receipt's payload.
    struct JsonData {
        std::string orderId;
        std::string packageName;
        std::string productId;
        std::int64_t purchaseTime = 0;
        int purchaseState = 0;
        std::string purchaseToken;
    };
    /// A receipt's payload: the purchase data as the store signed it, and the signature.
    struct PayloadData {
        std::string json;
        std::string signature;
        PlayFabStore::JsonData JsonData;
        /// Reads {"json": ..., "signature": ...} and the purchase data inside; none for anything else.
        static std::optional<PayloadData> FromJson(const std::string& text);
    };
    /// A billing receipt {Store, TransactionID, Payload}.
    struct ReceiptData {
        std::string Store;
        std::string TransactionID;
        std::string Payload;
        std::optional<PlayFabStore::PayloadData> PayloadData;
        /// Reads the receipt and, with `parsePayload`, its payload too; none when the receipt is not one.
        static std::optional<ReceiptData> FromJson(const std::string& text, bool parsePayload = true);
    };

    /// The store's configuration; the loaded "CatalogConfig" definition unless set before the store wakes.
    const CatalogConfig* config = nullptr;

    /// The store instance, or none before the first one woke.
    static PlayFabStore* Instance();

    /// Billing initialisation has finished, successfully or not; it does not wait for the configured stores.
    bool IsShopReady() const { return shopReady; }
    bool IsPurchasing() const { return isPurchasing; }
    /// Whether billing initialised successfully.
    bool HasStoreController() const { return m_StoreController != nullptr; }

    /// Loads the catalog, then every configured store and the real-money store side by side, sets billing up and
    /// loads the first-purchase gem bonus list. Logged out: nothing happens.
    void LoadShop();

    // --- look-ups on what has loaded; none of them fetches ---
    const std::map<std::string, CatalogItem>& GetCatalogList() const { return catalogItems; }
    /// The id must be in the catalog: callers take ids from loaded stores or the inventory.
    const CatalogItem& GetCatalogItem(const std::string& itemId) const;
    /// The catalog's item, or nullptr when the catalog has none of that id.
    const CatalogItem* FindCatalogItem(const std::string& itemId) const;
    bool IsContainer(const std::string& itemId) const;
    int GetContainterAmount(const std::string& itemId) const;
    /// The items of a loaded store.
    const std::vector<StoreItem>& GetStore(const std::string& storeId) const;
    const std::string& GetStoreDisplayName(const std::string& storeId) const;
    const std::string& GetStoreDiscription(const std::string& storeId) const;
    /// The store's first item of that id, or none when the store lacks it.
    const StoreItem* GetStoreItem(const std::string& storeId, const std::string& itemId) const;
    const StoreItem& GetStoreItem(const std::string& storeId, int index) const;
    /// The bundle's item ids when bundles are configured and the item is of the bundle class; otherwise none.
    std::optional<std::vector<std::string>> GetStoreItemBundle(const std::string& itemId) const;
    /// The value of `key` in the item's custom data as text; none for empty arguments, no data or no such key.
    std::optional<CatalogMetaData> GetItemMetaData(const std::string& itemId, const std::string& key) const;
    bool IsIAPItem(const std::string& productId) const;
    /// "USD 1": the product's currency code and its price in whole units; "N/A" before billing is ready.
    std::string GetItemPrice(const std::string& productId) const;

    // --- store purchases, one at a time (a second while one runs is ignored) ---
    /// Buys `productID` of the loaded store `storeName`: for virtual currency at the store's price, or for real money
    /// through billing when it is a real-money product. The outcome comes through the events: OnVCPurchaseSuccess
    /// (or OnVCPurchaseBundle with `isBundle`) and OnVCPurchaseFail, or OnIAPPurchaseSuccess, OnIAPPurchaseFailed
    /// and OnIAPPurchaseValidationError. Failures found before anything is sent (billing not ready, a store or item
    /// that has not loaded) are raised on the next frame, after the caller has opened its wait box.
    void PurchaseItem(const std::string& storeName, const std::string& productID, bool isBundle);
    void PurchaseItem(const std::string& productID) { PurchaseItem("", productID, false); }
    /// The virtual-currency path of PurchaseItem.
    void PurchaseWithVC(const std::string& storeName, const StoreItem& storeItem, bool isBundleType);
    /// Buys a catalog item for its catalog price without a store.
    void PurchasePasses(const std::string& productID);
    /// Sends a receipt to the backend, which grants the product once.
    void ValidatePurchase(bool isGooglePlay, const engine::device::PurchaseEvent& purchase,
                          std::function<void(bool)> onValidateResult,
                          std::function<void(const backend::BackendError&)> onValidateError);
    /// Billing's purchase: validates the receipt and reports the purchase complete at once.
    void ProcessPurchase(const engine::device::PurchaseEvent& purchase);
    void OnPurchaseFailed(const engine::device::Product& product, engine::device::PurchaseFailureReason reason);

    // --- purchases the backend's functions decide; none of them waits for another ---
    /// A recruitment ("PurchaseGacha"): paid with currency, for free, or with a ticket, whose id is then
    /// `productID`. The outcome reaches GachaManager's events; a refusal, a failed call or an answer without a
    /// result reaches OpenPackResultFailed.
    static void PurchaseGacha(const std::string& productID, HalvernCore::Models::Request::PurchaseType purchaseType);
    /// An energy refill of the energy store for gems ("PurchaseEnergy"). Success reaches OnEnergyPurchaseSuccess
    /// while someone listens there; a refusal, and a failed call while someone listens, reach OnVCPurchaseFail.
    static void PurchaseEnergy(const CatalogItem& catalogItem);
    /// Raises one inventory cap ("PurchaseInventorySlot"). A refusal reaches OnFail and OnVCPurchaseFail; a failed
    /// call always reaches OnFail, and is routed and announced on OnVCPurchaseFail while someone listens there.
    static void
    PurchaseInventorySlot(HalvernCore::Models::Request::LimitType type,
                          std::function<void(const HalvernCore::Models::Response::ItemInstanceData&)> OnSuccess,
                          std::function<void(const backend::BackendError&)> OnFail);

    /// A quantity of one material ("BulkPurchase"). Success reaches OnBulkPurchaseSuccess, or OnRewardHub when
    /// nobody listens there; a refusal or a failed call reaches OnVCPurchaseFail.
    static void BulkPurchase(const std::string& ItemId, int Qty);
    /// Buys a limited item, counts a real-money one whose purchase went through, or takes a free one
    /// ("PurchaseWithLimits"). Success reaches OnBulkPurchaseSuccess while someone listens there (else a free
    /// one reaches OnRewardHub); a refusal or a failed call reaches OnVCPurchaseFail.
    static void PurchaseWithLimits(const std::string& ItemId,
                                   HalvernCore::Models::Request::PurchaseLimitType limitType);

    // --- billing answers ---
    void OnInitialized(engine::device::Billing& controller);
    void OnInitializeFailed(engine::device::InitializationFailureReason reason);

    // --- outcome events; panels add themselves when enabled and remove themselves when disabled ---
    static engine::Event<const GetCatalogItemsResult&>& OnCatalogRequestReceived();
    static engine::Event<const backend::BackendError&>& OnCatalogRequestError();
    static engine::Event<const GetStoreItemsResult&>& OnStoreRequestReceived();
    static engine::Event<const backend::BackendError&>& OnStoreRequestError();
    static engine::Event<bool>& OnInAppBillingReady();
    static engine::Event<const std::string&>& OnIAPPurchaseSuccess();
    static engine::Event<const backend::BackendError&>& OnIAPPurchaseValidationError();
    static engine::Event<const engine::device::Product&, engine::device::PurchaseFailureReason>& OnIAPPurchaseFailed();
    static engine::Event<const std::string&, const std::string&, int>& OnVCPurchaseSuccess();
    static engine::Event<const boost::json::object&, const std::string&, const std::string&, int>& OnVCPurchaseBundle();
    static engine::Event<const std::string&, const std::string&>& OnVCPurchaseFail();
    static engine::Event<const std::map<std::string, int>&, const CatalogItem&>& OnEnergyPurchaseSuccess();
    static engine::Event<const HalvernCore::Models::Result::BulkPurchase&>& OnBulkPurchaseSuccess();
    static engine::Event<const std::string&>& OnGooglePlayAuthError();
    /// Callers add and remove their handler directly (the rewards hub around its free purchase).
    static engine::Event<>& OnRewardHub();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void OnCatalog(const tavorin::protocol::calls::GetCatalogResult& answer);
    void OnCatalogFailed(const backend::BackendError& error);
    void LoadStores(const StoreNamesConfig& group);
    void OnStore(const std::string& storeId, const tavorin::protocol::calls::GetStoreItemsResult& answer);
    void OnStoreFailed(const backend::BackendError& error);
    void SetupBilling();
    /// The connection is back: what the device's store still holds unpaid is handed over again.
    void OnReachabilityChanged(bool online);
    void OnProducts(const tavorin::protocol::calls::GetStoreItemsResult& answer);
    void LogError(const backend::BackendError& error) const;
    const GetStoreItemsResult& LoadedStore(const std::string& storeId) const;
    /// Runs `raise` on the next frame, so a wait box opened after the call that failed is there to close.
    void RaiseLater(std::function<void()> raise);

    std::map<std::string, CatalogItem> catalogItems;
    std::optional<std::map<std::string, GetStoreItemsResult>> storeMap;
    std::optional<std::map<std::string, StoreItem>> iapItems;
    /// The products handed to billing at the next initialisation.
    std::vector<engine::device::ProductListing> builder;
    bool shopReady = false;
    bool isPurchasing = false;
    engine::device::Billing* m_StoreController = nullptr;
    /// The transactions whose receipts are with the backend now: handed over again meanwhile, they wait for that
    /// answer rather than being sent twice.
    std::set<std::string> m_Validating;
};

} // namespace HalvernCore::HVPlayFab
