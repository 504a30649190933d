#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/store/gacha_manager.h"

#include <string>
#include <vector>

namespace engine::ui {
class Text;
}
class CardDisplayItem;

/// The testers' store page: the older store, inventory, pack and gacha screens on four tabs, over the real
/// catalog, purchases and inventory. It opens from the shop tab while the developer tools are on, and hides the
/// shop beneath while it is open, so only its own screens answer the purchases made here.
/// The older screens start from the early bootstrap (`LoginManager`), which logs in with the device's identifier
/// as a custom id. The start-up logs in otherwise (through the games service, then the device's id), so the page
/// first links that custom id to the account logged in, and makes the bootstrap only once the link is taken:
/// its login then reaches this same account. The bootstrap lives for the rest of the run.
class StoreToolsPanel : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "StoreTools";

    /// The four tab pages, in tab order.
    std::vector<engine::Ref<engine::Node>> pages;
    engine::Ref<engine::ui::Text> status;
    /// Says what the bootstrap has reached.
    engine::Ref<engine::ui::Text> account;
    /// The bootstrap's templates, made by it in this order.
    std::vector<std::string> essentials;

    static void Open();
    void Close();
    /// Shows one page and hides the others.
    void ShowPage(std::size_t index);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Bootstrap();
    void MakeBootstrap();
    void ShowAccount(const std::string& text);
    void OnVCPurchaseSuccess(const std::string& itemId, const std::string& code, int price);
    void OnIAPPurchaseSuccess(const std::string& productId);
    void OnVCPurchaseFail(const std::string& message, const std::string& code);
    void Bought(const std::string& itemId);
    void OnContainerOpened(const HalvernCore::HVPlayFab::GachaManager::ContainerResult& result);
    void OnContainerFailed(const backend::BackendError& error);

    engine::Ref<engine::Node> hiddenShop;
    bool essentialsShown = false;
};

/// The testers' pack list: a row per pack of the card packs and of the daily deals (those for free), filled once
/// the store is ready; a tap shows the pack in the pack panel.
class StoreToolsPackList : public engine::Component {
public:
    engine::Ref<engine::Node> list;
    /// A row with a button on its own object and a text child "Title".
    std::string rowTemplate;
    /// The pack panel's card, which shows the tapped pack.
    engine::Ref<CardDisplayItem> packCard;

protected:
    void Update() override;

private:
    void Fill();
    void ShowPack(const std::string& itemId, bool isFree);

    bool filled = false;
};
