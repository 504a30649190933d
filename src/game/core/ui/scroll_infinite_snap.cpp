/*
 * Keeps a column and a row index and eases the content towards the cell they name. Update follows
 * the scroll view's drag, turns the release position into new indices and then moves the content;
 * code that calls NextItem, PreviousItem or SetTargetItem changes the same indices through the
 * same two setters, which raise the events. The auto scroll finds the snap on its own node, calls
 * NextItem when its timer runs out and listens for drag starts to reset that timer.
 */
#include "game/core/ui/scroll_infinite_snap.h"

#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace HalvernCore {
namespace {
constexpr float noSpeedLimit = std::numeric_limits<float>::infinity();
}

void UISmoothInfiniteScrollSnap::Awake()
{
    _sRect = Node().Get<engine::ui::ScrollRect>();
    if (_sRect) {
        _rect = _sRect->Content();
        _sRect->horizontal = _horizontalScroll;
        _sRect->vertical = _verticalScroll;
    }
    interactable = true;
}

void UISmoothInfiniteScrollSnap::SetHorizontalScroll(bool value)
{
    _horizontalScroll = value;
    if (_sRect)
        _sRect->horizontal = value;
}

void UISmoothInfiniteScrollSnap::SetVerticalScroll(bool value)
{
    _verticalScroll = value;
    if (_sRect)
        _sRect->vertical = value;
}

// Setting the index it already has raises nothing. Listeners that read CurrentColItem during the
// event still get the old index.
void UISmoothInfiniteScrollSnap::SetCurrentColItem(int value)
{
    if (value == _currentColItem)
        return;
    onColIndexChange.Raise(value, value < _currentColItem ? ScrollDirection::LEFT : ScrollDirection::RIGHT);
    _currentColItem = value;
}

void UISmoothInfiniteScrollSnap::SetCurrentRowItem(int value)
{
    if (value == _currentRowItem)
        return;
    // Rows count upwards: going from row 1 to row 2 reports UP.
    onRowIndexChange.Raise(value, value < _currentRowItem ? ScrollDirection::DOWN : ScrollDirection::UP);
    _currentRowItem = value;
}

void UISmoothInfiniteScrollSnap::NextItem(bool isVertical)
{
    if (isVertical)
        SetCurrentRowItem(_currentRowItem + 1);
    else
        SetCurrentColItem(_currentColItem + 1);
}

void UISmoothInfiniteScrollSnap::PreviousItem(bool isVertical)
{
    if (isVertical)
        SetCurrentRowItem(_currentRowItem - 1);
    else
        SetCurrentColItem(_currentColItem - 1);
}

// Without `instant` only the indices change and Update eases the content there. With it, column 2
// of a content 300 wide puts x at -600 at once.
void UISmoothInfiniteScrollSnap::SetTargetItem(int col, int row, bool instant)
{
    SetCurrentColItem(col);
    SetCurrentRowItem(row);
    if (!instant || !_rect)
        return;
    const glm::vec2 size = _rect->Size();
    if (_horizontalScroll)
        localPos.x = size.x * static_cast<float>(-_currentColItem);
    if (_verticalScroll)
        localPos.y = size.y * static_cast<float>(-_currentRowItem);
    _rect->SetAnchoredPosition(glm::vec2(localPos));
}

void UISmoothInfiniteScrollSnap::SetScrollSnapActive(bool active)
{
    if (m_PrevButtonObj)
        m_PrevButtonObj->SetActive(active);
    if (m_NextButtonObj)
        m_NextButtonObj->SetActive(active);
    _horizontalScroll = active;
    _verticalScroll = active;
}

void UISmoothInfiniteScrollSnap::SetInteractable(bool value)
{
    interactable = value;
    if (_sRect)
        _sRect->SetEnabled(value);
}

void UISmoothInfiniteScrollSnap::InitValues(float height, float width)
{
    cellHeight = height;
    cellWidth = width;
}

void UISmoothInfiniteScrollSnap::OnBeginDrag()
{
    // Set before the event, so listeners already see the drag as running.
    isDragging = true;
    EventDragStart.Raise();
    currentActivity = Activity::DRAG_START;
}

void UISmoothInfiniteScrollSnap::OnEndDrag()
{
    isDragging = false;
    currentActivity = Activity::DRAG_END;
}

// From cell 2, a value of 2.3 with sensitivity 2 gives 2.6 and so cell 3, while 4.5 is held to one
// step and also gives 3. An exact half goes to the even cell: 2.5 stays at 2, but 1.5 moves from 1
// to 2.
int UISmoothInfiniteScrollSnap::RoundToNearestIndex(int baseValue, float value, float sensitivity)
{
    const float moved = std::clamp((value - static_cast<float>(baseValue)) * sensitivity, -1.0f, 1.0f);
    return static_cast<int>(std::nearbyint(moved + static_cast<float>(baseValue)));
}

// The engine gives a drag to one handler of a node, the scroll view; the snap follows it.
void UISmoothInfiniteScrollSnap::FollowDrag()
{
    const bool dragging = _sRect && _sRect->Dragging();
    // Only a change since the last frame calls a handler, so a drag held over many frames begins
    // once here.
    if (dragging && !viewWasDragging)
        OnBeginDrag();
    else if (!dragging && viewWasDragging)
        OnEndDrag();
    viewWasDragging = dragging;
}

void UISmoothInfiniteScrollSnap::Update()
{
    // Comes first, so that a release seen in this frame is turned into an index before the content
    // is moved below.
    FollowDrag();
    if (!_rect)
        return;
    const glm::vec2 size = _rect->Size();
    const glm::vec2 position = _rect->AnchoredPosition();
    // Content moves to the negative side as the index grows, hence the minus: released at x = -780
    // with a width of 300, it stands at 2.6 cells. Clearing the activity afterwards keeps the
    // easing frames from choosing a cell again.
    if (currentActivity == Activity::DRAG_END) {
        // A content of no size has no cells to move by.
        if (size.x > 0)
            SetCurrentColItem(RoundToNearestIndex(_currentColItem, -position.x / size.x, sensitivity));
        if (size.y > 0)
            SetCurrentRowItem(RoundToNearestIndex(_currentRowItem, -position.y / size.y, sensitivity));
        currentActivity = Activity::NONE;
    }
    // During a drag the scroll view alone moves the content.
    if (isDragging)
        return;
    const float dt = engine::Time().DeltaTime();
    // Easing starts from the content's real position, where the drag left it, and carries its
    // speed from frame to frame in scrollVelocity.
    if (_horizontalScroll)
        localPos.x = engine::mathf::SmoothDamp(position.x, size.x * static_cast<float>(-_currentColItem),
                                               scrollVelocity.x, smoothTime, noSpeedLimit, dt);
    if (_verticalScroll)
        localPos.y = engine::mathf::SmoothDamp(position.y, size.y * static_cast<float>(-_currentRowItem),
                                               scrollVelocity.y, smoothTime, noSpeedLimit, dt);
    // An axis that does not snap is written too, with the value localPos last held for it.
    _rect->SetAnchoredPosition(glm::vec2(localPos));
}

void UIInfiniteAutoScroll::Start()
{
    _scroll = Node().Get<UISmoothInfiniteScrollSnap>();
    if (_scroll)
        _scroll->EventDragStart.Add(this, &UIInfiniteAutoScroll::OnDragStart);
}

void UIInfiniteAutoScroll::OnDestroy()
{
    // Takes back the subscription made in Start, so the snap does not call a destroyed component.
    if (_scroll)
        _scroll->EventDragStart.Remove(this, &UIInfiniteAutoScroll::OnDragStart);
}

void UIInfiniteAutoScroll::Update()
{
    if (!_scroll || _scroll->isDragging)
        return;
    // The advance takes an Update of its own: with an interval of 2 and frames of 0.5, four frames
    // count down to 0 and the fifth moves on and refills the timer.
    if (_currentTimer <= 0) {
        _scroll->NextItem(_isVerticalScroll);
        _currentTimer = _timeUntilNextItem;
    } else {
        _currentTimer -= engine::Time().DeltaTime();
    }
}

} // namespace HalvernCore
