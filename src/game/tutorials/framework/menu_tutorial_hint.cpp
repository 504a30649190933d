#include "game/tutorials/framework/menu_tutorial_hint.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorials/framework/stencil_holes.h"

#include <algorithm>

namespace KTR::Tutorials {

namespace {

engine::Static<engine::Ref<MenuTutorialHint>> current;

} // namespace

MenuTutorialHint* MenuTutorialHint::Current()
{
    return current->Get();
}

void MenuTutorialHint::OnEnable()
{
    *current = this;
}

void MenuTutorialHint::OnDisable()
{
    if (current->Get() == this)
        current->Reset();
}

bool MenuTutorialHint::IsShown() const
{
    const engine::ui::RectTransform* box = panel.Get();
    return box && box->Node().ActiveSelf();
}

void MenuTutorialHint::Show(const std::string& message, StencilParameterPtr pointedAt)
{
    engine::ui::RectTransform* box = panel.Get();
    if (!box)
        return;
    if (engine::ui::Text* label = text.Get())
        label->SetText(message);
    box->Node().SetActive(true);
    target = std::move(pointedAt);
    PlaceBeside(TargetRect());
}

void MenuTutorialHint::LateUpdate()
{
    // The hint's canvas and a page that has just opened are laid out after the hint is shown, and a page may
    // build its elements anew: follow the target to where it stands.
    if (IsShown())
        PlaceBeside(TargetRect());
}

std::optional<engine::Rect> MenuTutorialHint::TargetRect() const
{
    const engine::Ref<engine::Node> found = target ? target->FetchSceneObject() : engine::Ref<engine::Node>();
    const engine::Node* node = found.Get();
    if (!node)
        return std::nullopt;
    if (const auto* rect = node->Get<engine::ui::RectTransform>())
        return rect->WorldRect();
    return StencilHoles::ScreenBoundsOf(*node);
}

void MenuTutorialHint::PlaceBeside(std::optional<engine::Rect> where)
{
    engine::ui::RectTransform* box = panel.Get();
    engine::ui::RectTransform* area = box ? box->ParentRect() : nullptr;
    if (!box || !area)
        return;
    // A director made this frame has not been fitted to the screen yet: the box goes where it will stay.
    if (auto* canvas = area->Node().Get<engine::ui::Canvas>())
        canvas->FitScreen(engine::World::Current().Screen().Size());
    // The hint's canvas is never turned: screen pixels map to its units by a scale and an offset.
    const engine::Rect world = area->WorldRect();
    const glm::vec2 size = area->Size();
    const glm::vec2 perPixel = world.width > 0 && world.height > 0 ? size / world.Size() : glm::vec2(1);
    box->SetAnchors({0.5f, 0}, {0.5f, 0});
    box->SetPivot({0.5f, 0});
    const float height = box->Size().y;
    if (!where) {
        box->SetAnchoredPosition({0, (size.y - height) * 0.5f});
        return;
    }
    // The box keeps to the middle across the screen, above an element in the lower half and below one
    // in the upper half; where that side has no room for it, on the other side, and within the screen.
    const glm::vec2 low = (where->Min() - world.Min()) * perPixel;
    const glm::vec2 high = (where->Max() - world.Min()) * perPixel;
    const float aboveBottom = high.y + gap;
    const float belowBottom = low.y - gap - height;
    const bool fitsAbove = aboveBottom + height <= size.y - margin;
    const bool fitsBelow = belowBottom >= margin;
    bool above = (low.y + high.y) * 0.5f < size.y * 0.5f;
    if (above ? !fitsAbove && fitsBelow : !fitsBelow && fitsAbove)
        above = !above;
    const float bottom = std::min(std::max(above ? aboveBottom : belowBottom, margin), size.y - margin - height);
    box->SetAnchoredPosition({0, bottom});
}

void MenuTutorialHint::Hide()
{
    if (engine::ui::RectTransform* box = panel.Get())
        box->Node().SetActive(false);
}

} // namespace KTR::Tutorials
