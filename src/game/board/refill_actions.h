#pragma once

#include "game/board/board_actions.h"

// The actions that resolve one clear: hit the chains, wait for the dying tiles, clear them, drop
// the rest, spawn new tiles above the holes and animate everything into place.
namespace HalvernCore::Match::FlowdeckActions {

/// Hits every tile of every chain once per chain it lies in. Finishes.
class DamageChains final : public BoardAction {
public:
    engine::flow::Field<std::string> chainList{this, "chainList", "Chains"};
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};

private:
    void OnEnter() override;
};

/// Lists the board's dead tiles in grid order. Finishes.
class FindDeadTiles final : public BoardAction {
public:
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};
    engine::flow::Field<std::string> outDeadList{this, "outDeadList", "DeadTiles"};

private:
    void OnEnter() override;
};

/// Finishes at once (the combo animation has no steps of its own).
class AnimateResolvingTiles final : public BoardAction {
private:
    void OnEnter() override { Finish(); }
};

/// Sends its event once none of the listed tiles plays its death animation.
class WaitWhileAnyTileDeathAnimating final : public BoardAction {
public:
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};
    engine::flow::Field<std::string> deathList{this, "deathList", "DeadTiles"};
    engine::flow::Field<engine::flow::EventName> OnTileFinishedDeathAnimating{this, "OnTileFinishedDeathAnimating"};

private:
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override;
};

/// Returns the dead tiles to the pool and empties their cells. Finishes.
class ClearDeadTiles final : public BoardAction {
public:
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};

private:
    void OnEnter() override;
};

/// Drops every movable tile of the source into the destination's lowest empty cell below its
/// start: its own point (FROM_ORIGIN) or the destination's top row (FROM_TOP). Finishes.
class DropTiles final : public BoardAction {
public:
    enum class DropMode { FROM_ORIGIN = 0, FROM_TOP = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(DropMode, FROM_ORIGIN, FROM_TOP)

    engine::flow::Field<DropMode> dropMode{this, "dropMode", DropMode::FROM_ORIGIN};
    engine::flow::Field<std::string> sourceMatchGrid{this, "sourceMatchGrid", "Board"};
    engine::flow::Field<std::string> destMatchGrid{this, "destMatchGrid", "Board"};

private:
    void OnEnter() override;
};

/// Lists each column once per empty cell at its top, columns in rising order. Finishes.
class TallyReplacementTiles final : public BoardAction {
public:
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};
    engine::flow::Field<std::string> outReplacementList{this, "outReplacementList", "Replacements"};

private:
    void OnEnter() override;
};

/// Spawns the listed new tiles into the refill grid, column by column, row 0 first. Finishes.
class ReplaceTiles final : public BoardAction {
public:
    engine::flow::Field<std::string> replacementList{this, "replacementList", "Replacements"};
    engine::flow::Field<std::string> replacementGrid{this, "replacementGrid", "RefillGrid"};

private:
    void OnEnter() override;
};

/// Sends every movable tile to its cell's position (elastically when asked). Finishes.
class ActivateTileMotors final : public BoardAction {
public:
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};
    engine::flow::Field<bool> isElastic{this, "isElastic", false};

private:
    void OnEnter() override;
};

/// Sends its event once no movable board tile is moving.
class WaitWhileAnyTileMoving final : public BoardAction {
public:
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};
    engine::flow::Field<engine::flow::EventName> OnTilesFinishedMoving{this, "OnTilesFinishedMoving"};

private:
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override;
};

/// Registers the resolution and refill actions.
void RegisterRefillActions(engine::flow::ActionFactory& factory);

} // namespace HalvernCore::Match::FlowdeckActions
