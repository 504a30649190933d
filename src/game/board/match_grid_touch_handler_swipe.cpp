/*
 * Runs one swipe as a coroutine: TouchHandler waits for a press, TryPick takes the tile under it,
 * DragStep moves that tile each frame and lets ChooseDestination pick the neighbour, and the end
 * of the drag either commits both points or calls CancelPick. The picked, destination and last
 * tried tiles are shared by all these steps. A commit ends the routine with the picked tile still
 * lifted, so StopTouchListener has to run to lower it, and StartTouchListener to accept another
 * move.
 */
#include "game/board/match_grid_touch_handler_swipe.h"

#include "engine/input/input_state.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/tile_motor.h"
#include "game/board/tile_status_effect_prefab.h"
#include "game/core/popups/input_blocking.h"
#include "game/data/definitions/board_layout.h"
#include "game/tutorials/extension_methods.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace HalvernCore::Match {

namespace {

constexpr float liftedScale = 1.3f;
constexpr float slideSmoothTime = 0.1f;

// Ignores z, so a difference in depth between tile and pointer does not count as drag or touch
// distance.
float PlaneDistance(glm::vec3 a, glm::vec3 b)
{
    return glm::length(glm::vec2(a.x - b.x, a.y - b.y));
}

// The target comes from the tile's own cell at the time of the call, so a tile whose cell has
// changed since the pick goes to its new place.
void SendHome(MatchGridTile& tile, const MatchGrid& grid)
{
    if (auto* motor = tile.TileMotor())
        motor->Move(grid.WorldPosition(tile.CurrentRectPoint()));
}

} // namespace

glm::vec2 MatchGridTouchHandlerSwipe::CellDragDistance()
{
    return LevelSettings::Instance().cellDimensions.Vector();
}

float MatchGridTouchHandlerSwipe::CellTouchRadius()
{
    return LevelSettings::Instance().cellTouchRadius;
}

void MatchGridTouchHandlerSwipe::Start()
{
    if (auto* manager = GridManager::Instance()) {
        manager->onMatchStarted.Add(this, &MatchGridTouchHandlerSwipe::OnMatchStarted);
        manager->onMatchEnded.Add(this, &MatchGridTouchHandlerSwipe::OnMatchEnded);
    }
}

void MatchGridTouchHandlerSwipe::OnDestroy()
{
    routine.Stop();
}

void MatchGridTouchHandlerSwipe::AddTileGeneration(::TileStatusEffectPrefab& effect)
{
    tileGenerationList.emplace_back(&effect);
}

void MatchGridTouchHandlerSwipe::RemoveTileGeneration(const ::TileStatusEffectPrefab& effect)
{
    // Entries of effects that were destroyed meanwhile go too: they would block input for ever.
    std::erase_if(tileGenerationList,
                  [&](const engine::Ref<::TileStatusEffectPrefab>& entry) { return !entry || entry.Get() == &effect; });
}

void MatchGridTouchHandlerSwipe::StartTouchListener()
{
    // Stops an earlier listener first, so two routines do not work on the same picked tile.
    routine.Stop();
    routine = StartRoutine(TouchHandler());
}

void MatchGridTouchHandlerSwipe::StopTouchListener()
{
    routine.Stop();
    if (MatchGridTile* picked = fistTouchedTile.Get()) {
        if (auto* grid = matchGrid.Get())
            SendHome(*picked, *grid);
        picked->Node().SetLocalScale(1);
        picked->TilePulsiveGlow(false);
        // A committed swap keeps the tile lifted until here; lowering it here keeps the pair even.
        Lift(*picked, false);
    }
    ResetDestinationTile();
    fistTouchedTile = nullptr;
    tryDestinationTile = nullptr;
}

void MatchGridTouchHandlerSwipe::ResetDestinationTile()
{
    MatchGridTile* destination = destinationTile.Get();
    if (!destination)
        return;
    // Must come before the move list is cleared, because the list tells which tiles are glowing.
    ShowPossibleMoveHighlights(false, nullptr);
    if (auto* grid = matchGrid.Get())
        SendHome(*destination, *grid);
    currentVelocity = glm::vec3(0);
    destinationTile = nullptr;
    touchedTilePossibleMoves.clear();
}

void MatchGridTouchHandlerSwipe::ShowPossibleMoveHighlights(bool isShow, const MatchGridTile* selectedTile)
{
    for (const PossibleMove& move : touchedTilePossibleMoves)
        for (const engine::Ref<MatchGridTile>& ref : move.tiles) {
            MatchGridTile* tile = ref.Get();
            // Tiles that are not Active are skipped when switching the glow off as well as on.
            if (tile && tile != selectedTile && tile->CurrentTileState() == MatchGridTile::TileState::Active)
                tile->TilePulsiveGlow(isShow);
        }
}

void MatchGridTouchHandlerSwipe::Lift(MatchGridTile& tile, bool lifted)
{
    // The flag makes repeated calls harmless: a second lowering returns here without reaching
    // SelectTile. It belongs to the handler and not to the tile, so one tile must be lowered
    // before another is lifted.
    if (selected == lifted)
        return;
    selected = lifted;
    tile.SelectTile(lifted);
}

bool MatchGridTouchHandlerSwipe::InputRefused() const
{
    return !isMatchInputAllowed || isInfoPanelShown || InputBlocking::IsBlocked();
}

bool MatchGridTouchHandlerSwipe::AcceptsTouch(engine::grid::Point p) const
{
    // The routine has ended once a swipe is committed, so this answers false from then until the
    // listener is started again.
    return routine.Running() && !isAutoPlayActive && engine::Time().TimeScale() != 0 && !hasOngoingSkillAnimation &&
           tileGenerationList.empty() && !InputRefused() && Allowed(p);
}

bool MatchGridTouchHandlerSwipe::Allowed(engine::grid::Point p) const
{
    return ExtensionMethods::PassesInvocationList<engine::grid::Point>(OnPicked, p);
}

bool MatchGridTouchHandlerSwipe::TryPick(glm::vec3 world, engine::grid::Point p)
{
    MatchGrid& grid = *matchGrid;
    MatchGridTile* tile = grid.GetMatchGridTile(p);
    if (!tile || !tile->IsInteractible() || tile->CurrentTileState() != MatchGridTile::TileState::Active || !Allowed(p))
        return false;
    // Measured from where the tile is drawn and not from its cell centre, so a press in the right
    // cell but too far from the tile picks nothing.
    if (PlaneDistance(tile->Node().Position(), world) > CellTouchRadius())
        return false;
    fistTouchedTile = tile;
    firstPoint = p;
    Lift(*tile, true);
    tile->TilePulsiveGlow(true, true);
    tile->Node().SetLocalScale(liftedScale);
    tile->Node().SetAsLastSibling();
    // Keeps the grip point, so the tile does not jump to centre itself under the finger. A tile at
    // x 2.0 pressed at 2.2 gives -0.2; with the finger at 2.5 it is drawn at 2.3.
    touchOffsetPos = tile->Node().Position() - world;
    tryDestinationTile = nullptr;
    isBeyondDragDistance = false;
    return true;
}

void MatchGridTouchHandlerSwipe::ChooseDestination(engine::grid::Point q, MatchGridTile& tile)
{
    // Remembered even when the tile is refused below, so DragStep does not judge the same tile
    // again every frame while the finger rests on it.
    tryDestinationTile = &tile;
    MatchGrid& grid = *matchGrid;
    const auto neighbours = grid.Grid().Neighbours(firstPoint);
    // DragStep's clamp still lets diagonal cells through; the grid's own neighbour rule decides
    // whether they count.
    const bool neighbour = std::ranges::find(neighbours, q) != neighbours.end();
    const bool qualifies = &tile != destinationTile.Get() && tile.IsInteractible() &&
                           tile.CurrentTileState() == MatchGridTile::TileState::Active && neighbour && Allowed(q);
    if (!qualifies) {
        ResetDestinationTile();
        return;
    }
    MatchGridTile* picked = fistTouchedTile.Get();
    ShowPossibleMoveHighlights(false, picked);
    // Without a move list this stays empty, and before the match has started DragStep then drops
    // the destination again in the same step.
    touchedTilePossibleMoves.clear();
    if (possibleMoveList)
        for (const PossibleMove* move : possibleMoveList->GetPossibleMove(picked, &tile))
            touchedTilePossibleMoves.push_back(*move);
    ShowPossibleMoveHighlights(true, picked);
    if (MatchGridTile* previous = destinationTile.Get())
        SendHome(*previous, grid);
    // The velocity belongs to the previous tile's slide; kept, it would give the new one a false
    // start.
    currentVelocity = glm::vec3(0);
    destinationTile = &tile;
    tile.Node().SetAsLastSibling();
    // Moved after the destination, so that the picked tile ends up as the later sibling of the
    // two.
    picked->Node().SetAsLastSibling();
}

void MatchGridTouchHandlerSwipe::DragStep(glm::vec3 world)
{
    MatchGrid& grid = *matchGrid;
    MatchGridTile* picked = fistTouchedTile.Get();
    engine::grid::Point q = grid.Map().ToCell(world);
    // Limits the target to the cells around the picked one, so a fast drag still finds a
    // neighbour: picked at (3, 4) with the finger over (6, 4), q becomes (4, 4).
    q.x = std::clamp(q.x, firstPoint.x - 1, firstPoint.x + 1);
    q.y = std::clamp(q.y, firstPoint.y - 1, firstPoint.y + 1);
    const glm::vec3 pickedCell = grid.WorldPosition(firstPoint);
    // Uses the position set by the previous step, because the picked tile is moved at the very end
    // of this one.
    const float d = PlaneDistance(pickedCell, picked->Node().Position());
    // The cell's y size is the threshold in every direction, sideways drags included.
    if (d > CellDragDistance().y) {
        isBeyondDragDistance = true;
        return;
    }
    // Over a point outside the board the current destination is kept.
    if (grid.Contains(q)) {
        MatchGridTile* atQ = grid.GetMatchGridTile(q);
        if (q == firstPoint) {
            // Back over its own cell: forgetting the tried tile lets the same neighbour be chosen
            // again later.
            if (tryDestinationTile) {
                tryDestinationTile = nullptr;
                ResetDestinationTile();
            }
        } else if (atQ && atQ != tryDestinationTile.Get()) {
            ChooseDestination(q, *atQ);
        }
    }
    if (MatchGridTile* destination = destinationTile.Get()) {
        // Once the match has started a neighbour slides even if the swap is no possible move;
        // before that it needs one.
        if (!touchedTilePossibleMoves.empty() || isMatchStarted) {
            const glm::vec3 home = grid.WorldPosition(destination->CurrentRectPoint());
            // The neighbour covers the same share of the way as the picked tile. With a cell size
            // of 1, home at x 2, the picked cell at x 1 and d 0.25, the target is x 1.75. The
            // threshold above keeps the share from exceeding 1.
            const glm::vec3 target = home + (pickedCell - home) * (d / CellDragDistance().y);
            destination->Node().SetPosition(engine::mathf::SmoothDamp(destination->Node().Position(), target,
                                                                      currentVelocity, slideSmoothTime, 1e6f,
                                                                      engine::Time().DeltaTime()));
        } else {
            ResetDestinationTile();
        }
    }
    picked->Node().SetPosition(world + touchOffsetPos);
}

// Undoes a pick but leaves the routine running, so the player can press again at once.
void MatchGridTouchHandlerSwipe::CancelPick()
{
    if (MatchGridTile* picked = fistTouchedTile.Get()) {
        if (auto* grid = matchGrid.Get())
            SendHome(*picked, *grid);
        picked->TilePulsiveGlow(false);
        picked->Node().SetLocalScale(1);
        Lift(*picked, false);
    }
    ResetDestinationTile();
    fistTouchedTile = nullptr;
    tryDestinationTile = nullptr;
    isBeyondDragDistance = false;
}

engine::Routine MatchGridTouchHandlerSwipe::TouchHandler()
{
    TouchList.clear();
    for (;;) {
        const engine::InputState& input = engine::Input();
        // Taken before the purge below, so an entry that has just vanished still holds input for
        // this frame.
        const bool idle = isAutoPlayActive || engine::Time().TimeScale() == 0 || hasOngoingSkillAnimation ||
                          !tileGenerationList.empty();
        // A tile-generation effect that vanished without activating no longer holds input.
        std::erase_if(tileGenerationList, [](const auto& entry) { return !entry; });
        glm::vec3 world{0};
        // The order matters: the grid is checked before it is used, the pointer fills world before
        // TryPick reads it, and TryPick comes last because it already lifts the tile.
        if (idle || !input.GetMouseButtonDown(0) || InputRefused() || !matchGrid || !PointerWorldPosition(world) ||
            !TryPick(world, matchGrid->Map().ToCell(world))) {
            co_await engine::NextFrame{};
            continue;
        }
        // Dragging: one step a frame while the button is held.
        bool released = false;
        while (!isBeyondDragDistance) {
            if (!engine::Input().GetMouseButton(0)) {
                released = true;
                break;
            }
            // While a popup blocks input the tile stands still, but the release above is still
            // noticed.
            if (!InputBlocking::IsBlocked() && fistTouchedTile && PointerWorldPosition(world))
                DragStep(world);
            // The reference goes empty if the tile is destroyed during the drag; the code below
            // then cancels the pick.
            if (!fistTouchedTile || isBeyondDragDistance)
                break;
            co_await engine::NextFrame{};
        }
        MatchGridTile* picked = fistTouchedTile.Get();
        if (picked)
            picked->TilePulsiveGlow(false);
        ShowPossibleMoveHighlights(false, picked);
        MatchGridTile* destination = destinationTile.Get();
        // A drag past the threshold with no destination commits nothing and falls through to
        // CancelPick.
        if (picked && destination && (isBeyondDragDistance || released)) {
            // Only this move's two points: the list never grows from move to move.
            TouchList = {firstPoint, destination->CurrentRectPoint()};
            TouchActionFinished(TouchList);
            co_return;
        }
        CancelPick();
        co_await engine::NextFrame{};
    }
}

} // namespace HalvernCore::Match
