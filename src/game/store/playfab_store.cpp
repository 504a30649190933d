/*
 * Loads the catalog and stores from the backend, starts the device's billing and answers queries
 * about what was loaded. LoadShop requests the catalog; OnCatalog files it, requests each
 * configured store and then the products sold for real money; OnProducts gives these to billing,
 * whose success or failure marks the shop ready. One instance survives scene loads. The events sit
 * in a static state beside it and are reached without an instance. Several of the queries throw
 * when the id asked for has not loaded.
 */
#include "game/store/playfab_store.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "game/backend/backend_calls.h"
#include "game/data/definitions/game_definitions.h"
#include "game/store/server_purchase_results.h"
#include "game/store/shop_utility.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace HalvernCore::HVPlayFab {

namespace json = boost::json;
namespace calls = tavorin::protocol::calls;

namespace {

// Kept outside the component so that a screen can subscribe before a store wakes and stay
// subscribed after it is destroyed.
struct StoreState {
    engine::Ref<PlayFabStore> instance;
    engine::Event<const GetCatalogItemsResult&> onCatalogRequestReceived;
    engine::Event<const backend::BackendError&> onCatalogRequestError;
    engine::Event<const GetStoreItemsResult&> onStoreRequestReceived;
    engine::Event<const backend::BackendError&> onStoreRequestError;
    engine::Event<bool> onInAppBillingReady;
    engine::Event<const std::string&> onIAPPurchaseSuccess;
    engine::Event<const backend::BackendError&> onIAPPurchaseValidationError;
    engine::Event<const engine::device::Product&, engine::device::PurchaseFailureReason> onIAPPurchaseFailed;
    engine::Event<const std::string&, const std::string&, int> onVCPurchaseSuccess;
    engine::Event<const json::object&, const std::string&, const std::string&, int> onVCPurchaseBundle;
    engine::Event<const std::string&, const std::string&> onVCPurchaseFail;
    engine::Event<const std::map<std::string, int>&, const CatalogItem&> onEnergyPurchaseSuccess;
    engine::Event<const HalvernCore::Models::Result::BulkPurchase&> onBulkPurchaseSuccess;
    engine::Event<const std::string&> onGooglePlayAuthError;
    engine::Event<> onRewardHub;
};

engine::Static<StoreState> state;

engine::device::Billing* DeviceBilling()
{
    auto* services = engine::World::Current().GetSystem<engine::device::DeviceServices>();
    return services ? &services->Billing() : nullptr;
}

/// The answer runs only while the store lives; the store outlives scene loads, so that is the whole run.
// Sends call C; its answer or its error reaches the store while the store lives.
template <class C, class OnResult, class OnError>
void SendBound(PlayFabStore* store, typename C::Arguments arguments, OnResult onResult, OnError onError)
{
    const engine::Ref<PlayFabStore> self(store);
    backend::Call<C>(
        arguments,
        [self, onResult](const typename C::Result& result) {
            if (auto* live = self.Get())
                onResult(*live, result);
        },
        [self, onError](const backend::BackendError& error) {
            if (auto* live = self.Get())
                onError(*live, error);
        });
}

} // namespace

PlayFabStore* PlayFabStore::Instance()
{
    return state->instance.Get();
}

void PlayFabStore::Awake()
{
    // A second store, as a reloaded scene may bring, removes its own node and returns before
    // subscribing to anything, so billing events are handled once.
    if (auto* other = state->instance.Get(); other && other != this) {
        Node().Destroy();
        return;
    }
    state->instance = this;
    engine::World::Current().DontDestroyOnLoad(Node());
    // A configuration already set is kept. Otherwise the first CatalogConfig definition is used,
    // the type that StoreModule registers; if that gives null, LoadShop reports it.
    if (config == nullptr)
        config = GameDefinitions::First<CatalogConfig>();
    // Subscribed here, before OnProducts calls Initialize, so the result of the start cannot
    // arrive unheard.
    if (auto* billing = DeviceBilling()) {
        billing->initialized.Add(this, [this] { OnInitialized(*DeviceBilling()); });
        billing->initializeFailed.Add(
            this, [this](engine::device::InitializationFailureReason reason) { OnInitializeFailed(reason); });
        billing->processPurchase.Add(
            this, [this](const engine::device::PurchaseEvent& purchase) { ProcessPurchase(purchase); });
        billing->purchaseFailed.Add(
            this, [this](const engine::device::Product& product, engine::device::PurchaseFailureReason reason) {
                OnPurchaseFailed(product, reason);
            });
    }
    if (auto* services = engine::World::Current().GetSystem<engine::device::DeviceServices>())
        services->Reachability().changed.Add(this, &PlayFabStore::OnReachabilityChanged);
}

void PlayFabStore::OnReachabilityChanged(bool online)
{
    // The controller is null until billing has started and again after a failed start, so a
    // connection that returns at such a time has no effect here.
    if (online && m_StoreController != nullptr && backend::BackendClient::IsClientLoggedIn())
        m_StoreController->HandOverUnfinished();
}

void PlayFabStore::OnDestroy()
{
    // The duplicate that Awake destroys comes through here too; the comparison keeps it from
    // clearing the reference to the real store.
    if (state->instance.Get() == this)
        state->instance = nullptr;
}

void PlayFabStore::OnApplicationQuit()
{
    if (state->instance.Get() == this) {
        // Cleared before the node goes, so that Instance gives null to code running during the
        // teardown.
        state->instance = nullptr;
        Node().Destroy();
    }
}

// Without a login it returns with no event raised, so the caller has to try again after logging
// in. The configuration check here also covers OnCatalog, LoadStores and SetupBilling, which use
// config untested.
void PlayFabStore::LoadShop()
{
    if (!backend::BackendClient::IsClientLoggedIn())
        return;
    if (config == nullptr) {
        spdlog::error("[{}] no store configuration", Node().Name());
        return;
    }
    SendBound<calls::GetCatalog>(
        this, {config->CatalogName},
        [](PlayFabStore& store, const calls::GetCatalogResult& answer) { store.OnCatalog(answer); },
        [](PlayFabStore& store, const backend::BackendError& error) { store.OnCatalogFailed(error); });
}

void PlayFabStore::OnCatalogFailed(const backend::BackendError& error)
{
    LogError(error);
    state->onCatalogRequestError.Raise(error);
}

void PlayFabStore::OnStoreFailed(const backend::BackendError& error)
{
    LogError(error);
    state->onStoreRequestError.Raise(error);
}

void PlayFabStore::OnCatalog(const calls::GetCatalogResult& answer)
{
    GetCatalogItemsResult result;
    for (const auto& entry : answer.Catalog)
        result.Catalog.push_back(CatalogItem::FromJson(entry));
    spdlog::info(" Items {}", result.Catalog.size());
    // Entries are merged: a later load overwrites items by id and keeps those it no longer lists.
    // The map is filled before the event so that listeners can already query it.
    for (const auto& item : result.Catalog)
        catalogItems.insert_or_assign(item.ItemId, item);
    if (state->onCatalogRequestReceived.HasListeners())
        state->onCatalogRequestReceived.Raise(result);
    for (const auto& group : config->StoreConfigs)
        LoadStores(group);
    // Comes after the catalog is filled because OnProducts takes the products' display names from
    // it.
    SetupBilling();
    ShopUtility::LoadGemPurchaseRewards();
}

void PlayFabStore::LoadStores(const StoreNamesConfig& group)
{
    // Created before the first request, since OnStore uses the map without testing it.
    if (!storeMap)
        storeMap.emplace();
    for (const auto& store : group.StoresDef) {
        if (!backend::BackendClient::IsClientLoggedIn())
            return;
        const std::string storeId = store.StoreName;
        SendBound<calls::GetStoreItems>(
            this, {store.StoreName, config->CatalogName},
            [storeId](PlayFabStore& live, const calls::GetStoreItemsResult& answer) { live.OnStore(storeId, answer); },
            [](PlayFabStore& live, const backend::BackendError& error) { live.OnStoreFailed(error); });
    }
}

void PlayFabStore::OnStore(const std::string& storeId, const calls::GetStoreItemsResult& answer)
{
    // The first answer for a store id stays; a later one (a second load, a store named twice) is dropped.
    if (storeMap->contains(storeId))
        return;
    const auto& stored = storeMap->emplace(storeId, GetStoreItemsResult::From(answer)).first->second;
    if (state->onStoreRequestReceived.HasListeners())
        state->onStoreRequestReceived.Raise(stored);
}

void PlayFabStore::SetupBilling()
{
    // Empties the product list of an earlier load; otherwise its products would be handed to
    // billing twice.
    builder.clear();
    if (!iapItems)
        iapItems.emplace();
    if (!backend::BackendClient::IsClientLoggedIn())
        return;
    SendBound<calls::GetStoreItems>(
        this, {config->iapCatalog, config->CatalogName},
        [](PlayFabStore& store, const calls::GetStoreItemsResult& answer) { store.OnProducts(answer); },
        [](PlayFabStore& store, const backend::BackendError& error) { store.OnStoreFailed(error); });
}

void PlayFabStore::OnProducts(const calls::GetStoreItemsResult& answer)
{
    auto result = GetStoreItemsResult::From(answer);
    auto* billing = DeviceBilling();
    for (const auto& item : result.Store) {
        // The phone's store prices each product itself; the stand-in is told the catalog's price.
        if (billing) {
            const auto named = catalogItems.find(item.ItemId);
            billing->AddProduct(item.ItemId, named == catalogItems.end() ? item.ItemId : named->second.DisplayName);
        }
        if (!item.RealCurrencyPrices.empty()) {
            // Prices are whole hundredths, and the first currency is the one used. 1205 becomes
            // "12.05"; the two-digit padding matters, since without it the text would be "12.5". A
            // text that does not parse keeps the product out of the price list.
            const auto& [code, hundredths] = *item.RealCurrencyPrices.begin();
            if (auto price = engine::device::Price::Parse(fmt::format("{}.{:02}", hundredths / 100, hundredths % 100)))
                builder.push_back({item.ItemId, code, *price});
        }
        // Also done for a product without a price, so IsIAPItem holds for it too.
        iapItems->insert_or_assign(item.ItemId, item);
    }
    state->onStoreRequestReceived.Raise(result);
    // With no billing the failure path is called directly, so the shop still becomes ready.
    if (billing)
        billing->Initialize(builder);
    else
        OnInitializeFailed(engine::device::InitializationFailureReason::PurchasingUnavailable);
}

void PlayFabStore::OnInitialized(engine::device::Billing& controller)
{
    // Set before the event, so a listener can ask GetItemPrice at once.
    m_StoreController = &controller;
    state->onInAppBillingReady.Raise(true);
    spdlog::info("InAppReady {}", shopReady);
    shopReady = true;
}

// A failed start still ends in a ready shop: real-money prices read "N/A" because the controller
// is null, and screens that wait for readiness can open for the game-currency offers.
void PlayFabStore::OnInitializeFailed(engine::device::InitializationFailureReason reason)
{
    m_StoreController = nullptr;
    spdlog::error("{} : {}", "[PlayFabStore]", engine::device::ReasonName(reason));
    state->onInAppBillingReady.Raise(false);
    spdlog::info("InAppReady {}", shopReady);
    shopReady = true;
}

void PlayFabStore::LogError(const backend::BackendError& error) const
{
    spdlog::error("[{}] {}", Node().Name(), error.message);
}

// Throws std::out_of_range for an unknown id. Test with GetCatalogList first or use
// FindCatalogItem, which returns null.
const CatalogItem& PlayFabStore::GetCatalogItem(const std::string& itemId) const
{
    return catalogItems.at(itemId);
}

const CatalogItem* PlayFabStore::FindCatalogItem(const std::string& itemId) const
{
    const auto found = catalogItems.find(itemId);
    return found == catalogItems.end() ? nullptr : &found->second;
}

bool PlayFabStore::IsContainer(const std::string& itemId) const
{
    auto found = catalogItems.find(itemId);
    return found != catalogItems.end() && found->second.Container.has_value();
}

// Counts the entries of the container's result table, not the owned copies; an item that is no
// container gives 0 and an unknown id throws.
int PlayFabStore::GetContainterAmount(const std::string& itemId) const
{
    const auto& item = GetCatalogItem(itemId);
    return item.Container ? static_cast<int>(item.Container->ResultTableContents.size()) : 0;
}

const GetStoreItemsResult& PlayFabStore::LoadedStore(const std::string& storeId) const
{
    if (!storeMap)
        throw std::out_of_range("no store has loaded");
    return storeMap->at(storeId);
}

const std::vector<StoreItem>& PlayFabStore::GetStore(const std::string& storeId) const
{
    return LoadedStore(storeId).Store;
}

const std::string& PlayFabStore::GetStoreDisplayName(const std::string& storeId) const
{
    return LoadedStore(storeId).MarketingData.DisplayName;
}

const std::string& PlayFabStore::GetStoreDiscription(const std::string& storeId) const
{
    return LoadedStore(storeId).MarketingData.Description;
}

const StoreItem* PlayFabStore::GetStoreItem(const std::string& storeId, const std::string& itemId) const
{
    const auto& items = GetStore(storeId);
    // Null means the store lacks the item, while a store that has not loaded throws. If an id is
    // listed twice, the first entry is returned.
    auto found = std::ranges::find(items, itemId, &StoreItem::ItemId);
    return found == items.end() ? nullptr : &*found;
}

const StoreItem& PlayFabStore::GetStoreItem(const std::string& storeId, int index) const
{
    // A negative index turns into a huge unsigned value, so at() throws for -1 as it does for an
    // index past the end.
    return GetStore(storeId).at(static_cast<std::size_t>(index));
}

// No value means the item is not of the bundle class; an empty list means that it is, but holds no
// items.
std::optional<std::vector<std::string>> PlayFabStore::GetStoreItemBundle(const std::string& itemId) const
{
    // An empty bundleID would otherwise match items that have no class.
    if (config == nullptr || config->bundleID.empty())
        return std::nullopt;
    const auto& item = GetCatalogItem(itemId);
    if (item.ItemClass != config->bundleID)
        return std::nullopt;
    return item.Bundle ? item.Bundle->BundledItems : std::vector<std::string>{};
}

std::optional<PlayFabStore::CatalogMetaData> PlayFabStore::GetItemMetaData(const std::string& itemId,
                                                                           const std::string& key) const
{
    if (itemId.empty() || key.empty())
        return std::nullopt;
    auto found = catalogItems.find(itemId);
    if (found == catalogItems.end() || found->second.CustomData.empty())
        return std::nullopt;
    boost::system::error_code ec;
    // The error code keeps malformed text from throwing; such text, or JSON that is not an object,
    // ends as no value.
    auto data = json::parse(found->second.CustomData, ec);
    const auto* object = ec ? nullptr : data.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    if (value == nullptr)
        return std::nullopt;
    // Strings are returned without their quotes and other values as JSON text: a stored "gold"
    // gives gold, 3 gives the text 3 and true gives the text true.
    return CatalogMetaData{key, value->is_string() ? std::string(value->get_string()) : json::serialize(*value)};
}

bool PlayFabStore::IsIAPItem(const std::string& productId) const
{
    // False for an id until the product answer has arrived, since OnProducts fills the set.
    return iapItems && iapItems->contains(productId);
}

std::string PlayFabStore::GetItemPrice(const std::string& productId) const
{
    if (m_StoreController == nullptr)
        return "N/A";
    const auto* product = m_StoreController->FindProduct(productId);
    if (product == nullptr) {
        spdlog::error("Item in catalog not registered in store.");
        return "N/A";
    }
    return product->isoCurrencyCode + " " +
           engine::Format("{0:N0}", static_cast<float>(product->localizedPrice.Value()));
}

// The accessors from here down return the shared events themselves, so a listener has to remove
// itself before it goes.
engine::Event<const GetCatalogItemsResult&>& PlayFabStore::OnCatalogRequestReceived()
{
    return state->onCatalogRequestReceived;
}
engine::Event<const backend::BackendError&>& PlayFabStore::OnCatalogRequestError()
{
    return state->onCatalogRequestError;
}
// Raised for the first answer of each configured store and also for the list of real-money
// products.
engine::Event<const GetStoreItemsResult&>& PlayFabStore::OnStoreRequestReceived()
{
    return state->onStoreRequestReceived;
}
engine::Event<const backend::BackendError&>& PlayFabStore::OnStoreRequestError()
{
    return state->onStoreRequestError;
}
engine::Event<bool>& PlayFabStore::OnInAppBillingReady()
{
    return state->onInAppBillingReady;
}
engine::Event<const std::string&>& PlayFabStore::OnIAPPurchaseSuccess()
{
    return state->onIAPPurchaseSuccess;
}
// Carries no item id, so MessageShopBoxPopup ties it to whichever purchase it has pending.
engine::Event<const backend::BackendError&>& PlayFabStore::OnIAPPurchaseValidationError()
{
    return state->onIAPPurchaseValidationError;
}
engine::Event<const engine::device::Product&, engine::device::PurchaseFailureReason>&
PlayFabStore::OnIAPPurchaseFailed()
{
    return state->onIAPPurchaseFailed;
}
// The arguments are the item id, the code of the currency paid and the amount.
engine::Event<const std::string&, const std::string&, int>& PlayFabStore::OnVCPurchaseSuccess()
{
    return state->onVCPurchaseSuccess;
}
engine::Event<const json::object&, const std::string&, const std::string&, int>& PlayFabStore::OnVCPurchaseBundle()
{
    return state->onVCPurchaseBundle;
}
engine::Event<const std::string&, const std::string&>& PlayFabStore::OnVCPurchaseFail()
{
    return state->onVCPurchaseFail;
}
engine::Event<const std::map<std::string, int>&, const CatalogItem&>& PlayFabStore::OnEnergyPurchaseSuccess()
{
    return state->onEnergyPurchaseSuccess;
}
engine::Event<const HalvernCore::Models::Result::BulkPurchase&>& PlayFabStore::OnBulkPurchaseSuccess()
{
    return state->onBulkPurchaseSuccess;
}
engine::Event<const std::string&>& PlayFabStore::OnGooglePlayAuthError()
{
    return state->onGooglePlayAuthError;
}
engine::Event<>& PlayFabStore::OnRewardHub()
{
    return state->onRewardHub;
}

} // namespace HalvernCore::HVPlayFab
