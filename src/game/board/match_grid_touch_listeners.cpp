/*
 * Two components listen to the touch handlers' shared static events. One turns a pair of taps into
 * a swap, the other makes the tiles under a trace glow. Since the handlers raise the same events,
 * each listener first compares the address of the list it is given with its own handler's
 * TouchList. For a tap, Update must note the pressed cell before OnTouchAction judges the release.
 * A completed pair then goes out again through TouchActionFinished, like any other move.
 */
#include "game/board/match_grid_touch_listeners.h"

#include "engine/input/input_state.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/match_grid_touch_handler_tap.h"
#include "game/board/match_grid_touch_handler_trace.h"

#include <algorithm>

namespace HalvernCore::Match {

namespace {

bool IsActive(const MatchGridTile* tile)
{
    return tile && tile->CurrentTileState() == MatchGridTile::TileState::Active && tile->IsInteractible();
}

} // namespace

void MatchGridTapSwap::Start()
{
    MatchGridTouchHandlerBase::OnTouchActionFinished().Add(this, &MatchGridTapSwap::OnTouchAction);
    if (auto* manager = GridManager::Instance())
        manager->onMatchStarted.Add(this, &MatchGridTapSwap::OnMatchStarted);
    // Hides the marker from the first frame, whatever state its node was set up in.
    ClearSelection();
}

void MatchGridTapSwap::OnDestroy()
{
    MatchGridTouchHandlerBase::OnTouchActionFinished().Remove(this, &MatchGridTapSwap::OnTouchAction);
    if (auto* manager = GridManager::Instance())
        manager->onMatchStarted.Remove(this, &MatchGridTapSwap::OnMatchStarted);
}

void MatchGridTapSwap::Update()
{
    // A tap is a press and a release on one cell: a finger that leaves the cell drags.
    glm::vec3 world{0};
    const auto* tap = tapHandler.Get();
    const MatchGrid* board = matchGrid.Get();
    const engine::InputState& input = engine::Input();
    if (tap && board && input.GetMouseButton(0) && tap->PointerWorldPosition(world)) {
        // pressedAt is set only on the frame of the press. Once emptied it stays empty until the
        // next press, so press (2,3), slide to (3,3) and return to (2,3) is still a drag.
        const engine::grid::Point under = board->Map().ToCell(world);
        if (input.GetMouseButtonDown(0))
            pressedAt = under;
        else if (pressedAt != under)
            pressedAt.reset();
    }
    // The mark goes when its tile does (a shuffle, an effect, the end of the player's turn).
    if (!selected)
        return;
    const MatchGrid* grid = matchGrid.Get();
    const auto* swipe = swipeHandler.Get();
    if (!grid || !IsActive(grid->GetMatchGridTile(*selected)) || !swipe || !swipe->AcceptsTouch(*selected))
        ClearSelection();
}

void MatchGridTapSwap::ClearSelection()
{
    // The selection is dropped even when no marker is set; the marker only displays it.
    selected.reset();
    if (auto* mark = marker.Get())
        mark->Node().SetActive(false);
}

void MatchGridTapSwap::Select(engine::grid::Point p)
{
    selected = p;
    if (auto* mark = marker.Get()) {
        if (const MatchGrid* grid = matchGrid.Get())
            mark->Node().SetPosition(grid->WorldPosition(p));
        mark->Node().SetActive(true);
    }
}

void MatchGridTapSwap::OnTouchAction(const PointList& points)
{
    // Only the tap handler's own list: the trace and the swipe raise the same event.
    const auto* tap = tapHandler.Get();
    const MatchGrid* grid = matchGrid.Get();
    const auto* swipe = swipeHandler.Get();
    // Identity counts here, not content. The pair raised at the end of this method comes back in
    // through the same event, and it is turned away because `move` is not the tap handler's list.
    if (!tap || &points != &tap->TouchList || points.size() != 1 || !grid || !swipe)
        return;
    const engine::grid::Point p = points.front();
    if (engine::Input().GetMouseButtonDown(0))
        pressedAt = p; // down and up within one frame
    // An empty pressedAt is unequal to every point, so a finger that left its cell ends here too.
    if (pressedAt != p)
        return;
    const MatchGridTile* tile = grid->GetMatchGridTile(p);
    if (!IsActive(tile) || !swipe->AcceptsTouch(p))
        return;
    if (!selected || *selected == p) {
        if (selected)
            ClearSelection();
        else
            Select(p);
        return;
    }
    // Copied out because ClearSelection empties `selected` before the pair is built.
    const engine::grid::Point first = *selected;
    const auto neighbours = grid->Grid().Neighbours(first);
    const bool beside = std::ranges::find(neighbours, p) != neighbours.end();
    const MatchGridTile* firstTile = grid->GetMatchGridTile(first);
    // GetPossibleMove accepts the pair in either order, so it doesn't matter which tile was tapped
    // first. A distant tile or a pair that makes no chain becomes the new mark instead.
    if (!beside || !swipe->possibleMoveList || swipe->possibleMoveList->GetPossibleMove(firstTile, tile).empty()) {
        Select(p);
        return;
    }
    // Done before the event goes out, so its listeners already find nothing selected.
    ClearSelection();
    const PointList move{first, p};
    MatchGridTouchHandlerBase::TouchActionFinished(move);
}

void MatchGridTraceHighlight::Start()
{
    MatchGridTouchHandlerBase::OnTouchListIncrease().Add(this, &MatchGridTraceHighlight::OnIncrease);
    MatchGridTouchHandlerBase::OnTouchListDecrease().Add(this, &MatchGridTraceHighlight::OnDecrease);
    MatchGridTouchHandlerBase::OnTouchActionFinished().Add(this, &MatchGridTraceHighlight::OnFinished);
}

void MatchGridTraceHighlight::OnDestroy()
{
    MatchGridTouchHandlerBase::OnTouchListIncrease().Remove(this, &MatchGridTraceHighlight::OnIncrease);
    MatchGridTouchHandlerBase::OnTouchListDecrease().Remove(this, &MatchGridTraceHighlight::OnDecrease);
    MatchGridTouchHandlerBase::OnTouchActionFinished().Remove(this, &MatchGridTraceHighlight::OnFinished);
}

// The trace handler's list is a member that keeps its address while its contents change, so the
// address identifies the sender.
bool MatchGridTraceHighlight::FromTrace(const PointList& points) const
{
    const auto* trace = traceHandler.Get();
    return trace && &points == &trace->TouchList;
}

void MatchGridTraceHighlight::Light(engine::grid::Point p, bool on)
{
    // Works by cell: whichever tile stands at p now gets the call, and one in any state but Active
    // gets none.
    if (const MatchGrid* grid = matchGrid.Get())
        if (MatchGridTile* tile = grid->GetMatchGridTile(p);
            tile && tile->CurrentTileState() == MatchGridTile::TileState::Active)
            tile->TilePulsiveGlow(on);
}

void MatchGridTraceHighlight::OnIncrease(const PointList& points)
{
    if (!FromTrace(points) || points.empty())
        return;
    // The list grows at its end, so back() is the cell just added.
    lit.push_back(points.back());
    Light(points.back(), true);
}

void MatchGridTraceHighlight::OnDecrease(const PointList& points, engine::grid::Point removed)
{
    if (!FromTrace(points))
        return;
    // A trace never holds a cell twice, so this takes out one entry at most.
    std::erase(lit, removed);
    Light(removed, false);
}

void MatchGridTraceHighlight::OnFinished(const PointList& points)
{
    if (!FromTrace(points))
        return;
    // Goes by `lit`, the cells this component lit itself, and not by the reported path.
    for (const engine::grid::Point p : lit)
        Light(p, false);
    lit.clear();
}

} // namespace HalvernCore::Match
