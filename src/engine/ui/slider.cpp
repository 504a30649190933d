/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle. Pointer
 * input becomes a fraction of the track, then a value, and ends in SetValue, as range and
 * whole-number changes do. SetValue is where the value is stored, the visuals are placed and the
 * event is raised.
 */
#include "engine/ui/slider.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Slider::Awake()
{
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::SetRange(float min, float max)
{
    minValue = min;
    maxValue = max;
    // Runs the old value through the new limits, so a change of range can itself raise
    // onValueChanged.
    SetValue(value);
}

void Slider::SetWholeNumbers(bool v)
{
    wholeNumbers = v;
    SetValue(value);
}

void Slider::SetDirection(Direction v)
{
    direction = v;
    UpdateVisuals();
}

void Slider::SetValue(float v, bool notify)
{
    // The range may run backwards, but std::clamp needs its limits in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    if (v == value) {
        // The same value can belong elsewhere on the track: 5 sits at 0.5 in 0..10 but at 0.25
        // once the range is 0..20.
        UpdateVisuals();
        return;
    }
    // Value and visuals are settled before listeners run, so a listener that sets the same value
    // again ends at the check above.
    value = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Raise(value);
}

float Slider::NormalizedValue() const
{
    if (minValue == maxValue)
        return 0;
    // Works for a backwards range too: from 10 to 0, a value of 8 gives -2 / -10 = 0.2.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v, bool notify)
{
    SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f), notify);
}

void Slider::SetFillRect(RectTransform* rect)
{
    fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    handleRect = rect;
    UpdateVisuals();
}

RectTransform* Slider::FillRect() const
{
    return fillRect.Get();
}

RectTransform* Slider::HandleRect() const
{
    return handleRect.Get();
}

// The fill spans the start of the track to the value; the handle is a point at the value on the
// travel axis and keeps the full span across it.
void Slider::UpdateVisuals()
{
    const float n = NormalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 min{0, 0}, max{1, 1};
        // At 0.3 a reversed fill spans 0.7..1 and the handle sits at 0.7.
        if (Reversed())
            min[axis] = 1 - n;
        else
            max[axis] = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 min{0, 0}, max{1, 1};
        min[axis] = max[axis] = Reversed() ? 1 - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(glm::vec2 screenPoint)
{
    // The track is the rectangle the handle (or else the fill) moves in.
    RectTransform* track = nullptr;
    // The parent is measured because the handle itself moves with the value.
    if (RectTransform* h = handleRect.Get())
        track = h->ParentRect();
    if (!track)
        if (RectTransform* f = fillRect.Get())
            track = f->ParentRect();
    if (!track)
        track = &RectOf(Node());
    const glm::vec3 local = track->Node().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    const Rect r = track->LocalRect();
    const int axis = Axis();
    const float extent = axis == 0 ? r.width : r.height;
    // A track with no length gives no fraction, so the value stays as it is.
    if (extent <= 0)
        return;
    // Local coordinates start at the pivot, so the rectangle's edge is subtracted. On a track 200
    // wide with a centred pivot, x = 50 gives (50 + 100) / 200 = 0.75, or 0.25 when reversed.
    float t = ((axis == 0 ? local.x - r.x : local.y - r.y)) / extent;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable())
        SetFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data)
{
    // A slider follows the pointer from the first pixel.
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data)
{
    // Checked on each move, so a slider disabled during a drag stops following the pointer.
    if (data.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable())
        SetFromPointer(data.position);
}

} // namespace engine::ui
