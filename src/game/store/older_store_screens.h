#pragma once

#include "engine/device/billing_types.h"
#include "engine/scene/component.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/core/utilities/singleton.h"
#include "game/shell/main_menu_scene_prefab.h"
#include "game/store/shop_art.h"
#include "game/store/store_records.h"

#include <optional>
#include <string>

namespace engine::ui {
class Text;
}
class ShopHandler;

/// A pack's information panel: shows one catalog pack and buys it through the shop screen's confirmation, from
/// the daily deals when it is free and from the card packs otherwise. Hears "PurchaseButton".
class CardPackInfo : public UIListenerHandler {
public:
    /// The panel, or none before one was made.
    static CardPackInfo* Instance();

    engine::Ref<ShopHandler> shopHandler;
    /// Not read.
    ShopSpriteData cardInfoData;
    HalvernCore::HVPlayFab::CatalogItem currentItem;
    bool m_isFree = false;

    void ShowCardInfo(const HalvernCore::HVPlayFab::CatalogItem& item, bool isFree);
    void PurchaseCurrentCard();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
};

/// A card's title and description.
class CardDisplayItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> descText;
    /// Not read.
    engine::Ref<engine::Node> cardBack;

    void SetInfo(const std::string& title, const std::string& description);
};

/// The older gacha screen: a panel it shows, and the way back to the main menu ("ReturnToMainMenu").
class GachaCanvas : public UIListenerHandler {
public:
    engine::Ref<engine::Node> canvasPanel;
    /// Not read.
    engine::Ref<engine::Node> returnToMainMenuButton, cardFace, cardBack;

    void ReturnToMainMenu();
    void ShowPanel();

protected:
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
};

/// A main-menu sub-scene root that adds nothing to its base.
class GachaHandler : public MainMenuScenePrefab {};

/// Hears the store's purchase outcomes and does nothing with them: a successful purchase's catalog item is looked
/// up and no more.
class GameSceneManager : public HalvernCore::Utilities::Singleton::Singleton<GameSceneManager> {
public:
    static constexpr const char* OBJECT_NAME = "GameSceneManager[Singleton]";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void OnVCPurchaseSuccess(const std::string& itemId, const std::string& code, int price);
    void OnVCPurchaseFail(const std::string& /*message*/, const std::string& /*code*/) {}
    void OnIAPPurchaseSuccess(const std::string& /*productId*/) {}
    void OnIAPPurchaseFailed(const engine::device::Product& /*product*/,
                             engine::device::PurchaseFailureReason /*reason*/)
    {
    }
};
