#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "game/board/shared_lists.h"

#include <glm/vec3.hpp>

namespace engine::render {
class Camera;
}

namespace HalvernCore::Match {

class MatchGrid;

/// Base of the board's touch handlers (swipe, trace, tap): they turn a finger into board points.
/// The three events are shared by every handler, so listeners join them on the class.
class MatchGridTouchHandlerBase : public engine::Component {
public:
    engine::Ref<HalvernCore::Match::MatchGrid> matchGrid;
    /// Turns screen positions into world positions.
    engine::Ref<engine::render::Camera> touchCamera;
    /// The points of the current touch action.
    PointList TouchList;

    /// A touch action is complete; the first two points of a swipe are the picked tile and its
    /// swap partner.
    static engine::Event<const PointList&>& OnTouchActionFinished();
    static engine::Event<const PointList&>& OnTouchListIncrease();
    static engine::Event<const PointList&, engine::grid::Point>& OnTouchListDecrease();

    static void TouchActionFinished(const PointList& points) { OnTouchActionFinished().Raise(points); }
    static void TouchListIncreased(const PointList& points) { OnTouchListIncrease().Raise(points); }
    static void TouchListDecreased(const PointList& points, engine::grid::Point removed)
    {
        OnTouchListDecrease().Raise(points, removed);
    }

    /// Appends a point to TouchList and announces the longer list.
    void AppendToTouchList(engine::grid::Point point);
    /// Removes the last point of TouchList, announces it with the shorter list and returns it.
    engine::grid::Point RemoveLastFromTouchList();

    /// Starts listening for one touch action (the wait for the player's move calls it).
    virtual void StartTouchListener() = 0;
    /// Stops listening and puts a picked tile back.
    virtual void StopTouchListener() = 0;

    /// The world point under the pointer (the first touch when there is one) at the depth of the
    /// handler's object; false without a camera.
    bool PointerWorldPosition(glm::vec3& world) const;
};

} // namespace HalvernCore::Match
