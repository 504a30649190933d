/*
 * Turns a button release into a one-point touch action: Update finds the world position and
 * HandleTouch looks up the tile there. It keeps listening after a tap, unlike the swipe handler,
 * whose routine ends with each commit.
 */
#include "game/board/match_grid_touch_handler_tap.h"

#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"

namespace HalvernCore::Match {

void MatchGridTouchHandlerTap::Update()
{
    glm::vec3 world{0};
    if (listening && engine::Input().GetMouseButtonUp(0) && PointerWorldPosition(world))
        HandleTouch(world);
}

void MatchGridTouchHandlerTap::HandleTouch(glm::vec3 world)
{
    const MatchGrid* grid = matchGrid.Get();
    if (!grid)
        return;
    const engine::grid::Point p = grid->Map().ToCell(world);
    const MatchGridTile* tile = grid->GetMatchGridTile(p);
    if (!tile || !tile->IsInteractible())
        return;
    // Replaces the list, so earlier taps do not pile up.
    TouchList = {p};
    TouchActionFinished(TouchList);
}

} // namespace HalvernCore::Match
