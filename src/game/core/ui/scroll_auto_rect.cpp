/*
 * Sizes a scroll view's content and moves it by writing its normalised position on one axis. The
 * immediate moves end in SnapToValue; the timed ones work out a target, pass it to
 * NewScrollOverTime and let the coroutine call SnapToValue step by step. Both refs must be set
 * before a timed move or a measurement, and Initialize stores the child size before ResizeContent
 * uses it.
 */
#include "game/core/ui/scroll_auto_rect.h"

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <glm/common.hpp>
#include <spdlog/spdlog.h>

float AutoScrollRect::content_size_x() const
{
    return _content->SizeDelta().x;
}
float AutoScrollRect::content_size_y() const
{
    return _content->SizeDelta().y;
}

float AutoScrollRect::normalizedPositionVal() const
{
    switch (_scrollDirection) {
    case AutoScrollDirection::Vertical:
        return _scrollRect->NormalizedPosition().y;
    case AutoScrollDirection::Horizontal:
        return _scrollRect->NormalizedPosition().x;
    }
    return 0;
}

glm::vec2 AutoScrollRect::total_increment_delta(float incrementCounts) const
{
    return (_incrementDelta + _spacing) * incrementCounts;
}

float AutoScrollRect::relativePercentOf(float uiValue) const
{
    switch (_scrollDirection) {
    case AutoScrollDirection::Vertical:
        return uiValue / content_size_y();
    case AutoScrollDirection::Horizontal:
        return uiValue / content_size_x();
    }
    return -1;
}

// Any direction other than Vertical counts as horizontal here, while the switches above have a
// separate fallback value.
float AutoScrollRect::AxisOf(glm::vec2 v) const
{
    return _scrollDirection == AutoScrollDirection::Vertical ? v.y : v.x;
}

float AutoScrollRect::AxisSize() const
{
    return AxisOf(_content->SizeDelta());
}

void AutoScrollRect::Initialize(glm::vec2 childSizeDelta, int childCount)
{
    _incrementDelta = childSizeDelta;
    ResizeContent(childCount);
}

void AutoScrollRect::ResizeContent(int incrementCount)
{
    glm::vec2 size = _content->SizeDelta();
    // One gap leads and one follows each child: 3 children of 100 with a spacing of 10 need 10 + 3
    // * 110 = 340. The size on the other axis is kept.
    const glm::vec2 grown = _spacing + total_increment_delta(static_cast<float>(incrementCount));
    if (_scrollDirection == AutoScrollDirection::Vertical)
        size.y = grown.y;
    else if (_scrollDirection == AutoScrollDirection::Horizontal)
        size.x = grown.x;
    _content->SetSizeDelta(size);
}

void AutoScrollRect::SnapToValue(float lerpValue)
{
    // Content that fits the view has nowhere to scroll: it rests where its anchors put it.
    if (!_content || !_scrollRect || AxisSize() <= AxisOf(_scrollRect->Viewport().Size())) {
        // A missing ref also leads into this branch, so the content needs its own test.
        if (_content) {
            glm::vec2 at = _content->AnchoredPosition();
            (_scrollDirection == AutoScrollDirection::Vertical ? at.y : at.x) = 0;
            _content->SetAnchoredPosition(at);
        }
        return;
    }
    if (_scrollDirection == AutoScrollDirection::Vertical)
        _scrollRect->SetVerticalNormalizedPosition(lerpValue);
    else if (_scrollDirection == AutoScrollDirection::Horizontal)
        _scrollRect->SetHorizontalNormalizedPosition(lerpValue);
}

void AutoScrollRect::SnapToStart()
{
    SnapToValue(_scrollDirection == AutoScrollDirection::Horizontal ? 0.0f : 1.0f);
}

void AutoScrollRect::SnapToEnd()
{
    SnapToValue(_scrollDirection == AutoScrollDirection::Horizontal ? 1.0f : 0.0f);
    spdlog::info("[SnapToEnd]{}", normalizedPositionVal());
}

// The position counts from 1, not from where the view is now: with content of 1000 and steps of
// 100, -2 gives (1000 - 200) / 1000 = 0.8.
void AutoScrollRect::ScrollBy(float incrementCounts)
{
    const float size = AxisSize();
    SnapToValue((size + AxisOf(total_increment_delta(incrementCounts))) / size);
}

void AutoScrollRect::ScrollOverTime_ByChild(float childCount, float duration)
{
    // This one counts from the current position: at 0.5, two steps of 100 in content of 1000 aim
    // for 0.7.
    NewScrollOverTime(normalizedPositionVal() + AxisOf(total_increment_delta(childCount)) / AxisSize(), duration);
}

// The added part grows with the index, so the first child maps to 0 and the last to 1. Of 10
// children, index 4 gives 0.4 + 0.1 * 0.5 = 0.45 and index 9 gives 0.9 + 0.1 = 1. `totalChildren`
// must not be 0.
void AutoScrollRect::ScrollOverTime_ToChild(int childIndex, int totalChildren, float duration)
{
    const float total = static_cast<float>(totalChildren);
    const float index = static_cast<float>(childIndex);
    float target = index / total;
    if (childIndex != 0)
        target += (1 / total) * ((index + 1) / total);
    NewScrollOverTime(target, duration);
}

void AutoScrollRect::ScrollOverTime_ByAbsolute(float uiPositionValue, float duration)
{
    NewScrollOverTime(relativePercentOf(uiPositionValue), duration);
}

void AutoScrollRect::ScrollOverTime_ByRelativePercent(float desiredRelativePercent, float duration)
{
    NewScrollOverTime(desiredRelativePercent, duration);
}

void AutoScrollRect::NewScrollOverTime(float lerpValue, float duration)
{
    // The timed moves share this one slot, which is also what StopAnimating and Animating act on.
    _scrollOverTime.Restart(this, ScrollOverTimeCoroutine(lerpValue, duration));
}

engine::Routine AutoScrollRect::ScrollOverTimeCoroutine(float lerpValue, float duration)
{
    // The start is read once; reading it again in the loop would bend the even motion.
    const float from = normalizedPositionVal();
    float elapsed = 0;
    float step = 0;
    do {
        elapsed += engine::Time().DeltaTime();
        // A duration of 0 arrives at once.
        step = duration > 0 ? elapsed / duration : 1.0f;
        // The clamp makes the last write land on the target even when a long frame overshoots the
        // duration.
        SnapToValue(glm::mix(from, lerpValue, glm::clamp(step, 0.0f, 1.0f)));
        co_await engine::Seconds{engine::Time().DeltaTime()};
    } while (step < 1);
}
