#pragma once

#include "engine/grid/point.h"
#include "engine/scene/component.h"
#include "game/tutorials/framework/rpg_segment_element.h"
#include "game/tutorials/gameplay/init_data.h"

#include <optional>

namespace KTR::Tutorials {

/// Finds what a battle tutorial points at on screen: a board tile by its point, a part of the
/// battle screen by its element.
class GameplayInstanceFetcher : public engine::Component {
public:
    bool IsInitialized() const { return initData.has_value(); }
    /// Keeps the first data it is given; later calls change nothing.
    void Initialize(const GameplayInstanceFetcherInitData& data);

    /// The tile in that cell of the board.
    engine::Node& FetchTileInstance(engine::grid::Point point) const;
    /// The object that stands for the element: a portrait's picture, an enemy's unit, a button,
    /// the mana gauge, or the first living enemy's health bar or countdown badge.
    engine::Node& FetchRpgSegmentElementInstance(RpgSegmentElement element) const;
    /// The index of the first living enemy among all enemy units in spawn order; -1 for none.
    int FindIndexOfFirstAlive() const;

private:
    const GameplayInstanceFetcherInitData& Data() const;

    std::optional<GameplayInstanceFetcherInitData> initData;
};

} // namespace KTR::Tutorials
