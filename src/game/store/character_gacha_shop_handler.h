#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/backend/backend_client.h"
#include "game/backend/inventory_methods.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/purchase_wait_box.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/store/server_purchase_results.h"

#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}
namespace HalvernCore::HVPlayFab {
struct CatalogItem;
}

class MessageBoxPopup;

/// The hero viewer's shop in its recruitment mode: the buy buttons of the banner's gacha store, so the player
/// can recruit while looking at the heroes the banner features. The result opens "GachaScene"; the viewer's
/// scene goes halfway through that transition, and the result screen learns what to offer again.
class CharacterGachaShopHandler : public UIListenerHandler {
public:
    static constexpr const char* viewerSceneName = "CardModelViewer_Character";

    engine::Ref<engine::Node> shopContent;
    std::string buyButtonTemplate = "RecruitBuyButton";
    engine::Ref<engine::Node> buttonParent;
    /// The shop's picture and its bubble, by store display name.
    std::map<std::string, engine::render::Sprite> shopId, shopIdBanner;
    engine::Ref<engine::ui::Image> imageSprite;
    engine::Ref<engine::ui::Image> bubbleSprite;
    std::string m_purchaseItem, m_itemId, m_storeName;
    PurchaseWaitBox loading;

    /// The live shop, or null.
    static CharacterGachaShopHandler* Instance();

    void InitializeGachaButtons();
    void CheckStoreType(const std::string& storeId, const HalvernCore::HVPlayFab::CatalogItem& item, bool isFree);
    void CheckInventoryPopup(ItemSlot slot, std::function<void()> onNotFull, std::function<void()> onFull);
    void ShowConfirmationPopup(const std::string& storeId, const HalvernCore::HVPlayFab::CatalogItem& item,
                               bool isFree);
    void LoadingPopup();
    void FailedPurchasePopup(const std::string& errorMessage);
    void OnOpenCard(const HalvernCore::Models::Result::PurchaseGacha& result);
    void ShowGachaCanvas(const HalvernCore::Models::Result::PurchaseGacha& result);
    void VCFailedPurchase(const backend::BackendError& error);
    void CloseCharacterScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearButtons();

    std::vector<engine::Ref<engine::Node>> buttons;
};
