#pragma once

#include "engine/events/multicast.h"
#include "engine/flow/action.h"
#include "engine/scene/statics.h"
#include "game/data/hub/shop_focus.h"
#include "game/shell/main_menu_scene_prefab.h"

namespace engine::ui {
class Button;
class Toggle;
} // namespace engine::ui

/// The shop tab's root: four toggles switch the recruitment, pack, material and currency panels, and the
/// tab another screen asked for (`RPGGameData.shopTabToFocus`) opens whenever the shop is enabled.
class ShopController : public MainMenuScenePrefab {
public:
    /// The controller made last; it tests false once that shop is gone.
    static engine::Ref<ShopController> Instance();

    /// A section was asked for while the shop stayed open; the enabled panels scroll to it.
    inline static engine::Static<engine::Event<ShopSection>> OnSectionFocus;
    /// The recruitment panel's drop-rate popup should close.
    inline static engine::Static<engine::Event<>> OnCloseRarityPopup;

    engine::Ref<engine::Node> currencyPanel, materialPanel, packPanel, recruitPanel;
    engine::Ref<engine::ui::Toggle> currencyToggle, materialToggle, packToggle, recruitToggle;
    engine::Ref<engine::Node> loadingImage;
    engine::Ref<engine::ui::Button> closeRarityPopupButton;

    /// Turns the tab's toggle on; `Default` and `Current` open the recruitment tab and store it.
    void SetShopTabToFocus(ShopTab tab);
    /// Records the section for the panels: `Gem` and `Rerozode` stay, every other section becomes `Current`.
    void SetShopHandlerToFocus(ShopSection section);
    void CurrencyHandlerChange(bool on);
    void MaterialHandlerChange(bool on);
    void PackHandlerChange(bool on);
    void RecruitHandlerChange(bool on);
    void ShowLoadingIcon(bool shown);
    void ShowRarityCloseButton(bool shown);
    void CloseRarityPopup();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Shows `own` when `on`, and the three other panels when not.
    void Switch(const engine::Ref<engine::Node>& own, bool on);
};

/// What a button that sends the player to a shop tab and section carries.
class ShopFocusSetter : public engine::Component {
public:
    ShopTab shopTab = ShopTab::Default;
    ShopSection shopSection = ShopSection::Default;

    void SetFocus() { SetFocus(shopTab, shopSection); }
    /// Writes both into the hub; an open shop switches to the tab at once.
    static void SetFocus(ShopTab tab, ShopSection section);
};

/// The main menu's answer to "OnShopBtn": opens the shop tab at the hub's tab and section, or, when the shop
/// is open already, switches it there.
class OpenShopTab final : public engine::flow::Action {
private:
    void OnEnter() override;
};
