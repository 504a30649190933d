#pragma once

#include "engine/events/multicast.h"
#include "engine/flow/action.h"
#include "engine/scene/statics.h"
#include "game/board/chain_flood.h"
#include "game/board/possible_moves.h"
#include "game/board/shared_lists.h"

#include <boost/describe/enum.hpp>
#include <string>

namespace engine::flow {
class ActionFactory;
}

namespace HalvernCore::Match {
class BoardVariables;
class MatchGrid;
} // namespace HalvernCore::Match

// The board's turn-cycle actions. Each names the grids and shared lists it reads and writes
// (BoardVariables, on the node that runs the machine); "Board" and "RefillGrid" are the nodes of
// the board and of the grid where new tiles appear.
namespace HalvernCore::Match::FlowdeckActions {

/// Base of the board's actions: finds the shared lists and the grids by name.
class BoardAction : public engine::flow::Action {
protected:
    BoardVariables& Variables() const;
    /// The grid on the named node; a missing one is an error of the flow (throws).
    MatchGrid& GridNamed(const std::string& nodeName) const;
};

/// Builds the named grid and its map from the layout in the board's layout container: cells of
/// the settings' size, centred on the grid's root. Finishes.
class InitializeGrid final : public BoardAction {
public:
    enum class NEIGHBOR { MAIN = 0, DIAGONALS = 1, MAIN_AND_DIAGONALS = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(NEIGHBOR, MAIN, DIAGONALS, MAIN_AND_DIAGONALS)

    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};
    engine::flow::Field<NEIGHBOR> neighborMode{this, "neighborMode", NEIGHBOR::MAIN};

private:
    void OnEnter() override;
};

/// Fills every cell in grid order: the layout's type, or a random one from the bag for an empty
/// or placeholder cell. The starting board may hold chains. Finishes.
class PopulateGrid final : public BoardAction {
public:
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};

private:
    void OnEnter() override;
};

/// Sends OnInvalidGrid when the possible-move list is empty, else OnValidGrid.
class ValidateGrid final : public BoardAction {
public:
    engine::flow::Field<std::string> possibleMoveList{this, "possibleMoveList", "PossibleMoves"};
    engine::flow::Field<engine::flow::EventName> OnValidGrid{this, "OnValidGrid"};
    engine::flow::Field<engine::flow::EventName> OnInvalidGrid{this, "OnInvalidGrid"};

private:
    void OnEnter() override;
};

/// Shuffles the board (tiles travel 0.5 s) and finishes after `time` seconds.
class ShuffleGrid final : public BoardAction {
public:
    engine::flow::Field<float> time{this, "time", 1.0f};
    engine::flow::Field<bool> realTime{this, "realTime", false};

private:
    void OnEnter() override;
    void OnUpdate() override;

    float counted = 0;
    double startedAt = 0;
};

/// Exchanges the tiles of the first two touched points in the grid. Finishes; the motors move
/// them on screen.
class SwapTiles final : public BoardAction {
public:
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};
    engine::flow::Field<std::string> touchedPoints{this, "touchedPoints", "TouchedPoints"};

private:
    void OnEnter() override;
};

/// Searches chains, locks their tiles and sends OnFoundChain or OnEmptyChain.
class FindChains final : public BoardAction {
public:
    enum class FindType { AllGridPoints = 0, LastTouchPoints = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(FindType, AllGridPoints, LastTouchPoints)

    /// The master id of the chain method definition.
    engine::flow::Field<std::string> chainMethod{this, "chainMethod", "ChainMethod_HorizontalAndVertical"};
    engine::flow::Field<std::string> touchedPoints{this, "touchedPoints", "TouchedPoints"};
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};
    engine::flow::Field<std::string> outChains{this, "outChains", "Chains"};
    engine::flow::Field<engine::flow::EventName> OnFoundChain{this, "OnFoundChain"};
    engine::flow::Field<engine::flow::EventName> OnEmptyChain{this, "OnEmptyChain"};
    engine::flow::Field<FindType> findType{this, "findType", FindType::AllGridPoints};

    /// Raised after each found chain list (tutorial steps wait on it).
    static engine::Event<>& OnMatch();

private:
    void OnEnter() override;
};

/// Raises one of the grid manager's match events with the shared combo record. Finishes.
class GridOnMatchEvents final : public BoardAction {
public:
    enum class Type { Started = 0, Executed = 1, Ended = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Started, Executed, Ended)

    engine::flow::Field<Type> type{this, "type", Type::Started};
    engine::flow::Field<std::string> chainList{this, "chainList", "Chains"};

private:
    void OnEnter() override;
};

/// Empties a chain list. Finishes.
class ClearRectPointListList final : public BoardAction {
public:
    engine::flow::Field<std::string> rectPointListList{this, "rectPointListList", "Chains"};

private:
    void OnEnter() override;
};

/// Lists every swap that would make a chain into the possible-move list, then finishes. Other
/// board code rescans through Instance().
class ScanPossibleMoves final : public BoardAction {
public:
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};
    engine::flow::Field<std::string> possibleMoveList{this, "possibleMoveList", "PossibleMoves"};
    engine::flow::Field<ScanType> validateType{this, "validateType", ScanType::HorizontalVertical};
    engine::flow::Field<int> minChain{this, "minChain", 3};

    /// The scan action set up last, or nullptr.
    static ScanPossibleMoves* Instance();
    /// Rebuilds the list from the board now (and finishes when its state is active).
    void Scan();

private:
    void OnAwake() override;
    void OnEnter() override;
};

/// Runs the hints while its state is active; never finishes.
class StartHintCountdown final : public BoardAction {
public:
    engine::flow::Field<float> countdownDuration{this, "countdownDuration", 3.0f};
    engine::flow::Field<std::string> possibleMoveList{this, "possibleMoveList", "PossibleMoves"};

private:
    void OnEnter() override;
    void OnExit() override;
};

/// Waits for the player's swap: stores the touched points (replacing the old ones) and sends
/// OnTouchedEvent. A swap whose tiles are not both Active is ignored and the touch listener
/// starts again, so input never goes dead.
class WaitForTouchedTiles final : public BoardAction {
public:
    engine::flow::Field<std::string> matchGrid{this, "matchGrid", "Board"};
    engine::flow::Field<std::string> outTouchedPoints{this, "outTouchedPoints", "TouchedPoints"};
    engine::flow::Field<engine::flow::EventName> OnTouchedEvent{this, "OnTouchedEvent"};

    void OnTouchAction(const PointList& points);
    /// A move of the automatic player, heard only while it is on.
    void OnAutoMove(const PointList& points);

private:
    void OnEnter() override;
    void OnExit() override;
    void StartListener();
    bool TryMove(const PointList& points);
    static bool AutoPlayOn();
};

/// Registers the board's actions and enums for flow files.
void RegisterBoardActions(engine::flow::ActionFactory& factory);

} // namespace HalvernCore::Match::FlowdeckActions
