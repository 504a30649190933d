#include "scenes/menu/menu_templates.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/play_on_enable.h"
#include "game/core/animation/ui_animation_transforms.h"
#include "game/core/ui/currency_display.h"
#include "game/core/ui/currency_display_group.h"
#include "game/core/ui/navigation_menu.h"
#include "game/core/ui/sidebar_menu.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/scene_data.h"
#include "game/data/definitions/sidebar_data.h"
#include "game/store/tavorin_currency_display.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/store/shop_box_popup.h"

#include <array>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

constexpr float barHeight = 200;
// The main menu builds three of the bar's tabs; three of this width fill the narrowest canvas.
constexpr float tabWidth = 340;

template <class T> const T* Definition(std::string_view id)
{
    return GameDefinitions::Set().Find<T>(id);
}

struct Tab {
    const char* button;
    const char* definition;
};
// The menu's screen hears these names; the order is the bar's, left to right.
constexpr std::array<Tab, 8> tabs{{{"PlayButton", "PlayTab"},
                                   {"BaseButton", "BaseTab"},
                                   {"CardsButton", "CardsTab"},
                                   {"ShopButton", "ShopTab"},
                                   {"AllianceButton", "AllianceTab"},
                                   {"LobbyButton", "LobbyTab"},
                                   {"BattleButton", "BattleTab"},
                                   {"EventsButton", "EventsTab"}}};

NavigationMenuButton& NavigationButton(Node& row, const Tab& tab)
{
    auto& button = kit::Button(row, tab.button, "", navigationEvents, kit::ButtonStyle::Plain, {tabWidth, barHeight});
    Node& node = button.Node();
    node.Get<ui::Image>()->SetColor(engine::Color::Clear());
    auto& nav = node.Add<NavigationMenuButton>();
    nav._navigationSceneData = Definition<SceneData>(tab.definition);
    // Every tab is as wide as the others and keeps its caption, so the bar reads as one row of
    // equals; the selected one lifts a larger icon and darkens on the highlight.
    nav._preferredWidth_Active = tabWidth;
    nav._preferredWidth_Inactive = tabWidth;
    nav._preferredIconSize_Active = 92;
    nav._preferredIconSize_Inactive = 72;
    nav._preferredIconOffset_Active = -64;
    nav._preferredIconOffset_Inactive = -80;
    nav._mainIconColor_Active = theme::textDark;
    nav._mainIconColor_Inactive = theme::textMuted;
    nav._textColor_Active = theme::textDark;
    nav._textColor_Inactive = theme::textMuted;
    nav._layoutElement = node.Get<ui::LayoutElement>();
    nav._bg = node.Get<ui::Image>();

    Node& icon = node.AddChild("Icon");
    ui::RectOf(icon).Place({0.5f, 1}, {72, 72}, {0, -80}, {0.5f, 0.5f});
    auto& image = icon.Add<ui::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.SetColor(theme::textMuted);
    nav._icon = &image;

    auto* label = node.Find("Label")->Get<ui::Text>();
    auto& labelRect = ui::RectOf(label->Node());
    labelRect.SetAnchors({0, 0}, {1, 0});
    labelRect.SetPivot({0.5f, 0});
    labelRect.SetSizeDelta({-16, 50});
    labelRect.SetAnchoredPosition({0, 16});
    label->SetFontSize(theme::size::small);
    label->SetOutline(engine::Color::Clear(), 0);
    label->SetColor(theme::textMuted);
    nav._label = label;
    return nav;
}

void BuildNavigationMenu(Node& root)
{
    auto& rect = ui::RectOf(root);
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, barHeight});
    rect.SetAnchoredPosition({0, 0});
    Node& strip = kit::Panel(root, "Background", {1080, barHeight});
    // Below the bar the strip runs on past a home bar's height, so nothing shows under it there.
    ui::RectOf(strip).Stretch(0, -200, 0, 0);

    Node& row = root.AddChild("Buttons");
    ui::RectOf(row).Stretch(0, 0, 0, 0);
    auto& layout = row.Add<ui::HorizontalLayoutGroup>();
    layout.SetChildAlignment(ui::Alignment::MiddleCenter);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetSpacing(0);

    // A warm halo behind the highlight catches up with it a beat late when the player changes tabs.
    Node& halo = row.AddChild("HighlightHalo");
    halo.Add<ui::LayoutElement>().SetIgnoreLayout(true);
    ui::RectOf(halo).Place({0, 1}, {230, barHeight}, {0, -barHeight / 2}, {0.5f, 0.5f});
    auto& haloImage = halo.Add<ui::Image>();
    haloImage.SetSprite(engine::render::Textures::Sprite("art/ui/glow"));
    haloImage.SetColor(theme::gold.WithAlpha(0.55f));
    haloImage.SetRaycastTarget(false);

    // The highlight shares the buttons' space, outside their layout, drawn behind them.
    Node& highlight = kit::Panel(row, "Highlight", {0, 0}, kit::PanelStyle::Header);
    highlight.Get<ui::LayoutElement>()->SetIgnoreLayout(true);
    auto& highlightRect = ui::RectOf(highlight);
    highlightRect.SetAnchors({0, 1}, {0, 1});
    highlightRect.SetPivot({0.5f, 0.5f});
    highlightRect.SetSizeDelta({0, barHeight - 24});
    highlightRect.SetAnchoredPosition({0, -barHeight / 2});
    auto& trail = halo.Add<UIAnimation_DelayedFollow>();
    trail._baseTransform = &halo;
    trail._toFollow = &highlight;
    trail._delayedWait = 0.06f;
    auto& trailAnimator = halo.Add<UIAnimator>();
    trailAnimator._animations.emplace_back(&trail);
    halo.Add<PlayOnEnable>().animator = &trailAnimator;

    auto& menu = root.Add<NavigationMenu>();
    menu._highlightRect = &highlightRect;
    for (const Tab& tab : tabs)
        menu._navigationMenuButtons.emplace_back(&NavigationButton(row, tab));
}

struct Side {
    const char* button;
    const char* definition;
};
constexpr std::array<Side, 4> sides{{{"InboxButton", "InboxSide"},
                                     {"MissionsButton", "MissionsSide"},
                                     {"FriendsButton", "FriendsSide"},
                                     {"SettingsButton", "SettingsSide"}}};

void BuildSidebarMenu(Node& root)
{
    constexpr glm::vec2 size{180, 660};
    ui::RectOf(root).Place({1, 1}, size, {-16, -260}, {1, 1});
    Node& colored = kit::Panel(root, "Colored", size);
    ui::RectOf(colored).Stretch(0, 0, 0, 0);
    Node& mono = kit::Panel(root, "Monochrome", size, kit::PanelStyle::Well);
    ui::RectOf(mono).Stretch(0, 0, 0, 0);

    Node& column = kit::Column(root, "Buttons", theme::space::tight, 20);
    auto& menu = root.Add<SidebarMenu>();
    menu._uiSet_Colored = &colored;
    menu._uiSet_Monochrome = &mono;
    for (const Side& side : sides) {
        Node& entry = column.AddChild(std::string(side.button) + "Entry");
        kit::PreferSize(entry, {150, 140});
        auto& button = kit::IconButton(entry, side.button, "star", sidebarEvents, 84);
        ui::RectOf(button.Node()).Place({0.5f, 1}, {84, 84}, {0, -4}, {0.5f, 1});
        auto& label = kit::Label(entry, "Caption", "", kit::TextStyle::Small);
        ui::RectOf(label.Node()).Place({0.5f, 0}, {150, 44}, {0, 0}, {0.5f, 0});
        auto& item = entry.Add<SidebarMenuButton>();
        item._sidebarData = Definition<SidebarData>(side.definition);
        item._displayImage = button.Node().Get<ui::Image>();
        item._displayLabel = &label;
        item.Initialize();
        menu._sidebarButtons.emplace_back(&item);
    }
}

// Three displays and the room the player's card takes beside them fit the narrowest canvas.
constexpr float pillWidth = 270;

/// A short pop of a display's amount from `from` times its size back to its own.
UIAnimator& AmountPulse(Node& pill, std::string name, ui::Text& amount, float from)
{
    Node& holder = pill.AddChild(std::move(name));
    auto& scale = holder.Add<UIAnimation_Scale>();
    scale._targetImage = &amount;
    scale._startScale = {from, from, 1};
    scale._endScale = glm::vec3{1};
    scale._animDuration = 0.25f;
    auto& animator = holder.Add<UIAnimator>();
    animator._animations.emplace_back(&scale);
    return animator;
}

template <class Display>
Display& CurrencyPill(Node& row, const std::string& name, std::string_view currency, bool withFill)
{
    constexpr glm::vec2 size{pillWidth, 96};
    Node& pill = kit::Panel(row, name, size, kit::PanelStyle::Well);
    auto& display = pill.Add<Display>();
    display._currencyObjectBase = Definition<CurrencyObject>(currency);
    if (withFill) {
        Node& fill = pill.AddChild("Fill");
        ui::RectOf(fill).Stretch(84, 12, 20, 72);
        auto& image = fill.Add<ui::Image>();
        image.SetType(ui::ImageType::Filled);
        image.SetFillMethod(ui::FillMethod::Horizontal);
        image.SetColor(theme::success.WithAlpha(0.55f));
        image.SetRaycastTarget(false);
        display._fillImage = &image;
    }
    auto& icon = kit::Icon(pill, "Icon", "energy", 84);
    ui::RectOf(icon.Node()).Place({0, 0.5f}, {84, 84}, {-6, 0}, {0, 0.5f});
    display._icon = &icon;
    auto& amount = kit::Label(pill, "Amount", "0", kit::TextStyle::Body);
    ui::RectOf(amount.Node()).Stretch(84, 8, 20, 8);
    display._label = &amount;
    // A harvest or a cost paid on the base pops the amount, larger for a gain and smaller for a cost.
    display._uiAnimator_ValueIncrease = &AmountPulse(pill, "GainPulse", amount, 1.3f);
    display._uiAnimator_ValueDecrease = &AmountPulse(pill, "CostPulse", amount, 0.75f);
    return display;
}

void BuildCurrencyHeader(Node& root)
{
    auto& rect = ui::RectOf(root);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 140});
    rect.SetAnchoredPosition({0, 0});
    Node& strip = kit::Panel(root, "Background", {1080, 140}, kit::PanelStyle::Header);
    ui::RectOf(strip).Stretch(0, 0, 0, 0);
    // The displays are the group: the header moves them aside for the player's card (ToggleProfileDisplay), so
    // they stand from the strip's left edge at the header's x and 13.54 below its top.
    Node& row = kit::Row(root, "Displays", theme::space::normal);
    auto& rowRect = ui::RectOf(row);
    rowRect.SetAnchors({0, 1}, {0, 1});
    rowRect.SetPivot({0, 1});
    rowRect.SetSizeDelta({3 * pillWidth + 2 * theme::space::normal, 96});
    rowRect.SetAnchoredPosition({45, -13.54f});
    auto& group = row.Add<CurrencyDisplayGroup>();
    auto& energy = CurrencyPill<CurrencySpecialDisplay>(row, "EnergyDisplay", "Energy", true);
    energy.additionalCurrency = Definition<CurrencyObject>("PurchasedEnergy");
    group._energyDisplay = &energy;
    group._diamondsDisplay = &CurrencyPill<Brelvik::Tavorin::TavorinCurrencyDisplay>(row, "GemsDisplay", "Gems", false);
    // A tap on the energy or the gems opens the small shop of that currency.
    OpenShopBoxOnTap(energy.Node(), MessageShopBoxPopup::StoreType::Energy);
    OpenShopBoxOnTap(group._diamondsDisplay->Node(), MessageShopBoxPopup::StoreType::Gems);
    group._rerozodeDisplay =
        &CurrencyPill<Brelvik::Tavorin::TavorinCurrencyDisplay>(row, "RerozodeDisplay", "Rerozode", false);
}

} // namespace

void RegisterMenuTemplates()
{
    engine::RegisterTemplate(navigationMenuTemplate, BuildNavigationMenu);
    engine::RegisterTemplate(sidebarMenuTemplate, BuildSidebarMenu);
    engine::RegisterTemplate(currencyHeaderTemplate, BuildCurrencyHeader);
}

} // namespace scenes
