/*
 * Builds the nodes that sheets are made of. Root creates a canvas with its backdrop, and callers
 * then fill it with Box and Words, each of which adds one child to the node it is given.
 */
#include "engine/device/sheet_parts.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::device::sheet {

Node& Root(std::string name, Color backdrop)
{
    auto& world = World::Current();
    Node& root = world.CreateNode(std::move(name));
    world.DontDestroyOnLoad(root);
    ui::RectOf(root);
    root.Add<ui::Canvas>().SetSortingOrder(order);
    root.Add<ui::CanvasScaler>().SetMatchMode(ui::ScreenMatchMode::Expand);
    // Added before the caller gets the root, so the backdrop is its first child and boxes come
    // after it.
    Node& back = root.AddChild("Backdrop");
    ui::RectOf(back).Stretch();
    back.Add<ui::Image>().SetColor(backdrop);
    return root;
}

Node& Box(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position, Color color)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Place(anchor, size, position);
    node.Add<ui::Image>().SetColor(color);
    return node;
}

ui::Text& Words(Node& parent, std::string name, std::string text, float size, Color color)
{
    Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).Stretch();
    auto& label = node.Add<ui::Text>();
    label.SetFont("text");
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(text::HorizontalAlign::Center, text::VerticalAlign::Middle);
    // The label stretches over its whole parent, so as a raycast target it would take the taps
    // meant for the box beneath.
    label.SetRaycastTarget(false);
    label.SetText(std::move(text));
    return label;
}

} // namespace engine::device::sheet
