#pragma once

#include "engine/scene/component.h"
#include "game/board/shared_lists.h"

#include <optional>

namespace engine::render {
class SpriteRenderer;
}
class ComboData;

namespace HalvernCore::Match {

class MatchGrid;
class MatchGridTouchHandlerSwipe;
class MatchGridTouchHandlerTap;
class MatchGridTouchHandlerTrace;

/// The board's second way to swap: tap a tile, then tap a neighbour. The pair is sent on as the
/// swipe's move would be, so only a possible move is sent and only while the swipe would take one
/// (the player's turn, input allowed, the tutorial's filter passing). A tap on the marked tile, or
/// the start of a match, takes the mark off; a tap elsewhere moves it.
class MatchGridTapSwap : public engine::Component {
public:
    engine::Ref<MatchGrid> matchGrid;
    engine::Ref<MatchGridTouchHandlerTap> tapHandler;
    engine::Ref<MatchGridTouchHandlerSwipe> swipeHandler;
    /// Shown over the marked tile.
    engine::Ref<engine::render::SpriteRenderer> marker;

    std::optional<engine::grid::Point> Selected() const { return selected; }
    void ClearSelection();

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnTouchAction(const PointList& points);
    void Select(engine::grid::Point p);
    void OnMatchStarted() { ClearSelection(); }

    std::optional<engine::grid::Point> selected;
    /// The cell under the finger as it came down: a tap is a press and release on one cell, so
    /// the end of a drag marks nothing.
    std::optional<engine::grid::Point> pressedAt;
};

/// Lights the tiles of one kind that a finger traces over, so the player sees the run under his
/// finger; they go dark as the finger steps back and when it lets go.
class MatchGridTraceHighlight : public engine::Component {
public:
    engine::Ref<MatchGrid> matchGrid;
    engine::Ref<MatchGridTouchHandlerTrace> traceHandler;

    const PointList& Lit() const { return lit; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnIncrease(const PointList& points);
    void OnDecrease(const PointList& points, engine::grid::Point removed);
    void OnFinished(const PointList& points);
    void Light(engine::grid::Point p, bool on);
    bool FromTrace(const PointList& points) const;

    PointList lit;
};

} // namespace HalvernCore::Match
