/*
 * Carries out the steps of the board's turn cycle as state-machine actions that pass data to each
 * other through the named shared lists in BoardVariables. A scan fills the possible-move list,
 * which validation turns into an event and the hints read. Waiting for a touch stores two points,
 * the swap exchanges those cells, and the chain search locks tiles and stores the chains that the
 * match events score and finally clear. A step ends by finishing or by sending an event, except
 * the hint countdown, which lasts until its state is left. The grid must be initialised before it
 * is populated, because populating walks its points.
 */
#include "game/board/board_actions.h"

#include "engine/assets/definition_loader.h"
#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/board/auto_match_ai.h"
#include "game/board/board_tile_status_effect_action.h"
#include "game/board/board_variables.h"
#include "game/board/chain_methods.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/hint_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_loader.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/board/match_grid_touch_handler_base.h"
#include "game/board/match_interpreter.h"
#include "game/board/refill_actions.h"
#include "game/board/timer_based_movement_action.h"
#include "game/core/audio/sfx_manager.h"
#include "game/data/definitions/board_layout.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/tile_type.h"

#include <stdexcept>

namespace HalvernCore::Match::FlowdeckActions {

// Looks the lists up afresh on each call and throws when there are none, so callers use the
// reference without a check.
BoardVariables& BoardAction::Variables() const
{
    BoardVariables* variables = BoardVariables::Of(Owner());
    if (!variables)
        throw std::runtime_error(Describe() + ": the machine's node has no BoardVariables");
    return *variables;
}

MatchGrid& BoardAction::GridNamed(const std::string& nodeName) const
{
    MatchGrid* grid = Variables().Grid(nodeName);
    if (!grid)
        throw std::runtime_error(Describe() + ": no MatchGrid on a node named \"" + nodeName + "\"");
    return *grid;
}

namespace {

// Null when there is no container or it holds no layout. InitializeGrid treats that as an error,
// while PopulateGrid goes on without one.
const MatchGridEditorSavedLevelData* LayoutOf(const BoardVariables& variables)
{
    const auto* container = variables.Node().GetInChildren<MatchGridLevelDataContainer>(true);
    return container ? container->LevelData() : nullptr;
}

engine::grid::Neighbourhood NeighbourhoodOf(InitializeGrid::NEIGHBOR mode)
{
    switch (mode) {
    case InitializeGrid::NEIGHBOR::DIAGONALS:
        return engine::grid::Neighbourhood::Diagonals;
    case InitializeGrid::NEIGHBOR::MAIN_AND_DIAGONALS:
        return engine::grid::Neighbourhood::SidesAndDiagonals;
    // MAIN lands here, as would a number outside the enum.
    default:
        return engine::grid::Neighbourhood::Sides;
    }
}

} // namespace

void InitializeGrid::OnEnter()
{
    MatchGrid& grid = GridNamed(*matchGrid);
    const MatchGridEditorSavedLevelData* layout = LayoutOf(Variables());
    if (!layout)
        throw std::runtime_error(Describe() + ": the board has no layout");
    const int columns = layout->ColumnCount();
    const int rows = layout->RowCount();
    const glm::vec3 root = grid.Root().Position();
    // The cells and the map take the same column and row counts, so a point valid in one is valid
    // in the other.
    grid.Initialize(MatchGrid::Cells(columns, rows, NeighbourhoodOf(*neighborMode)),
                    engine::grid::GridMap(columns, rows, LevelSettings::Instance().cellDimensions.Vector(), root));
    Finish();
}

void PopulateGrid::OnEnter()
{
    MatchGrid& grid = GridNamed(*matchGrid);
    const MatchGridEditorSavedLevelData* layout = LayoutOf(Variables());
    MatchGridTileSpawner* spawner = Variables().Spawner();
    if (!spawner)
        throw std::runtime_error(Describe() + ": the board has no tile spawner");
    for (const engine::grid::Point p : grid.Grid().Points()) {
        const TileType* type = layout ? layout->GetInvertedYTile(p.x, p.y) : nullptr;
        // A missing and a placeholder type both reach the spawner as null, so without a layout the
        // spawner chooses the tile of every cell.
        MatchGridTile* tile = spawner->Spawn(grid.WorldPosition(p), TileType::IsPlaceholder(type) ? nullptr : type);
        grid.SetMatchGridTile(p, tile);
        if (tile)
            tile->SetCurrentRectPoint(p);
    }
    Finish();
}

// Judges the list, not the board: a scan must have run since the tiles last changed, or the answer
// describes the old board.
void ValidateGrid::OnEnter()
{
    const bool empty = Variables().Moves(*possibleMoveList).Value().empty();
    SendEvent(empty ? *OnInvalidGrid : *OnValidGrid);
}

void ShuffleGrid::OnEnter()
{
    if (auto* manager = GridManager::Instance())
        manager->Shuffle(0.5f);
    counted = 0;
    startedAt = engine::Time().UnscaledTime();
    // Checks once on entry, so a `time` of zero or less finishes without waiting for a frame.
    OnUpdate();
}

void ShuffleGrid::OnUpdate()
{
    if (!Active())
        return;
    // Real time is measured from the entry stamp; otherwise frame deltas are summed after each
    // check. With `time` 1.0 and frames of 0.4 s, the checks see 0, 0.4, 0.8 and 1.2, and the
    // fourth finishes.
    const float elapsed = *realTime ? static_cast<float>(engine::Time().UnscaledTime() - startedAt) : counted;
    if (elapsed >= *time) {
        Finish();
        return;
    }
    counted += engine::Time().DeltaTime();
}

void SwapTiles::OnEnter()
{
    MatchGrid& grid = GridNamed(*matchGrid);
    const PointList& points = Variables().PointList(*touchedPoints).Value();
    // With fewer than two points, or one off the grid, the tiles stay as they are and the step
    // still finishes.
    if (points.size() >= 2 && grid.Contains(points[0]) && grid.Contains(points[1])) {
        // Both tiles are read before either cell is written; otherwise the first write would lose
        // one of them.
        MatchGridTile* a = grid.GetMatchGridTile(points[0]);
        MatchGridTile* b = grid.GetMatchGridTile(points[1]);
        grid.SetMatchGridTile(points[0], b);
        grid.SetMatchGridTile(points[1], a);
        // Either cell may be empty, in which case the gap changes places with the tile. A tile's
        // own point must follow its cell.
        if (b)
            b->SetCurrentRectPoint(points[0]);
        if (a)
            a->SetCurrentRectPoint(points[1]);
    }
    Finish();
}

// One event serves all FindChains actions, so a listener needs no particular instance.
engine::Event<>& FindChains::OnMatch()
{
    static engine::Static<engine::Event<>> event;
    return *event;
}

void FindChains::OnEnter()
{
    MatchGrid& grid = GridNamed(*matchGrid);
    const auto* method = GameDefinitions::Set().Find<ChainMethodBase>(*chainMethod);
    if (!method)
        throw std::runtime_error(Describe() + ": no chain method \"" + *chainMethod + "\"");
    ChainList chains;
    const bool all = *findType == FindType::AllGridPoints;
    if (all) {
        chains = method->FindChains(grid, grid.Grid().Points());
    } else {
        const PointList& touched = Variables().PointList(*touchedPoints).Value();
        // Copies at most two points, clamped to the list's length: five touched points give two,
        // one gives one, and none gives an empty search.
        PointList firstTwo(touched.begin(),
                           touched.begin() + static_cast<long>(std::min<std::size_t>(touched.size(), 2)));
        chains = method->FindChains(grid, firstTwo);
    }
    // Locked tiles are no longer Active, so WaitForTouchedTiles refuses a swap that involves them.
    // A point shared by two chains is simply locked twice.
    for (const PointList& chain : chains)
        for (const engine::grid::Point p : chain)
            if (MatchGridTile* tile = grid.GetMatchGridTile(p))
                tile->SetCurrentTileState(MatchGridTile::TileState::Locked);
    // Must be read before the chains are moved out below, since the moved-from list no longer
    // tells whether anything was found.
    const bool empty = chains.empty();
    // Only the full search writes the shared list, even when it found nothing. A search from the
    // touched points locks tiles and reports, but leaves the stored chains alone.
    if (all)
        Variables().Chains(*outChains).SetValue(std::move(chains));
    if (empty) {
        SendEvent(*OnEmptyChain);
        return;
    }
    // The full search reads its chains back from the shared list, because the local one has been
    // moved away.
    if (!all)
        SFXManager::PlaySound(SFXManager::PredefinedSound::MatchFound);
    else if (auto* interpreter = MatchInterpreter::Instance())
        interpreter->Try_InterpretMatch(Variables().Chains(*outChains).Value());
    SendEvent(*OnFoundChain);
    if (OnMatch().HasListeners())
        OnMatch().Raise();
}

// The combo record and the chain list are kept up to date even without a grid manager; only the
// events and the adding of chains need one.
void GridOnMatchEvents::OnEnter()
{
    ComboData& combo = ComboData::Shared();
    GridManager* manager = GridManager::Instance();
    RectPointListList& chains = Variables().Chains(*chainList);
    switch (*type) {
    case Type::Started:
        if (manager)
            manager->onMatchStarted.Raise();
        // Reset comes after the event, so its listeners still find the previous totals in the
        // shared record.
        combo.Reset();
        break;
    case Type::Executed:
        // The clear is counted and the chains are added before the event, so listeners receive a
        // record that includes this match.
        combo.GridCleared();
        if (manager && manager->matchGrid)
            combo.AddChainList(chains.Value(), *manager->matchGrid);
        if (manager)
            manager->onMatchExecuted.Raise(combo);
        break;
    case Type::Ended:
        if (manager)
            manager->onMatchEnded.Raise(combo);
        // Emptied only after the event, so listeners can still read the last chains.
        chains.Value().clear();
        break;
    }
    Finish();
}

void ClearRectPointListList::OnEnter()
{
    Variables().Chains(*rectPointListList).Value().clear();
    Finish();
}

namespace {

engine::Ref<ScanPossibleMoves>& CurrentScan()
{
    static engine::Static<engine::Ref<ScanPossibleMoves>> current;
    return *current;
}

} // namespace

ScanPossibleMoves* ScanPossibleMoves::Instance()
{
    return CurrentScan().Get();
}

// Each action set up replaces the one before, so with several boards Instance() gives the latest.
void ScanPossibleMoves::OnAwake()
{
    CurrentScan() = this;
}

void ScanPossibleMoves::OnEnter()
{
    Scan();
}

// Also called from outside the turn cycle. It fills the shared list itself, so ValidateGrid and
// the hints see the new moves when they name the same list.
void ScanPossibleMoves::Scan()
{
    ScanBoardMoves(GridNamed(*matchGrid), *validateType, *minChain, Variables().Moves(*possibleMoveList));
    Finish();
}

void StartHintCountdown::OnEnter()
{
    auto* hints = Variables().Node().GetInChildren<HintManager>(true);
    if (!hints)
        return;
    // The hints get the address of the shared list, not a copy, and must have it before the
    // countdown starts.
    hints->possibleMoveList = &Variables().Moves(*possibleMoveList);
    hints->StartCountdown(*countdownDuration);
}

void StartHintCountdown::OnExit()
{
    if (auto* hints = Variables().Node().GetInChildren<HintManager>(true))
        hints->StopCountdown();
}

void WaitForTouchedTiles::OnEnter()
{
    // The player's touches are always heard; while the automatic player is on they are ignored
    // and its moves are taken instead.
    MatchGridTouchHandlerBase::OnTouchActionFinished().Add(this, &WaitForTouchedTiles::OnTouchAction);
    if (AutoMatchAI* automatic = AutoMatchAI::Instance()) {
        automatic->OnMoveFound.Add(this, &WaitForTouchedTiles::OnAutoMove);
        // Subscribed first, so the move asked for here is heard. If auto play is switched on later
        // in this state, SetIsActivated starts the move and this subscription already stands.
        if (automatic->IsActivated())
            automatic->MakeReady();
    }
    StartListener();
}

void WaitForTouchedTiles::StartListener()
{
    if (auto* manager = GridManager::Instance())
        if (auto* handler = manager->TouchHandler())
            handler->StartTouchListener();
}

bool WaitForTouchedTiles::AutoPlayOn()
{
    const AutoMatchAI* automatic = AutoMatchAI::Instance();
    return automatic && automatic->IsActivated();
}

void WaitForTouchedTiles::OnTouchAction(const PointList& points)
{
    if (!Active())
        return;
    if (AutoPlayOn()) {
        // The touch is dropped, but it also ended the handler's listening, so that is started
        // again for when auto play goes off.
        StartListener();
        return;
    }
    TryMove(points);
}

void WaitForTouchedTiles::OnAutoMove(const PointList& points)
{
    // A move may arrive after auto play was switched off during its wait; it is then dropped.
    if (!Active() || !AutoPlayOn())
        return;
    if (!TryMove(points))
        // A refused move (a random swap onto a busy tile) is followed by another.
        AutoMatchAI::Instance()->MakeReady();
}

// True only when the points were stored and the event sent; OnAutoMove relies on this to decide
// whether to ask for another move.
bool WaitForTouchedTiles::TryMove(const PointList& points)
{
    if (points.size() < 2)
        return false;
    MatchGrid& grid = GridNamed(*matchGrid);
    const MatchGridTile* first = grid.GetMatchGridTile(points[0]);
    const MatchGridTile* second = grid.GetMatchGridTile(points[1]);
    // A traced path of one kind is no swap: trading two tiles of one type changes nothing.
    if (first && second && first->TileType() == second->TileType())
        return false;
    const auto active = MatchGridTile::TileState::Active;
    if (!first || !second || first->CurrentTileState() != active || second->CurrentTileState() != active) {
        // The handler's routine ended with this touch: listen again, or no later move is heard.
        StartListener();
        return false;
    }
    // Only the latest move's points matter; the list does not grow move after move.
    Variables().PointList(*outTouchedPoints).SetValue(points);
    // Sent after the points are stored, because a following SwapTiles reads them from that list;
    // both name "TouchedPoints" by default.
    SendEvent(*OnTouchedEvent);
    return true;
}

// Takes back both subscriptions made on entry, so moves found outside this state do not reach it
// and entering again does not add them twice.
void WaitForTouchedTiles::OnExit()
{
    MatchGridTouchHandlerBase::OnTouchActionFinished().Remove(this, &WaitForTouchedTiles::OnTouchAction);
    if (AutoMatchAI* automatic = AutoMatchAI::Instance())
        automatic->OnMoveFound.Remove(this, &WaitForTouchedTiles::OnAutoMove);
    if (auto* manager = GridManager::Instance())
        if (auto* handler = manager->TouchHandler())
            handler->StopTouchListener();
}

// The strings are the names flow files use for these enums and actions, so renaming one breaks the
// flows that mention it.
void RegisterBoardActions(engine::flow::ActionFactory& factory)
{
    engine::flow::RegisterEnum<InitializeGrid::NEIGHBOR>("InitializeGrid.NEIGHBOR");
    engine::flow::RegisterEnum<FindChains::FindType>("FindChains.FindType");
    engine::flow::RegisterEnum<GridOnMatchEvents::Type>("GridOnMatchEvents.Type");
    engine::flow::RegisterEnum<ScanType>("ScanPossibleMoves.ScanType");
    factory.Add<InitializeGrid>("InitializeGrid");
    factory.Add<PopulateGrid>("PopulateGrid");
    factory.Add<ValidateGrid>("ValidateGrid");
    factory.Add<ShuffleGrid>("ShuffleGrid");
    factory.Add<SwapTiles>("SwapTiles");
    factory.Add<FindChains>("FindChains");
    factory.Add<GridOnMatchEvents>("GridOnMatchEvents");
    factory.Add<ClearRectPointListList>("ClearRectPointListList");
    factory.Add<ScanPossibleMoves>("ScanPossibleMoves");
    factory.Add<StartHintCountdown>("StartHintCountdown");
    factory.Add<WaitForTouchedTiles>("WaitForTouchedTiles");
    engine::flow::RegisterEnum<TimerBasedMovementManager::TimerType>("TimerBasedMovementManager.TimerType");
    factory.Add<TimerBasedMovementAction>("TimerBasedMovementAction");
    factory.Add<BoardTileStatusEffectAction>("BoardTileStatusEffectAction");
    RegisterRefillActions(factory);
}

} // namespace HalvernCore::Match::FlowdeckActions
