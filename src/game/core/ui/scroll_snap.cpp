/*
 * Holds a column and a row page and eases the scroll view to their normalised positions. After a
 * drag, Update takes the page nearest to the view; SetTargetItem wraps the requested page and
 * marks it as set, which stops Update from choosing by position until the next drag. InitValues
 * has to supply the page counts first, since with none of them each request ends at page 0.
 */
#include "game/core/ui/scroll_snap.h"

#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

namespace HalvernCore {
namespace {

constexpr float noSpeedLimit = std::numeric_limits<float>::infinity();

// The page nearest a normalised position, and a page's normalised position. With fewer than two
// pages the span is 0: the division would write NaN into the scroll view.
int NearestPage(float normalized, int count)
{
    // Pages sit at even steps from 0 to 1: with 5 pages, 0.6 * 4 = 2.4 gives page 2, whose own
    // position is 2 / 4 = 0.5.
    return count < 2 ? 0 : static_cast<int>(std::nearbyint(normalized * static_cast<float>(count - 1)));
}

float PagePosition(int page, int count)
{
    return count < 2 ? 0.0f : static_cast<float>(page) / static_cast<float>(count - 1);
}

} // namespace

int UISmoothScrollSnap::Wrap(int index, int count)
{
    if (count <= 0)
        return 0;
    const float c = static_cast<float>(count);
    // fmod keeps the sign of the index, so negatives get the count added: of 5 pages, -1 becomes 4
    // and 7 becomes 2.
    const float wrapped = std::fmod(static_cast<float>(index), c);
    return static_cast<int>(wrapped < 0 ? c + wrapped : wrapped) % count;
}

void UISmoothScrollSnap::Awake()
{
    sRect = Node().Get<engine::ui::ScrollRect>();
}

// Stores the page before raising, so listeners read the new one. It neither wraps the value nor
// marks a target, which SetTargetItem does.
void UISmoothScrollSnap::SetCurrentColItem(int value)
{
    if (value == _currentColItem)
        return;
    _currentColItem = value;
    onColIndexChange.Raise(value);
    onVectorIndexChange.Raise(_currentColItem, _currentRowItem);
}

void UISmoothScrollSnap::SetCurrentRowItem(int value)
{
    if (value == _currentRowItem)
        return;
    _currentRowItem = value;
    onRowIndexChange.Raise(value);
    onVectorIndexChange.Raise(_currentColItem, _currentRowItem);
}

void UISmoothScrollSnap::InitValues(int colCount, int rowCount)
{
    itemColCount = colCount;
    itemRowCount = rowCount;
}

void UISmoothScrollSnap::SetTargetItem(int col, int row)
{
    // The column goes first: a move from (0, 0) to (1, 1) raises the vector event with (1, 0) and
    // then with (1, 1).
    SetCurrentColItem(Wrap(col, itemColCount));
    SetCurrentRowItem(Wrap(row, itemRowCount));
    // Without this, the next Update after a drag would return to the page nearest to the old
    // position.
    lastActivity = Activity::TARGET_ITEM_SET;
}

void UISmoothScrollSnap::NextItem(bool isVertical)
{
    if (isVertical)
        SetTargetItem(_currentColItem, _currentRowItem + 1);
    else
        SetTargetItem(_currentColItem + 1, _currentRowItem);
}

void UISmoothScrollSnap::PreviousItem(bool isVertical)
{
    if (isVertical)
        SetTargetItem(_currentColItem, _currentRowItem - 1);
    else
        SetTargetItem(_currentColItem - 1, _currentRowItem);
}

// The axes are switched on the scroll view itself, and Update eases only those that are on.
void UISmoothScrollSnap::SetScrollSnapActive(bool active)
{
    if (m_PrevButtonObj)
        m_PrevButtonObj->SetActive(active);
    if (m_NextButtonObj)
        m_NextButtonObj->SetActive(active);
    if (sRect) {
        sRect->vertical = active;
        sRect->horizontal = active;
    }
}

void UISmoothScrollSnap::OnBeginDrag()
{
    isDragging = true;
    // Stays in force after the release, so the nearest page is chosen each frame until a target is
    // set.
    lastActivity = Activity::DRAGGED;
}

void UISmoothScrollSnap::FollowDrag()
{
    const bool dragging = sRect && sRect->Dragging();
    if (dragging && !viewWasDragging)
        OnBeginDrag();
    else if (!dragging && viewWasDragging)
        OnEndDrag();
    viewWasDragging = dragging;
}

void UISmoothScrollSnap::Update()
{
    FollowDrag();
    // While the user drags, neither the page nor the position is touched.
    if (!sRect || isDragging)
        return;
    const glm::vec2 now = sRect->NormalizedPosition();
    if (lastActivity == Activity::DRAGGED) {
        SetCurrentColItem(NearestPage(now.x, itemColCount));
        SetCurrentRowItem(NearestPage(now.y, itemRowCount));
    }
    const float dt = engine::Time().DeltaTime();
    if (sRect->horizontal)
        sRect->SetHorizontalNormalizedPosition(engine::mathf::SmoothDamp(
            now.x, PagePosition(_currentColItem, itemColCount), scrollVelocity.x, smoothTime, noSpeedLimit, dt));
    if (sRect->vertical)
        sRect->SetVerticalNormalizedPosition(engine::mathf::SmoothDamp(
            now.y, PagePosition(_currentRowItem, itemRowCount), scrollVelocity.y, smoothTime, noSpeedLimit, dt));
}

} // namespace HalvernCore
