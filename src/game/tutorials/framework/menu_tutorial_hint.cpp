#include "game/tutorials/framework/menu_tutorial_hint.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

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

void MenuTutorialHint::Show(const std::string& message, std::optional<engine::Rect> target)
{
    engine::ui::RectTransform* box = panel.Get();
    engine::ui::RectTransform* area = box ? box->ParentRect() : nullptr;
    if (!box || !area)
        return;
    if (engine::ui::Text* label = text.Get())
        label->SetText(message);
    box->Node().SetActive(true);

    // The hint's canvas is never turned: screen pixels map to its units by a scale and an offset.
    const engine::Rect world = area->WorldRect();
    const glm::vec2 size = area->Size();
    const glm::vec2 perPixel = world.width > 0 && world.height > 0 ? size / world.Size() : glm::vec2(1);
    box->SetAnchors({0.5f, 0}, {0.5f, 0});
    if (!target) {
        box->SetPivot({0.5f, 0.5f});
        box->SetAnchoredPosition({0, size.y * 0.5f});
        return;
    }
    // The box keeps to the middle across the screen, above an element in the lower half and below one
    // in the upper half.
    const glm::vec2 low = (target->Min() - world.Min()) * perPixel;
    const glm::vec2 high = (target->Max() - world.Min()) * perPixel;
    const bool above = (low.y + high.y) * 0.5f < size.y * 0.5f;
    box->SetPivot({0.5f, above ? 0.0f : 1.0f});
    box->SetAnchoredPosition({0, above ? high.y + gap : low.y - gap});
}

void MenuTutorialHint::Hide()
{
    if (engine::ui::RectTransform* box = panel.Get())
        box->Node().SetActive(false);
}

} // namespace KTR::Tutorials
