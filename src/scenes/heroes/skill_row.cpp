/*
 * Builds a skill row as child nodes of a given node and leaves pointers to the parts in an
 * InfoUIBody on that node. Each part gets its own slot node, and a text sits on a label beneath
 * its slot. Only the icon gets its content here; the texts start empty.
 */
#include "scenes/heroes/skill_row.h"

#include "engine/render/textures.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/heroes/info_ui_body.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

Node& Slotted(Node& row, std::string name, const SkillRowLayout::Slot& slot)
{
    Node& node = row.AddChild(std::move(name));
    ui::RectOf(node).Place({0.5f, 0.5f}, slot.size, slot.position);
    return node;
}

// A zero font size, an unset colour and a zero shrinkTo keep what the style gave, so a layout
// states only what differs.
ui::Text& Line(Node& row, std::string name, const SkillRowLayout::Line& line)
{
    Node& node = Slotted(row, std::move(name), line.slot);
    auto& text = kit::Label(node, "Text", "", line.style);
    if (line.fontSize > 0)
        text.SetFontSize(line.fontSize);
    if (line.color)
        text.SetColor(*line.color);
    if (line.left)
        text.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    if (line.shrinkTo > 0)
        text.SetShrinkToFit(true, line.shrinkTo);
    return text;
}

} // namespace

InfoUIBody& BuildSkillRow(Node& row, const SkillRowLayout& layout, std::string_view icon)
{
    auto& body = row.Add<InfoUIBody>();
    auto& image = Slotted(row, "Icon", layout.icon).Add<ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(icon));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    body.icon = &image;
    body.skillType = &Line(row, "Type", layout.type);
    body.title = &Line(row, "Title", layout.title);
    body.description = &Line(row, "Description", layout.description);
    body.description->SetWrap(true);
    if (layout.cost) {
        body.manaCost = &Line(row, "Cost", *layout.cost);
        // The label's parent is the "Cost" slot. A layout without a cost leaves both mana pointers
        // unassigned here.
        body.manaContainer = body.manaCost->Node().Parent();
    }
    return body;
}

} // namespace scenes
