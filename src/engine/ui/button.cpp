/*
 * Sends clicks from code and left pointer clicks through Press, which ignores them unless the
 * button is active, enabled and interactable.
 */
#include "engine/ui/button.h"

namespace engine::ui {

bool Button::Click()
{
    return Press();
}

void Button::OnPointerClick(PointerEventData& data)
{
    if (data.button == PointerButton::Left)
        Press();
}

bool Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return false;
    onClick.Raise();
    return true;
}

} // namespace engine::ui
