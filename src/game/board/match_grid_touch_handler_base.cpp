#include "game/board/match_grid_touch_handler_base.h"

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

} // namespace HalvernCore::Match
