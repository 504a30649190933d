/*
 * Keeps four panels in step with four toggles and carries focus requests to the shop from other
 * screens. Toggle events go through the handlers into Switch, which shows one panel and hides the
 * rest. The requested tab and section live in RPGGameData, so a request made while the shop is
 * closed is still there when OnEnable reads the tab. An open shop is told directly through
 * SetShopTabToFocus, which also raises the section to the listening panels.
 */
#include "game/store/shop_controller.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/main_menu_canvas.h"

#include <boost/describe/enum_to_string.hpp>
#include <spdlog/spdlog.h>
#include <utility>

namespace {

engine::Static<engine::Ref<ShopController>> s_Instance;

void SetOn(const engine::Ref<engine::ui::Toggle>& toggle, bool on)
{
    if (auto* t = toggle.Get())
        t->SetIsOn(on);
}

// A missing toggle counts as off, which lets the fallback in SetShopTabToFocus work with a partly
// wired shop.
bool IsOn(const engine::Ref<engine::ui::Toggle>& toggle)
{
    const auto* t = toggle.Get();
    return t != nullptr && t->IsOn();
}

} // namespace

engine::Ref<ShopController> ShopController::Instance()
{
    return s_Instance.Get();
}

void ShopController::Awake()
{
    s_Instance.Get() = engine::Ref<ShopController>(this);
}

void ShopController::OnEnable()
{
    if (auto* t = currencyToggle.Get())
        t->onValueChanged.Add(this, &ShopController::CurrencyHandlerChange);
    if (auto* t = materialToggle.Get())
        t->onValueChanged.Add(this, &ShopController::MaterialHandlerChange);
    if (auto* t = packToggle.Get())
        t->onValueChanged.Add(this, &ShopController::PackHandlerChange);
    if (auto* t = recruitToggle.Get())
        t->onValueChanged.Add(this, &ShopController::RecruitHandlerChange);
    if (auto* b = closeRarityPopupButton.Get())
        b->onClick.Add(this, &ShopController::CloseRarityPopup);
    // The listeners are added before the toggles change, so the handlers can hear the changes made
    // from here on.
    SetOn(packToggle, false);
    SetOn(currencyToggle, false);
    SetOn(materialToggle, false);
    SetShopTabToFocus(RPGGameData::Instance().shopTabToFocus);
}

// Undoes the additions of OnEnable one by one, so a shop that is opened repeatedly does not gather
// listeners.
void ShopController::OnDisable()
{
    if (auto* t = currencyToggle.Get())
        t->onValueChanged.Remove(this, &ShopController::CurrencyHandlerChange);
    if (auto* t = materialToggle.Get())
        t->onValueChanged.Remove(this, &ShopController::MaterialHandlerChange);
    if (auto* t = packToggle.Get())
        t->onValueChanged.Remove(this, &ShopController::PackHandlerChange);
    if (auto* t = recruitToggle.Get())
        t->onValueChanged.Remove(this, &ShopController::RecruitHandlerChange);
    if (auto* b = closeRarityPopupButton.Get())
        b->onClick.Remove(this, &ShopController::CloseRarityPopup);
}

void ShopController::SetShopTabToFocus(ShopTab tab)
{
    spdlog::info("Setting tab {}", boost::describe::enum_to_string(tab, "Default"));
    SetOn(packToggle, tab == ShopTab::Pack);
    SetOn(currencyToggle, tab == ShopTab::Currency);
    SetOn(materialToggle, tab == ShopTab::Material);
    SetOn(recruitToggle, tab == ShopTab::Recruit);
    // `Default` and `Current` match none of the four comparisons above, and a tab whose toggle is
    // missing cannot read as on; these cases end up here.
    if (!IsOn(packToggle) && !IsOn(currencyToggle) && !IsOn(materialToggle) && !IsOn(recruitToggle)) {
        RPGGameData::Instance().shopTabToFocus = ShopTab::Recruit;
        SetOn(recruitToggle, true);
    }
    // A panel that was already shown is not enabled again, so it hears the section from here.
    OnSectionFocus->Raise(RPGGameData::Instance().shopSectionToFocus);
}

void ShopController::SetShopHandlerToFocus(ShopSection section)
{
    // `Gold`, for example, is stored as `Current`, a value for which the scroll routine of
    // ShopHandler leaves the content where it is.
    const bool kept = section == ShopSection::Gem || section == ShopSection::Rerozode;
    RPGGameData::Instance().shopSectionToFocus = kept ? section : ShopSection::Current;
}

void ShopController::Switch(const engine::Ref<engine::Node>& own, bool on)
{
    // Panels are told apart by address, so `own` must be one of the four members and not a copy.
    // When `on` is false this hides `own` and shows the others for the moment; the search below
    // then narrows them to one.
    for (const engine::Ref<engine::Node>* panel : {&currencyPanel, &materialPanel, &packPanel, &recruitPanel})
        if (auto* node = panel->Get())
            node->SetActive(panel == &own ? on : !on);
    if (on)
        return;
    // The group may report the toggle going on before the one going off: the one that is on wins.
    const std::pair<const engine::Ref<engine::ui::Toggle>*, const engine::Ref<engine::Node>*> tabs[] = {
        {&currencyToggle, &currencyPanel},
        {&materialToggle, &materialPanel},
        {&packToggle, &packPanel},
        {&recruitToggle, &recruitPanel}};
    for (const auto& [toggle, panel] : tabs)
        if (panel != &own && IsOn(*toggle)) {
            // Going from packs to currency with "on" reported first, the pack panel's "off" shows
            // three panels again, and this call leaves only the currency panel. It recurses once
            // at most, since a call with `on` true returns before the search.
            Switch(*panel, true);
            return;
        }
}

void ShopController::CurrencyHandlerChange(bool on)
{
    Switch(currencyPanel, on);
}

void ShopController::MaterialHandlerChange(bool on)
{
    Switch(materialPanel, on);
}

void ShopController::PackHandlerChange(bool on)
{
    Switch(packPanel, on);
}

void ShopController::RecruitHandlerChange(bool on)
{
    Switch(recruitPanel, on);
}

void ShopController::ShowLoadingIcon(bool shown)
{
    if (auto* node = loadingImage.Get())
        node->SetActive(shown);
}

void ShopController::ShowRarityCloseButton(bool shown)
{
    if (auto* b = closeRarityPopupButton.Get())
        b->Node().SetActive(shown);
}

void ShopController::CloseRarityPopup()
{
    OnCloseRarityPopup->Raise();
    ShowRarityCloseButton(false);
}

void ShopFocusSetter::SetFocus(ShopTab tab, ShopSection section)
{
    auto& hub = RPGGameData::Instance();
    // The hub is written first, because SetShopTabToFocus raises the section it reads from there.
    hub.shopTabToFocus = tab;
    hub.shopSectionToFocus = section;
    if (auto controller = ShopController::Instance()) {
        // This must come before SetShopHandlerToFocus: the panels hear `Energy` as asked, and only
        // then is the stored value reduced to `Current`.
        controller->SetShopTabToFocus(tab);
        controller->SetShopHandlerToFocus(section);
    }
}

void OpenShopTab::OnEnter()
{
    auto& hub = RPGGameData::Instance();
    hub.navigationMenuState = NavigationMenuState::Shop;
    auto controller = ShopController::Instance();
    // The controller can exist while its node is inactive; in that case the menu button opens the
    // shop, and OnEnable picks up the tab from the hub.
    if (controller && controller->Node().ActiveInHierarchy())
        controller->SetShopTabToFocus(hub.shopTabToFocus);
    else if (MainMenuCanvas* menu = MainMenuCanvas::Instance())
        menu->OnNamedButtonClick("ShopButton");
    Finish();
}
