/*
 * Lays out the page that feature windows are built on and the cost row that the training prompts
 * are filled with. FeatureWindowFrame adds the background, header and a fixed-height body to the
 * caller's node, then hands back the content node inside that body for the caller to fill.
 * BuildInfoRowOn works on a node the caller has already placed and wires the labels and icon it
 * makes into the BuildingInfoResource it adds.
 */
#include "scenes/base/feature_window_layout.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/base/building_canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

namespace scenes {

namespace ui = engine::ui;
using engine::Node;

Node& FeatureWindowFrame(Node& root, std::string title, std::string_view picture, std::string_view events)
{
    ui::RectOf(root).Stretch();
    root.Add<ui::Image>().SetColor(theme::background);
    kit::Backdrop(root, "art/backgrounds/menu").SetRaycastTarget(false);

    Node& header = kit::Panel(root, "Header", {1080, 210}, kit::PanelStyle::Header);
    ui::RectOf(header).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(header).SetPivot({0.5f, 1});
    // The anchors span the parent's width, so a width delta of 0 means exactly as wide as the
    // root, whatever the 1080 given to the panel.
    ui::RectOf(header).SetSizeDelta({0, 210});
    ui::RectOf(header).SetAnchoredPosition({0, 0});
    Node& titleNode = header.AddChild("Title");
    ui::RectOf(titleNode).Place({0.5f, 0.5f}, {620, 100}, {0, 10}, {0.5f, 0.5f});
    auto& label = kit::Label(titleNode, "Text", std::move(title), kit::TextStyle::Title);
    label.SetColor(theme::textDark);
    label.SetOutline(engine::Color::Clear(), 0);
    auto& close = kit::IconButton(header, "CloseButton", "close", events, 120);
    ui::RectOf(close.Node()).Place({1, 1}, {120, 120}, {-30, -45}, {1, 1});

    // The page keeps the reference layout's height and stands in the middle of a taller screen.
    Node& body = root.AddChild("Body");
    // The offset is half the 210 high header: on a 1920 high canvas the body keeps 10 units free
    // both under the header and at the bottom.
    ui::RectOf(body).Place({0.5f, 0.5f}, {1080, 1690}, {0, -105}, {0.5f, 0.5f});
    Node& art = body.AddChild("Picture");
    ui::RectOf(art).Place({0.5f, 1}, {520, 520}, {0, -10}, {0.5f, 1});
    kit::Picture(art, picture);

    Node& content = body.AddChild("Content");
    // The picture ends 530 below the body's top (10 + 520), so 550 leaves a gap of 20 and a
    // content area of 1000 by 1100.
    ui::RectOf(content).Stretch(40, 40, 40, 550);
    return content;
}

void BuildInfoRowOn(Node& root)
{
    kit::PreferSize(root, {720, 84});
    ui::RectOf(root).SetSizeDelta({720, 84});
    root.Add<ui::Image>().SetColor(theme::well);
    root.Get<ui::Image>()->SetRaycastTarget(false);
    auto& row = root.Add<BuildingInfoResource>();
    Node& iconNode = root.AddChild("Icon");
    ui::RectOf(iconNode).Place({0, 0.5f}, {68, 68}, {14, 0}, {0, 0.5f});
    auto& icon = iconNode.Add<ui::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    auto& name = kit::Label(root, "Name", "", kit::TextStyle::Body);
    // Clears the icon, which ends at 82, and the count, which starts 256 from the right edge; 360
    // units remain for the name.
    ui::RectOf(name.Node()).Stretch(100, 0, 260, 0);
    name.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    name.SetShrinkToFit(true, theme::size::least);
    auto& count = kit::Label(root, "Count", "", kit::TextStyle::Body);
    ui::RectOf(count.Node()).Place({1, 0.5f}, {240, 80}, {-16, 0}, {1, 0.5f});
    count.SetAlignment(engine::text::HorizontalAlign::Right, engine::text::VerticalAlign::Middle);
    count.SetShrinkToFit(true, theme::size::least);
    row._resourceName = &name;
    row._resourceCount = &count;
    row._resourceSprite = &icon;
}

} // namespace scenes
