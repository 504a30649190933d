#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

namespace engine::flow {
class StateMachine;
}

namespace HalvernCore::Match {

class MatchGridEditorSavedLevelData;
class MatchGridTileSpawner;
class TileBag;

/// Where the board's state machine finds the layout to build.
class MatchGridLevelDataContainer : public engine::Component {
public:
    const MatchGridEditorSavedLevelData* LevelData() const { return levelData; }
    void Initialize(const MatchGridEditorSavedLevelData* newLevelData) { levelData = newLevelData; }

private:
    const MatchGridEditorSavedLevelData* levelData = nullptr;
};

} // namespace HalvernCore::Match

/// Hands the level's layout and tile bag to the board and starts the board's state machine with
/// "StartMatchGrid". A tutorial that brings its own layout and bag hooks OnStartOverrideHook and
/// calls InitComponents itself.
class MatchGridLoader : public engine::Component {
public:
    static constexpr const char* startMatchGridEventName = "StartMatchGrid";

    engine::Ref<HalvernCore::Match::MatchGridLevelDataContainer> levelDataContainer;
    engine::Ref<HalvernCore::Match::MatchGridTileSpawner> spawner;
    engine::Ref<engine::flow::StateMachine> matchGridFsm;
    /// The coming battle's layout and bag, set by the scene from the level.
    const HalvernCore::Match::MatchGridEditorSavedLevelData* levelLayout = nullptr;
    const HalvernCore::Match::TileBag* levelTileBag = nullptr;
    engine::Event<MatchGridLoader&> OnStartOverrideHook;

    /// Stores what is given (a null one leaves the old), then sends "StartMatchGrid".
    void InitComponents(const HalvernCore::Match::MatchGridEditorSavedLevelData* levelData,
                        const HalvernCore::Match::TileBag* tileBag);

protected:
    void Start() override;
};
