#pragma once

#include "engine/events/multicast.h"
#include "engine/grid/point.h"
#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "game/board/board_tile_status_effect_manager.h"

#include <boost/describe/enum.hpp>
#include <deque>
#include <span>
#include <vector>

class ComboData;
class StatusEffect_TileObject;

namespace HalvernCore::Match {
class MatchGrid;
class MatchGridTile;
class MatchGridTouchHandlerBase;
class TileType;
} // namespace HalvernCore::Match

/// The board's one point of contact for the rest of the battle: the three match events (a move
/// started, a clear was resolved, the move ended), the board's phase, random tile picks for
/// effects, the shuffle, and the touch input that skills block.
class GridManager : public engine::Component {
public:
    enum class State { MatchEnded = 0, MatchStarted = 1, MatchExecuted = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(State, MatchEnded, MatchStarted, MatchExecuted)

    /// The board's colour masks; the wild tile is 0, and 31 is a tile of every colour.
    enum class TileMatchEnum {
        All = 0,
        RedTile = 1,
        GreenTile = 2,
        YellowTile = 4,
        PurpleTile = 8,
        OrangeTile = 16,
        WildTile = 31
    };
    BOOST_DESCRIBE_NESTED_ENUM(TileMatchEnum, All, RedTile, GreenTile, YellowTile, PurpleTile, OrangeTile, WildTile)

    engine::Ref<HalvernCore::Match::MatchGrid> matchGrid;
    /// A move's first chain was found.
    engine::Event<> onMatchStarted;
    /// A clear was resolved; once per clear, with the move's shared record.
    engine::Event<ComboData&> onMatchExecuted;
    /// The move is over.
    engine::Event<ComboData&> onMatchEnded;
    engine::Ref<HalvernCore::Match::MatchGridTouchHandlerBase> touchHandler;
    engine::Ref<::BoardTileStatusEffectManager> boardTileStatusEffectManager;
    /// Spawns the objects of board tile effects.
    engine::Ref<engine::Pool> statusEffectSpawnPool;
    /// Set by tile effects that shuffle the board; the tile effect step reads and clears it.
    bool requestShuffle = false;
    /// Points that the next random tile requests take first (tutorials).
    std::deque<engine::grid::Point> overrideRandomPoints;

    /// The live manager, or nullptr.
    static GridManager* Instance();

    HalvernCore::Match::MatchGridTouchHandlerBase* TouchHandler() const;
    ::BoardTileStatusEffectManager* BoardTileStatusEffectManager() const;
    engine::Pool* StatusEffectSpawnPool() const;
    /// Queues a skill's tile effect for the next tile-effect step.
    void AddTileStatusEffectRequest(const StatusEffect_TileObject& statusEffect_TileObject);
    State CurrentState() const { return currentState; }
    void SetCurrentState(State state) { currentState = state; }

    /// Up to `count` board tiles that match the mask and are none of `excludeTileType`, in random
    /// order; queued override points come first, whatever they hold. Fewer candidates give a
    /// shorter list; empty cells are never picked.
    std::vector<HalvernCore::Match::MatchGridTile*>
    RequestRandomTiles(int count, int tileMatchValue,
                       std::span<const HalvernCore::Match::TileType* const> excludeTileType);
    std::vector<HalvernCore::Match::MatchGridTile*>
    RequestRandomTiles(int count, const HalvernCore::Match::TileType& tileType,
                       std::span<const HalvernCore::Match::TileType* const> excludeTileType);
    /// Whether `compareTileType` is one of `tileTypes` (none is never).
    static bool IsSameTile(std::span<const HalvernCore::Match::TileType* const> tileTypes,
                           const HalvernCore::Match::TileType* compareTileType);

    /// Shuffles the tiles among the cells and sends each to its new cell over `duration` seconds.
    void Shuffle(float duration);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MatchStarted();
    void OnMatchExecuted(ComboData& comboData);
    void MatchEnded(ComboData& comboData);

    State currentState = State::MatchEnded;
};
