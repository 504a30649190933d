/*
 * Builds a scene that shows four pages in a clipped, snapping strip, with tabs above and page
 * buttons below. The buttons send clicks under a shared event id to the screen listening on the
 * canvas, which tells the strip to turn by the button's name. When the strip's column changes, its
 * event reaches the same screen, and the caption is rewritten. So the caption follows the strip
 * and not the click. A constant at the end hands the registering function to the gallery registry.
 */
#include "drive/core_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/ui/scroll_snap.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/core/ui/ui_tab_group.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <fmt/format.h>

namespace drive {
namespace {

namespace ui = engine::ui;
using engine::Node;

// Sizes the strip, the colour array, the snap and the caption together. A fifth page also needs a
// fifth colour below, or it gets a default-constructed one.
constexpr int pageCount = 4;
constexpr glm::vec2 pageSize{820, 560};
// The buttons and the listener must carry the same id, or clicks do not reach the screen.
constexpr const char* pagerEvents = "pager";

/// Turns the pages with the routed previous and next buttons and names the page shown.
class PagerScreen : public UIListenerHandler {
public:
    engine::Ref<HalvernCore::UISmoothScrollSnap> snap;
    engine::Ref<ui::Text> caption;

    // Takes an index counted from zero: 0 reads "Page 1 of 4".
    void Show(int page) { caption->SetText(fmt::format("Page {} of {}", page + 1, pageCount)); }

protected:
    void OnEnable() override
    {
        UIListenerHandler::OnEnable();
        // The snap is used here, so it must be set before the screen is enabled. OnDisable removes
        // the same pair of object and method.
        snap->onColIndexChange.Add(this, &PagerScreen::Show);
    }
    void OnDisable() override
    {
        UIListenerHandler::OnDisable();
        snap->onColIndexChange.Remove(this, &PagerScreen::Show);
    }
    void OnButtonClick(const std::string& buttonName, const std::string&) override
    {
        // These names must match the ones BuildCoreGallery gives its buttons; other names are
        // ignored.
        if (buttonName == "NextButton")
            snap->NextItem(false);
        else if (buttonName == "PrevButton")
            snap->PreviousItem(false);
    }
};

Node& PagedView(Node& parent, HalvernCore::UISmoothScrollSnap*& snapOut)
{
    // The 32 extra pixels are the 16 of margin on each side, so the viewport is left exactly one
    // page large.
    Node& well = kit::Panel(parent, "Pages", pageSize + glm::vec2(32), kit::PanelStyle::Well);
    Node& viewport = well.AddChild("Viewport");
    ui::RectOf(viewport).Stretch(16, 16, 16, 16);
    viewport.Add<ui::RectMask>();
    viewport.Add<ui::Image>().SetColor(engine::Color::Clear());

    Node& content = viewport.AddChild("Content");
    auto& rt = ui::RectOf(content);
    // Pinned to the left edge and as tall as the viewport; only the width is explicit, 4 times
    // 820, or 3280.
    rt.SetAnchors({0, 0}, {0, 1});
    rt.SetPivot({0, 0.5f});
    rt.SetSizeDelta({pageSize.x * pageCount, 0});
    const engine::Color colors[pageCount] = {theme::fire, theme::water, theme::wood, theme::dark};
    for (int i = 0; i < pageCount; ++i) {
        Node& page = kit::Panel(content, fmt::format("Page{}", i + 1), pageSize - glm::vec2(40));
        // Each panel is 40 narrower than its step, so 20 on each side centres it: the third page
        // starts at 2 * 820 + 20 = 1660.
        ui::RectOf(page).Place({0, 0.5f}, pageSize - glm::vec2(40), {pageSize.x * static_cast<float>(i) + 20, 0});
        kit::CardFrame(page, "Card", colors[i], {200, 270});
        auto& label = kit::Label(page, "Label", fmt::format("Region {}", i + 1), kit::TextStyle::Header);
        ui::RectOf(label.Node()).Place({0.5f, 0}, {600, 90}, {0, 40}, {0.5f, 0});
    }

    auto& scroll = well.Add<ui::ScrollRect>();
    scroll.vertical = false;
    scroll.SetViewport(&ui::RectOf(viewport));
    scroll.SetContent(&rt);
    auto& snap = well.Add<HalvernCore::UISmoothScrollSnap>();
    snap.InitValues(pageCount, 1);
    snap.smoothTime = 0.15f;
    snapOut = &snap;
    return well;
}

void Tabs(Node& parent)
{
    Node& row = kit::Row(parent, "Tabs", theme::space::tight);
    kit::PreferSize(row, {940, 120});
    auto& group = row.Add<UITabGroup>();

    // The marker sits in the row's own space but outside its layout, under the tabs.
    Node& marker = row.AddChild("Selection");
    marker.Add<ui::LayoutElement>().SetIgnoreLayout(true);
    ui::RectOf(marker).Place({0.5f, 0}, {300, 12}, {0, -14});
    marker.Add<ui::Image>().SetColor(theme::highlight);
    group.selection = &ui::RectOf(marker);

    for (const char* name : {"Daily", "Weekly", "All time"}) {
        auto& button = kit::Button(row, std::string(name) + "Tab", name, kit::ButtonStyle::Secondary, {300, 110});
        auto& item = button.Node().Add<UITabItem>();
        // The link goes both ways: the item knows its group, and the group lists its items in row
        // order.
        item.tabGroup = &group;
        group.tabItems.emplace_back(&item);
    }
}

void BuildCoreGallery(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
    auto& title = kit::Label(canvas, "Title", "Pages and tabs", kit::TextStyle::Title);
    ui::RectOf(title.Node()).Place({0.5f, 1}, {900, 140}, {0, -90}, {0.5f, 1});

    Node& column = kit::Column(canvas, "Body", theme::space::normal, 0);
    ui::RectOf(column).Stretch(40, 120, 40, 280);
    Tabs(column);
    HalvernCore::UISmoothScrollSnap* snap = nullptr;
    PagedView(column, snap);
    auto& caption = kit::Label(column, "PageCaption", "", kit::TextStyle::Body);
    kit::PreferSize(caption.Node(), {600, 70});
    Node& buttons = kit::Row(column, "Pager", theme::space::normal);
    kit::PreferSize(buttons, {900, 132});
    kit::Button(buttons, "PrevButton", "Previous", pagerEvents, kit::ButtonStyle::Secondary, {380, 132});
    kit::PrimaryButton(buttons, "NextButton", "Next", pagerEvents, {380, 132});

    auto& pager = canvas.Add<PagerScreen>();
    pager.listenEventIDList = {pagerEvents};
    pager.snap = snap;
    pager.caption = &caption;
    // Fills the empty caption without waiting for a column change; the caption pointer must be set
    // first.
    pager.Show(0);
}

} // namespace

void RegisterCoreGallery()
{
    engine::RegisterScene("CoreGallery", BuildCoreGallery);
}

namespace {
const GalleryRegistration coreGallery(RegisterCoreGallery);
} // namespace

} // namespace drive
