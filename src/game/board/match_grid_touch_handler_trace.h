#pragma once

#include "engine/scene/routine.h"
#include "game/board/match_grid_touch_handler_base.h"

#include <stack>

namespace HalvernCore::Match {

class TileType;

/// Collects a path of neighbouring tiles of one kind while the primary button is held, and
/// reports it through OnTouchActionFinished on release. Going back onto the point before the last
/// takes the last one off again. The kind narrows as the path grows: the running mask starts as
/// `wildTileType`'s and is ANDed with each traced tile's, so a wild tile (mask 0) opens the path to
/// every kind from there on.
class MatchGridTouchHandlerTrace : public MatchGridTouchHandlerBase {
public:
    /// How near to a cell's centre, in world units, the finger must come for the cell to count.
    float cellSensivity = 0.4f;
    /// Its mask starts every trace; none starts with every kind's bit, so the first tile fixes it.
    const TileType* wildTileType = nullptr;

    int TraceValue() const { return traceValue; }
    const std::stack<engine::grid::Point>& PointStack() const { return pointStack; }

    /// The trace listens for the component's whole life; these restart or stop it.
    void StartTouchListener() override;
    void StopTouchListener() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine TraceRoutine();
    int WildMask() const;
    void TraceStep(glm::vec3 world);
    void FinishTrace();

    int traceValue = 0;
    std::stack<engine::grid::Point> pointStack;
    engine::RoutineHandle routine;
};

} // namespace HalvernCore::Match
