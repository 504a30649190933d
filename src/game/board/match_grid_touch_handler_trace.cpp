#include "game/board/match_grid_touch_handler_trace.h"

#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/data/definitions/tile_type.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace HalvernCore::Match {

void MatchGridTouchHandlerTrace::Start()
{
    StartTouchListener();
}

void MatchGridTouchHandlerTrace::OnDestroy()
{
    routine.Stop();
}

void MatchGridTouchHandlerTrace::StartTouchListener()
{
    routine.Stop();
    traceValue = WildMask();
    routine = StartRoutine(TraceRoutine());
}

void MatchGridTouchHandlerTrace::StopTouchListener()
{
    routine.Stop();
    TouchList.clear();
    pointStack = {};
}

int MatchGridTouchHandlerTrace::WildMask() const
{
    return wildTileType ? wildTileType->MatchValue() : ~0;
}

void MatchGridTouchHandlerTrace::TraceStep(glm::vec3 world)
{
    const MatchGrid* grid = matchGrid.Get();
    if (!grid)
        return;
    const engine::grid::Point p = grid->Map().ToCell(world);
    const glm::vec3 centre = grid->WorldPosition(p);
    if (glm::length(glm::vec2(world.x - centre.x, world.y - centre.y)) > cellSensivity)
        return;
    if (!TouchList.empty()) {
        // Also ignores the finger resting on the last cell: a cell is not its own neighbour.
        const auto neighbours = grid->Grid().Neighbours(pointStack.top());
        if (std::ranges::find(neighbours, p) == neighbours.end())
            return;
    }
    const MatchGridTile* tile = grid->GetMatchGridTile(p);
    if (!tile || !tile->IsInteractible() || !tile->Matches(traceValue))
        return;
    if (const auto* type = tile->TileType())
        traceValue &= type->MatchValue();
    const auto at = std::ranges::find(TouchList, p);
    if (at == TouchList.end()) {
        AppendToTouchList(p);
        pointStack.push(p);
    } else if (TouchList.size() >= 2 && p == TouchList[TouchList.size() - 2]) {
        RemoveLastFromTouchList();
        pointStack.pop();
    }
}

void MatchGridTouchHandlerTrace::FinishTrace()
{
    TouchActionFinished(TouchList);
    traceValue = WildMask();
    TouchList.clear();
    pointStack = {};
}

engine::Routine MatchGridTouchHandlerTrace::TraceRoutine()
{
    TouchList.clear();
    for (;;) {
        const engine::InputState& input = engine::Input();
        // A finger that let go and came down again within one frame starts a new trace: the old
        // one is reported first, or the new trace's first cell would be taken as its next step.
        if (input.GetMouseButtonDown(0) && !TouchList.empty())
            FinishTrace();
        glm::vec3 world{0};
        // A press and release within one frame still traces the cell it touched.
        if (input.GetMouseButton(0) || input.GetMouseButtonDown(0))
            if (PointerWorldPosition(world))
                TraceStep(world);
        if (!input.GetMouseButton(0) && !TouchList.empty())
            FinishTrace();
        co_await engine::NextFrame{};
    }
}

} // namespace HalvernCore::Match
