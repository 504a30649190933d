#pragma once

#include "engine/events/multicast.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/text.h"
#include "game/backend/backend_client.h"
#include "game/backend/inventory_methods.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/purchase_wait_box.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/store/drop_rate_popup.h"
#include "game/store/server_purchase_results.h"
#include "game/store/shop_art.h"
#include "game/store/shop_utility.h"

#include <map>
#include <string>
#include <vector>

namespace engine::device {
struct Product;
enum class PurchaseFailureReason;
} // namespace engine::device
namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui
namespace Feature::LevelRewards::Models::Result {
struct UnlockContainerItemResult;
}
namespace HalvernCore::HVPlayFab {
struct CatalogItem;
struct StoreDef;
struct StoreItem;
} // namespace HalvernCore::HVPlayFab

class MessageBoxPopup;

/// Each gacha store's featured heroes: master ids with the tier they are shown at.
struct GachaFeaturedCharactersData {
    struct Featured {
        std::string masterId;
        int tier = 1;
    };
    std::map<std::string, std::vector<Featured>> GachaFeaturedDictionary;
    std::map<std::string, int> FeaturedRank;
};

/// The recruitment panel of the shop's recruit tab: a featured banner for each hero gacha store, which opens the
/// hero viewer on its featured heroes, and a display with buy buttons for every other recruitment store, with
/// its purchase limit and drop rates. It checks the room, confirms, buys through the store, and shows every
/// outcome: recruitments in "GachaScene", containers and limited purchases in a message box. It rebuilds from
/// fresh limits after each completed purchase, also those another screen started while it is enabled.
class RecruitHandler : public UIListenerHandler {
public:
    static constexpr const char* templateName = "RecruitPanel";
    static constexpr const char* GEM_CURRENCY_ASSET_MASTER_ID = "Gems";

    // --- set by the panel's template ---
    engine::Ref<engine::Node> heroesContentHolder;
    std::string storeBundleTemplate = "RecruitStoreDisplay";
    std::string gachaButtonTemplate = "RecruitBanner";
    std::string buyButtonTemplate = "RecruitBuyButton";
    /// Picture of a display by store display name; "default" for the others.
    ShopSpriteData spriteShopData;
    GachaFeaturedCharactersData gachaFeaturedCharData;
    engine::Ref<engine::Node> loadingSprite;
    std::vector<CurrencyIcon> currencyIcons;
    // The drop-rate popup.
    engine::Ref<engine::Node> ratePopup;
    std::string item = "RecruitRateEntry";
    std::string rankInfo = "RecruitRateRow";
    engine::Ref<engine::Node> rankInfoParent;
    engine::Ref<engine::ui::Text> ratePopupTitle;
    std::map<std::string, TrainingCenterRarityInfoData> infoDictionary;

    // --- runtime ---
    std::map<std::string, HalvernCore::Models::Result::LimitInfo> limitInfoDictionary;
    std::vector<engine::Ref<engine::Node>> disposableObject;
    std::string m_purchaseItem, m_itemId, m_storeName;
    std::vector<std::string> masterIds;
    PurchaseWaitBox loading;
    std::map<std::string, int> rarityPriority;
    std::vector<engine::Ref<engine::Node>> toBeDestroyed;

    /// A store display was made: its rectangle and the store's display name.
    engine::Event<engine::ui::RectTransform&, const std::string&> OnDisplayInstantiated;
    /// The player accepted to buy more gems and the shop was focused on them.
    static engine::Event<>& OnRedirectingToShop();

    /// The panel most recently created, or null.
    static RecruitHandler* Instance();

    void GetItem();
    void Reset();
    void RestartTrainingCenter() { Reset(); }
    void PopulateTab(const HalvernCore::HVPlayFab::StoreDef& storeDef);
    engine::render::Sprite SetInstanceSprite(const std::string& name) const;
    /// The price text and its currency code ("RM" for real money).
    static std::string GetStoreItemPrice(const HalvernCore::HVPlayFab::CatalogItem& catalogItem,
                                         const HalvernCore::HVPlayFab::StoreItem& storeItem, std::string& logo);
    /// Which inventory a purchase fills: a gacha store's hero pull the heroes', its other pulls the gear's, any
    /// other store the materials'.
    static ItemSlot SlotKindOf(const std::string& storeName, const std::string& itemId);
    /// An offer is shown as premium when its description holds "10" or "9".
    static bool IsPremiumOffer(const std::string& description);
    void CheckStoreType(const std::string& storeName, const HalvernCore::HVPlayFab::CatalogItem& item, bool isFree,
                        bool hasLimitPurchase);
    void CheckInventoryPopup(ItemSlot itemSlotType, std::function<void()> onNotFull);
    void ShowConfirmationPopup(const std::string& storeName, const HalvernCore::HVPlayFab::CatalogItem& item,
                               bool isFree, bool hasLimitPurchase);
    void LoadingPopup();
    void SuccessfulPurchasePopup();
    void FailedPurchasePopup(const std::string& errorMessage, const std::string& virtualCurrency);
    /// Shows a recruitment result: hands it to the open result screen, or opens "GachaScene" and hands it over.
    static void ShowGachaCanvas(const HalvernCore::Models::Result::PurchaseGacha& result);
    /// The currency record of a virtual-currency code; empty for an unknown code.
    static std::string GetVCMasterID(std::string_view code);
    void ConsumeResourceFromGacha(const std::string& code, int cost);
    void AddResource(const HalvernCore::HVPlayFab::CatalogItem& catalogItem);
    void ConsumeResource(const std::string& code, int cost);

    // --- the drop-rate popup ---
    void ShowProbabilityUI(engine::ui::RectTransform* rect, const std::string& shopID);
    void HideProbabilityUI();
    void SetProbabilityContents(const std::string& shopID);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void PopulateBanner(const HalvernCore::HVPlayFab::StoreDef& storeDef, const std::string& displayName);
    void PopulateDisplay(const HalvernCore::HVPlayFab::StoreDef& storeDef, const std::string& displayName);
    void LoadRates(const std::string& storeId, const std::string& displayName);
    void ShowRatesOf(engine::ui::RectTransform& rect, const std::string& shopID);
    void StartPurchase(const std::string& storeName, const HalvernCore::HVPlayFab::CatalogItem& item);
    void HideLoading();
    void ClearLastPurchase();

    void PlayFabStore_OnIAPPurchaseSuccess(const std::string& productId);
    void PlayFabStore_OnVCPurchaseSuccess(const std::string& itemId, const std::string& code, int price);
    void IAPFailedPurchase(const engine::device::Product& product, engine::device::PurchaseFailureReason reason);
    void VCFailedPurchaseMessage(const std::string& message, const std::string& code);
    void AccountValidationError(const backend::BackendError& error);
    void BulkPurchase(const HalvernCore::Models::Result::BulkPurchase& result);
    void GoogleAuthError(const std::string& text);
    void OnOpenCard(const HalvernCore::Models::Result::PurchaseGacha& result);
    void OnPurchaseGacha(const std::string& itemId);
    void VCFailedPurchase(const backend::BackendError& error);
    void OnOpenContainer(const Feature::LevelRewards::Models::Result::UnlockContainerItemResult& result);
    void SyncThenRefresh();

    /// Counts builds, so the answer to an older limit request builds nothing.
    int buildSerial = 0;
};
