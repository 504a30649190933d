/*
 * Runs the menu's top bar by switching its scene nodes on and off for other screens, which reach
 * it through a single registered instance. Awake registers the instance and OnDestroy withdraws
 * it, so callers must expect null outside that span. The parts are optional references, tested
 * before use.
 */
#include "game/shell/header_prefab_canvas.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/currency_display_group.h"

#include <algorithm>
#include <array>
#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<HeaderPrefabCanvas>> instance;

// Skips an empty reference, so a header built without this part still works.
void Show(const engine::Ref<engine::Node>& node, bool value)
{
    if (node)
        node->SetActive(value);
}

} // namespace

HeaderPrefabCanvas* HeaderPrefabCanvas::Instance()
{
    return instance->Get();
}

void HeaderPrefabCanvas::Awake()
{
    *instance = this;
}

void HeaderPrefabCanvas::Start()
{
    // Fills the currency displays once at start; the toggles below change visibility and position,
    // not amounts.
    if (_currencyDisplayGroup)
        _currencyDisplayGroup->UpdateCurrencyDisplays();
}

void HeaderPrefabCanvas::OnDestroy()
{
    // Another header may have registered itself before this one is destroyed; its registration
    // must stay.
    if (instance->Get() == this)
        *instance = nullptr;
}

void HeaderPrefabCanvas::ToggleVisible(bool val)
{
    Node().SetActive(val);
}

void HeaderPrefabCanvas::ToggleResources(bool value)
{
    if (_currencyDisplayGroup)
        _currencyDisplayGroup->Node().SetActive(value);
}

void HeaderPrefabCanvas::ToggleSidebar(bool value)
{
    Show(_rightSideBar, value);
    Show(_leftSideBar, value);
}

void HeaderPrefabCanvas::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    spdlog::info("[HeaderPrefabCanvas] {}", buttonName);
    constexpr std::array<std::string_view, 8> named{
        "GemBuyButton",        "GoldBuyButton",        "RerozodeBuyButton",        "EnergyBuyButton",
        "CurrencyDisplay_Gem", "CurrencyDisplay_Gold", "CurrencyDisplay_Rerozode", "CurrencyDisplay_Energy"};
    // A listed button logs its bare name as a second line, while the profile and reward buttons
    // log a fixed word. Other names get the general line alone.
    if (std::ranges::find(named, buttonName) != named.end())
        spdlog::info("{}", buttonName);
    else if (buttonName == "Player" || buttonName == "OpenProfile")
        spdlog::info("ShowProfile");
    else if (buttonName == "DailyRewardsButton")
        spdlog::info("EventsButton");
}

void HeaderPrefabCanvas::ToggleProfileDisplay(bool value)
{
    Show(_profileDisplaySimple, value);
    if (_currencyDisplayGroup)
        engine::ui::RectOf(_currencyDisplayGroup->Node()).SetAnchoredPosition({value ? 193.41f : 45.0f, -13.54f});
}
