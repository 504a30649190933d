#pragma once

#include "engine/scene/component.h"

#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>

namespace HalvernCore::Match {

class MatchGrid;
class MatchGridTileSpawner;
class MatchGridEditorSavedLevelData;

/// Builds and fills a board from a layout without the turn cycle (tutorial demos, tools): cells of
/// the settings' size centred on the world origin, each non-empty layout cell spawned as exactly
/// its type, the placeholder included. Empty layout cells stay empty.
class MatchGridBuilder : public engine::Component {
public:
    enum class NEIGHBOR_SETTINGS { MAIN = 0, DIAGONALS = 1, MAIN_AND_DIAGONALS = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(NEIGHBOR_SETTINGS, MAIN, DIAGONALS, MAIN_AND_DIAGONALS)

    engine::Ref<HalvernCore::Match::MatchGrid> matchGrid;
    NEIGHBOR_SETTINGS neighborSettings = NEIGHBOR_SETTINGS::MAIN;
    engine::Ref<HalvernCore::Match::MatchGridTileSpawner> spawner;
    const MatchGridEditorSavedLevelData* gridData = nullptr;

    /// Builds now; Start calls it.
    void Build();

protected:
    void Start() override { Build(); }
};

/// Moves its node by `offset` once, when it starts.
class MatchGridOffset : public engine::Component {
public:
    glm::vec3 offset{0};

protected:
    void Start() override;
};

} // namespace HalvernCore::Match
