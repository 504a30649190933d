#pragma once

#include "engine/device/billing_types.h"
#include "game/backend/backend_client.h"
#include "game/core/popups/popup_box.h"
#include "game/core/popups/purchase_wait_box.h"
#include "game/store/shop_art.h"

#include <string>
#include <vector>

namespace engine::ui {
class Canvas;
class Text;
} // namespace engine::ui
class MessageBoxPopup;
namespace HalvernCore::HVPlayFab {
struct CatalogItem;
}

/// A small shop in a box: the offers of one store (gold, gems or energy) as cards, each bought after a "NOTICE"
/// question through the store. The bought currency and the price paid reach the account at once; a success box
/// names the item, a failure box says why. Taken from the popup pool with the template "ShopBoxPopup".
class MessageShopBoxPopup : public PopupBox {
public:
    static constexpr const char* templateName = "ShopBoxPopup";

    /// Which store the box lists; `Ruridozo_Pax` has none.
    enum class StoreType { Gold = 0, Gems = 1, Energy = 2, Ruridozo_Pax = 3 };

    /// A title label the template sets; the box leaves it as it is.
    engine::Ref<engine::ui::Text> shopLabel;
    /// The parent of the cards.
    engine::Ref<engine::Node> cardContainer;
    /// The template copied for every card: an `ItemInfo` with its buy button.
    std::string cardTemplate;
    std::vector<CurrencyIcon> currencyIcons;
    ShopSpriteData spriteShopData;
    StoreType storeName = StoreType::Gold;
    PurchaseWaitBox loading;
    /// Set once the box has been filled.
    bool loadShop = false;

    /// A box from the pool at the canvas's centre, callbacks cleared, no cards.
    static MessageShopBoxPopup& Instance();
    static MessageShopBoxPopup& Create() { return Instance(); }
    static MessageShopBoxPopup& InstantiateMessageBoxPopup() { return Instance(); }

    /// The store id a kind lists; empty for `Ruridozo_Pax`.
    static std::string StoreId(StoreType kind);

    MessageShopBoxPopup& AttachToCanvas(engine::Node& canvas);
    /// Fills the box with the kind's store; a store that is not ready leaves it as it is.
    MessageShopBoxPopup& GetItem(StoreType kind);
    bool IsStore(const std::string& storeId) const;
    void PopulateCollection(const std::string& storeId);
    /// Asks "NOTICE" and buys on "Yes"; the free flag is not read.
    void ShowConfirmationPopup(const std::string& storeId, const HalvernCore::HVPlayFab::CatalogItem& item,
                               bool isFree);
    void LoadingPopup();

    void PlayFabStore_OnIAPPurchaseSuccess(const std::string& itemId);
    void PlayFabStore_OnVCPurchaseSuccess(const std::string& itemId, const std::string& code, int cost);
    void IAPFailedPurchase(const engine::device::Product& product, engine::device::PurchaseFailureReason reason);
    void VCFailedPurchase(const std::string& message, const std::string& code);
    void AccountValidationError(const backend::BackendError& error);

    void AddResource(const HalvernCore::HVPlayFab::CatalogItem& item);
    void ConsumeResource(const std::string& code, int amount);
    void SuccessfulPurchasePopup(const HalvernCore::HVPlayFab::CatalogItem& item);
    void FailedPurchasePopup(const std::string& message);
    /// "EM" Rerozode, "GO" Gold, "GM" Gems, "EN" Energy; any other code the empty name.
    static std::string GetVCMasterID(const std::string& code);

    void Hide() override { PopupBox::Hide(); }
    void ClearCallbacks() override { PopupBox::ClearCallbacks(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideLoading();
    /// Only the box's own purchase is applied here: a shop panel open beneath applies the ones it started.
    bool TakePending(const std::string& itemId);

    std::string pendingItemId;
};
