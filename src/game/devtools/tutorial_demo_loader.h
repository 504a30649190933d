#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <string>
#include <vector>

namespace engine {
class Node;
namespace render {
class Camera;
}
namespace ui {
class Canvas;
class RectTransform;
} // namespace ui
} // namespace engine

namespace HalvernCore::Match {
class HintReceiver;
class MatchGrid;
class MatchGridLevelDataContainer;
class MatchGridTileSpawner;
class MatchGridTouchHandlerSwipe;
} // namespace HalvernCore::Match

class EnemyPartyDisplay;
class PickableButton;
class PickableToggle;
class PlayerPartyDisplay;
class RPGGameManager;

/// Starts the battle tutorial of a level in a demo battle scene, whatever the player's record of
/// it and the tutorial switch say: once the board has its layout, a director is made from the
/// tutorial's director template, given the scene's objects and set to play the tutorial.
class TutorialDemoLoader : public engine::Component {
public:
    engine::Ref<HalvernCore::Match::MatchGridLevelDataContainer> levelDataContainer;
    engine::Ref<engine::ui::Canvas> rpgCanvas;
    engine::Ref<engine::ui::Canvas> mainCanvas;
    engine::Ref<::RPGGameManager> rpgGameManager;
    engine::Ref<::PlayerPartyDisplay> playerPartyDisplay;
    engine::Ref<::EnemyPartyDisplay> enemyPartyDisplay;
    engine::Ref<PickableButton> affinityChart;
    engine::Ref<HalvernCore::Match::MatchGrid> matchGrid;
    engine::Ref<HalvernCore::Match::MatchGridTouchHandlerSwipe> matchGridTouchHandlerSwipe;
    engine::Ref<engine::render::Camera> gridCamera;
    engine::Ref<engine::render::Camera> rpgCamera;
    engine::Ref<engine::render::Camera> systemCamera;
    engine::Ref<HalvernCore::Match::MatchGridTileSpawner> matchGridTileSpawner;
    engine::Ref<engine::ui::RectTransform> manaPool;
    engine::Ref<HalvernCore::Match::HintReceiver> hintReceiver;
    engine::Ref<engine::Node> enemyHpRoot;
    engine::Ref<engine::Node> enemyAffinityRoot;
    engine::Ref<PickableToggle> autoToggle;
    engine::Ref<PickableButton> pauseButton;

    /// Makes the director of the board's tutorial (else the level's), sets it up with the fields
    /// above in their order and plays the tutorial on it. A level without a tutorial is a fault.
    void Init();

protected:
    void Start() override;

private:
    engine::Routine WaitForLevelData();

    engine::RoutineSlot waiting;
};

/// Steps a tester through the game's cut-scene scenes one by one, each loaded beside the scene
/// that plays it (its subtitles, backdrop and skip button). The index is a number, as the editor's
/// slider gives it, kept within the list.
class CutscenesViewer : public engine::Component {
public:
    /// The cut-scene scenes in the order they are shown.
    std::vector<std::string> cutscenes;
    /// Loaded beside every cut-scene.
    std::string companionScene;
    /// The shown cut-scene's place in the list.
    float _sceneID = 0;
    /// The place of the scene to unload at the next switch.
    int lastScene = 0;

    void NextCutscene();
    void PrevCutscene();
    void RestartCutscene();
    /// The name of the cut-scene shown (or about to be), "" for an empty list.
    std::string Shown() const;

protected:
    void Start() override;

private:
    int Clamped(float index) const;
    engine::Routine SwitchTo(int index);
    engine::Routine Reload();

    engine::RoutineSlot switching;
};
