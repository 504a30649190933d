#pragma once

#include "engine/device/billing_types.h"
#include "engine/scene/routine.h"
#include "game/backend/backend_client.h"
#include "game/core/popups/purchase_wait_box.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/hub/shop_focus.h"
#include "game/store/shop_art.h"

#include <map>
#include <string>
#include <vector>

class GemBonusInfo;
class ItemInfo;
class MessageBoxPopup;
namespace HalvernCore::HVPlayFab {
struct CatalogItem;
struct StoreDef;
struct StoreItem;
} // namespace HalvernCore::HVPlayFab

/// The shop's currency tab: the three gem packs with their first-purchase bonus, then one section a
/// consumable store (energy, gold, rerozode) with a row an item. Buying asks first, waits on the store's
/// events, applies what the backend granted to the account at once and says so.
class ShopHandler : public UIListenerHandler {
public:
    /// Templates: a section with a `DisplayInfo` and a child "Contents", and an item row with an `ItemInfo`.
    std::string gridPrefab;
    std::string cardItemPrefab;
    engine::Ref<engine::Node> paddding;
    /// The scrolled content; its vertical position selects the section shown.
    engine::Ref<engine::Node> contentPanel;
    engine::Ref<engine::Node> ContentHolder;
    engine::Ref<GemBonusInfo> button25, button125, button250;
    /// Product ids of the three gem packs, smallest first.
    std::string gem25 = "Gems_Pack_100";
    std::string gem125 = "Gems_Pack_550";
    std::string gem250 = "Gems_Pack_1200";
    std::vector<CurrencyIcon> currencyIcons;
    ShopSpriteData spriteShopData;
    /// Banners of the sections, by store display name.
    ShopSpriteData sectionSprites;
    /// Sections of the screen's own that stay below the stores' (inventory slots).
    std::vector<engine::Ref<engine::Node>> trailingSections;
    std::string identifierPrefix = "Shop";
    /// The sections the scroll stops at; a section without a node leaves the content where it is.
    std::map<ShopSection, engine::Ref<engine::Node>> sectionAnchors;

    ShopSection sectionToFocus = ShopSection::Default;

    void GetItem();
    void SetShopSectionFocus(ShopSection section);
    void ShowConfirmationPopup(const std::string& storeId, const HalvernCore::HVPlayFab::CatalogItem& item, bool isFree,
                               GemBonusInfo* gemButton);
    void SuccessfulPurchasePopup(const HalvernCore::HVPlayFab::CatalogItem& item);
    void FailedPurchasePopup(const std::string& errorMessage, const std::string& currency);
    static std::string GetVCMasterID(const std::string& code);
    /// The text the failure box shows for a billing failure.
    static std::string FailureText(engine::device::PurchaseFailureReason reason);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PopulateCollection(const HalvernCore::HVPlayFab::StoreDef& store);
    void SpecialLayoutBonusGems(const HalvernCore::HVPlayFab::CatalogItem& item, const std::string& storeId);
    void ItemSpriteAndCurrencyIcon(const HalvernCore::HVPlayFab::CatalogItem& item,
                                   const HalvernCore::HVPlayFab::StoreItem* storeItem, ItemInfo& row) const;
    void LoadingPopup();
    void HideLoading();
    void CheckGemPurchaseBonus(const HalvernCore::HVPlayFab::CatalogItem& item);
    void AddResource(const HalvernCore::HVPlayFab::CatalogItem& item);
    void ConsumeResource(const std::string& code, int amount);
    void RefreshDisplays();
    /// The gem-pack button of a product id, or none.
    GemBonusInfo* GemButton(const std::string& itemId) const;

    void OnVCPurchaseSuccess(const std::string& itemId, const std::string& code, int price);
    void OnIAPPurchaseSuccess(const std::string& productId);
    void OnEnergyPurchaseSuccess(const std::map<std::string, int>& amounts,
                                 const HalvernCore::HVPlayFab::CatalogItem& item);
    void OnVCPurchaseFail(const std::string& message, const std::string& code);
    void OnIAPPurchaseFailed(const engine::device::Product& product, engine::device::PurchaseFailureReason reason);
    void OnValidationError(const backend::BackendError& error);
    void OnAuthError(const std::string& text);
    void OnSectionFocus(ShopSection section);
    engine::Routine ScrollWhenLaidOut(ShopSection section);

    engine::Ref<GemBonusInfo> cacheItem;
    std::string cacheStoreName;
    PurchaseWaitBox loading;
    engine::RoutineSlot scroll;
    bool built = false;
};
