#pragma once

#include "engine/events/multicast.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

/// A value between a minimum and a maximum, set by dragging or by a press along the track.
/// The fill rectangle stretches from the start to the value; the handle sits at the value.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // A track that shrank under the finger would move the value away from it.
    Slider() { pressScale = 1; }

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);

    float Value() const { return value; }
    /// Clamps (and rounds, for whole numbers) and places the fill and handle; onValueChanged fires
    /// on a change when `notify`.
    void SetValue(float v, bool notify = true);
    /// The value as 0..1 from the minimum to the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float v, bool notify = true);

    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);
    RectTransform* FillRect() const;
    RectTransform* HandleRect() const;

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screenPoint);
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
};

} // namespace engine::ui
