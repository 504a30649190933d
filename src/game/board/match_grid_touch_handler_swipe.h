#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/routine.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_touch_handler_base.h"
#include "game/board/possible_moves.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

class ComboData;
class TileStatusEffectPrefab;

namespace HalvernCore::Match {

class MatchGridTile;

/// The battle board's input: pick a tile with the primary button, drag it towards a neighbour
/// (which slides the other way when the swap is a possible move) and release, or drag it past one
/// cell, to commit. A commit raises OnTouchActionFinished with the picked point and then the
/// neighbour's. The wait for the player's move starts and stops the listener.
class MatchGridTouchHandlerSwipe : public MatchGridTouchHandlerBase {
public:
    /// The board's possible moves; a neighbour slides only when its swap is one of them.
    PossibleMoveList* possibleMoveList = nullptr;
    /// Decides which tiles may be picked or chosen as destination (tutorials), asked through the
    /// tutorial input gate: none allows all, and with several one that answers true is enough.
    engine::Predicate<engine::grid::Point> OnPicked;

    // What the battle decides about input; the board reads these and never asks the battle.
    /// Set while a hero's skill cut-scene plays.
    bool hasOngoingSkillAnimation = false;
    /// Cleared while the battle refuses match input.
    bool isMatchInputAllowed = true;
    /// Set while the hero information panel is shown.
    bool isInfoPanelShown = false;
    /// Set while the automatic player makes the moves.
    bool isAutoPlayActive = false;

    /// Tile-generation effects still animating; input waits while any is listed.
    const std::vector<engine::Ref<::TileStatusEffectPrefab>>& GetTileGenerationList() const
    {
        return tileGenerationList;
    }
    void AddTileGeneration(::TileStatusEffectPrefab& effect);
    void RemoveTileGeneration(const ::TileStatusEffectPrefab& effect);

    bool IsMatchStarted() const { return isMatchStarted; }
    /// Whether a move at `p` would be taken now: the listener runs (the player's turn), nothing
    /// refuses input or holds it back, and the pick filter passes. Other ways of making the same
    /// move (a tap and then a tap on a neighbour) ask this.
    bool AcceptsTouch(engine::grid::Point p) const;
    /// The drag threshold (its y) and cell size.
    static glm::vec2 CellDragDistance();
    static float CellTouchRadius();

    void StartTouchListener() override;
    void StopTouchListener() override;
    void ResetDestinationTile();
    void ShowPossibleMoveHighlights(bool isShow, const MatchGridTile* selectedTile);

    /// The picked tile while a finger holds one, or nullptr.
    MatchGridTile* PickedTile() const { return fistTouchedTile.Get(); }
    MatchGridTile* DestinationTile() const { return destinationTile.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine TouchHandler();
    bool InputRefused() const;
    bool Allowed(engine::grid::Point p) const;
    bool TryPick(glm::vec3 world, engine::grid::Point p);
    void DragStep(glm::vec3 world);
    void ChooseDestination(engine::grid::Point q, MatchGridTile& tile);
    void CancelPick();
    void Lift(MatchGridTile& tile, bool lifted);
    void OnMatchStarted() { isMatchStarted = true; }
    void OnMatchEnded(ComboData&) { isMatchStarted = false; }

    engine::Ref<MatchGridTile> fistTouchedTile;
    engine::Ref<MatchGridTile> destinationTile;
    engine::Ref<MatchGridTile> tryDestinationTile;
    glm::vec3 currentVelocity{0};
    /// Copies: the list is rescanned (and its storage replaced) while a tile is held.
    std::vector<PossibleMove> touchedTilePossibleMoves;
    std::vector<engine::Ref<::TileStatusEffectPrefab>> tileGenerationList;
    engine::grid::Point firstPoint{-1, -1};
    glm::vec3 touchOffsetPos{0};
    bool isBeyondDragDistance = false;
    /// Whether the picked tile is drawn lifted; lifting and lowering stay paired.
    bool selected = false;
    bool isMatchStarted = false;
    bool subscribed = false;
    engine::RoutineHandle routine;
};

} // namespace HalvernCore::Match
