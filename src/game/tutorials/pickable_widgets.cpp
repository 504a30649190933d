/*
 * Puts gates in front of input widgets so that listeners can veto a click or a scroll. Buttons,
 * toggles and input fields share PassesClick, which asks the widget's own gate, then the
 * class-wide gate by id, and announces the click before the widget acts on it. The scroll view
 * asks only the class-wide gate, anew for each input and each frame.
 */
#include "game/tutorials/pickable_widgets.h"

#include "engine/ui/pointer_event.h"
#include "game/tutorials/extension_methods.h"

namespace {

/// Whether a click on `widget` may go on; raises the class-wide click when it may. A click the
/// widget would ignore anyway (inactive, not interactable, not the main button) raises nothing.
template <class Widget> bool PassesClick(Widget& widget, const engine::ui::PointerEventData& data)
{
    if (data.button != engine::ui::PointerButton::Left || !widget.IsActiveAndEnabled() || !widget.IsInteractable())
        return false;
    // Asked before the class-wide gate, so a refusal here means that OnAnyPicked is not consulted
    // at all.
    if (!ExtensionMethods::PassesInvocationList<Widget&>(widget.OnPicked(), widget))
        return false;
    if (!ExtensionMethods::PassesInvocationList<const std::string&>(*Widget::OnAnyPicked, widget.Id()))
        return false;
    if (Widget::OnAnyClicked->HasListeners())
        Widget::OnAnyClicked->Raise(widget.Id());
    return true;
}

} // namespace

void PickableButton::OnPointerClick(engine::ui::PointerEventData& data)
{
    if (PassesClick(*this, data))
        Press();
}

void PickableToggle::OnPointerClick(engine::ui::PointerEventData& data)
{
    if (PassesClick(*this, data))
        Flip();
}

void PickableInputField::OnPointerClick(engine::ui::PointerEventData& data)
{
    if (PassesClick(*this, data))
        engine::ui::InputField::OnPointerClick(data);
}

bool PickableScrollRect::Passes() const
{
    return ExtensionMethods::PassesInvocationList<const std::string&>(*OnAnyPicked, id);
}

void PickableScrollRect::OnBeginDrag(engine::ui::PointerEventData& data)
{
    if (Passes())
        ScrollRectExtension::OnBeginDrag(data);
}

void PickableScrollRect::OnDrag(engine::ui::PointerEventData& data)
{
    if (Passes())
        ScrollRectExtension::OnDrag(data);
}

void PickableScrollRect::OnEndDrag(engine::ui::PointerEventData& data)
{
    if (Passes())
        ScrollRectExtension::OnEndDrag(data);
}

void PickableScrollRect::OnScroll(engine::ui::PointerEventData& data)
{
    if (Passes())
        ScrollRectExtension::OnScroll(data);
    else
        StopMovement();
}

void PickableScrollRect::Update()
{
    // Checked every frame because a view already in motion would glide on without further input
    // after the gate has closed.
    if (!Passes())
        StopMovement();
}
