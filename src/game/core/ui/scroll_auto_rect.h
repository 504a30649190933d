#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <glm/vec2.hpp>

namespace engine::ui {
class RectTransform;
class ScrollRect;
} // namespace engine::ui

enum class AutoScrollDirection { Vertical = 0, Horizontal = 1 };

/// Sizes a scroll view's content for a number of equal children and scrolls it by child, at once
/// or over time. Positions are the scroll view's normalised ones on the scroll axis; a vertical
/// list starts at 1, its top.
class AutoScrollRect : public engine::Component {
public:
    /// The size of one child and the gap between children.
    glm::vec2 _incrementDelta{0};
    glm::vec2 _spacing{0};
    AutoScrollDirection _scrollDirection = AutoScrollDirection::Vertical;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::RectTransform> _content;

    float content_size_x() const;
    float content_size_y() const;
    float normalizedPositionVal() const;
    glm::vec2 total_increment_delta(float incrementCounts) const;
    float normalizedHorizontalAt(float x) const { return x / content_size_x(); }
    float normalVerticalAt(float y) const { return y / content_size_y(); }
    /// `uiValue` as a share of the content along the scroll axis.
    float relativePercentOf(float uiValue) const;

    void Initialize(glm::vec2 childSizeDelta, int childCount);
    void ResizeContent(int incrementCount);
    void SnapToValue(float lerpValue);
    void SnapToStart();
    void SnapToEnd();
    void ScrollBy(float incrementCounts);

    void ScrollOverTime_ByChild(float childCount, float duration);
    void ScrollOverTime_ToChild(int childIndex, int totalChildren, float duration);
    void ScrollOverTime_ByAbsolute(float uiPositionValue, float duration);
    void ScrollOverTime_ByRelativePercent(float desiredRelativePercent, float duration);
    /// 0 on either axis: the bottom of a vertical list, while SnapToStart goes to its top.
    void ScrollOverTime_ToStart(float duration) { NewScrollOverTime(0, duration); }
    void ScrollOverTime_ToEnd(float duration) { NewScrollOverTime(1, duration); }
    void NewScrollOverTime(float lerpValue, float duration);
    void StopAnimating() { _scrollOverTime.Stop(); }
    bool Animating() const { return _scrollOverTime.Running(); }

private:
    float AxisSize() const;
    float AxisOf(glm::vec2 v) const;
    engine::Routine ScrollOverTimeCoroutine(float lerpValue, float duration);

    engine::RoutineSlot _scrollOverTime;
};
