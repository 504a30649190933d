#pragma once

#include "engine/device/billing_types.h"
#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/backend/level_rewards_utility.h"
#include "game/store/store_panel.h"

#include <string>
#include <vector>

namespace HalvernCore::Models::Result {
struct BulkPurchase;
}

/// The shop's pack tab: every pack store (exclusive deals, support packs, special packages, gear support
/// packs). A bought pack is a container the backend opens at once; what it held is written to the account.
class TrainingCenterHandler : public StorePanel {
public:
    static constexpr const char* GEM_CURRENCY_ASSET_MASTER_ID = "Gems";

    /// The panel made last; it tests false once that panel is gone.
    static engine::Ref<TrainingCenterHandler> Instance();
    /// Raised after the player accepted to buy more gems and the shop was focused on them; screens over the
    /// shop close themselves.
    inline static engine::Static<engine::Event<>> OnRedirectingToShop;

    /// Display name of the pack last confirmed, for the success message.
    std::string m_purchaseItem;

    void ShowConfirmationPopup(const std::string& storeId, const HalvernCore::HVPlayFab::CatalogItem& item,
                               bool hasLimitPurchase);
    void SuccessfulPurchasePopup();
    void FailedPurchasePopup(const std::string& errorMessage);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Shows(const HalvernCore::HVPlayFab::StoreDef& def) const override;
    void PopulateTab(const HalvernCore::HVPlayFab::StoreDef& def) override;

private:
    void CheckStoreType(const std::string& storeId, const HalvernCore::HVPlayFab::CatalogItem& item,
                        bool hasLimitPurchase);
    void OnIAPPurchaseSuccess(const std::string& productId);
    void OnVCPurchaseSuccess(const std::string& itemId, const std::string& code, int price);
    void OnIAPPurchaseFailed(const engine::device::Product& product, engine::device::PurchaseFailureReason reason);
    void VCFailedPurchase(const std::string& message, const std::string& code);
    void AccountValidationError(const backend::BackendError& error);
    void GoogleAuthError(const std::string& text);
    /// A bought item that is not a container (gear sold as it is): nothing to open.
    void GrantedItself(const HalvernCore::HVPlayFab::CatalogItem& item, const std::string& code, int price);
    void BulkPurchase(const HalvernCore::Models::Result::BulkPurchase& result);
    void OnPurchaseGacha(const std::string& itemId);
    void OnPackFailed(const backend::BackendError& error);
    void OnOpenContainer(const Feature::LevelRewards::Models::Result::UnlockContainerItemResult& result);
    /// Adds what a container granted to the account, with cloud saving off.
    void ApplyGrants(const std::vector<HalvernCore::Models::Response::ItemInstanceData>& items,
                     const std::map<std::string, int>& currencies);
    void SyncMaterials();
};
