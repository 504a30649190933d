#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/tutorials/gameplay/init_data.h"

#include <string>
#include <vector>

namespace HalvernCore::Match {
class MatchGridLevelDataContainer;
}

/// Starts the battle tutorial of a level in a demo battle scene, whatever the player's record of
/// it and the tutorial switch say: once the board has its layout, a director is made from the
/// tutorial's director template, given the scene's objects and set to play the tutorial.
class TutorialDemoLoader : public engine::Component {
public:
    engine::Ref<HalvernCore::Match::MatchGridLevelDataContainer> levelDataContainer;
    /// The battle scene's objects the director is given, in the order it takes them: the two
    /// canvases, the battle manager, both sides' displays, the chart button, the board and its
    /// swipe handler, the three cameras, the tile spawner, the mana pool, the hint display, the
    /// enemies' life and countdown layers, the auto toggle and the pause button.
    KTR::Tutorials::GameplayTutorialDirectorInitData sceneObjects;

    /// Makes the director of the board's tutorial (else the level's), sets it up with the fields
    /// above in their order and plays the tutorial on it. On a level without one the battle plays
    /// without a lesson.
    void Init();
    /// Whether it still waits for the board's layout.
    bool IsWaiting() const { return waiting.Running(); }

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
