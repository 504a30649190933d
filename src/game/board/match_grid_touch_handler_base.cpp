/*
 * Holds what the board's touch handlers share: the class-wide events, the touch list changes that
 * raise them, and the conversion of the pointer into a world position. A handler edits TouchList
 * first and raises the event afterwards, so listeners see the list as it now stands.
 */
#include "game/board/match_grid_touch_handler_base.h"

#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace HalvernCore::Match {

engine::Event<const PointList&>& MatchGridTouchHandlerBase::OnTouchActionFinished()
{
    static engine::Static<engine::Event<const PointList&>> event;
    return *event;
}

engine::Event<const PointList&>& MatchGridTouchHandlerBase::OnTouchListIncrease()
{
    static engine::Static<engine::Event<const PointList&>> event;
    return *event;
}

engine::Event<const PointList&, engine::grid::Point>& MatchGridTouchHandlerBase::OnTouchListDecrease()
{
    static engine::Static<engine::Event<const PointList&, engine::grid::Point>> event;
    return *event;
}

void MatchGridTouchHandlerBase::AppendToTouchList(engine::grid::Point point)
{
    TouchList.push_back(point);
    TouchListIncreased(TouchList);
}

engine::grid::Point MatchGridTouchHandlerBase::RemoveLastFromTouchList()
{
    // Copied before the pop, since the listeners and the caller still need the point once it has
    // left the list. TouchList must hold a point when this is called.
    const engine::grid::Point removed = TouchList.back();
    TouchList.pop_back();
    TouchListDecreased(TouchList, removed);
    return removed;
}

bool MatchGridTouchHandlerBase::PointerWorldPosition(glm::vec3& world) const
{
    const auto* camera = touchCamera.Get();
    if (!camera)
        return false;
    const engine::InputState& input = engine::Input();
    // A finger that lifted this frame is no longer the pointer: a new one may be down already.
    const auto& touches = input.Touches();
    const auto live = std::ranges::find_if(touches, [](const engine::Touch& t) {
        return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
    });
    // On the frame when the last finger lifts no live touch is left, so the mouse position is
    // used.
    const glm::vec2 screen = live != touches.end() ? live->position : input.MousePosition();
    // Distance along z from camera to handler: a camera at z -10 and a handler at z 0 give 10.
    const float depth = Node().Position().z - camera->Node().Position().z;
    world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    return true;
}

} // namespace HalvernCore::Match
