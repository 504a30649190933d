/*
 * Lets a tester step the battle stage through its waves, a cut-scene and a victory sequence by
 * pressing buttons. The build function loads definitions and registers templates first, since the
 * stage, curtain, victory and cut-scene nodes are then instantiated by template name. A director
 * component on the canvas receives the clicks and reaches the stage parts through their Instance
 * accessors. A wave change runs as a routine that ends by starting the curtain, whose state
 * callbacks then finish the change. One busy flag keeps a second wave change or cut-scene from
 * starting during the first.
 */
#include "drive/battle_view/stage_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/stage/cut_scene_manager.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/battle_view/stage/victory_sequence.h"
#include "game/battle_view/stage/wave_transition_handler.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/party_object.h"
#include "scenes/battle_view/stage_templates.h"
#include "scenes/kit/kit.h"

#include <fmt/format.h>
#include <memory>

namespace drive {

namespace {

// Waves are counted from 0 inside the code, so the indices are 0 to 2; the readout adds one.
constexpr int waveCount = 3;

/// Drives the stage the way the battle does between waves: the scenery moves on, the curtain
/// closes, the next wave's waypoint is set behind it, and the curtain opens on the player's turn.
class StageGalleryDirector : public engine::Component {
public:
    engine::Ref<engine::ui::Text> readout;
    // Zero-based index of the wave on show. It moves on only in Heard, once the curtain has
    // closed, so it still names the old wave while ToNextWave runs.
    int wave = 0;

protected:
    void Start() override
    {
        // The environment is initialised before it is told the wave count. Each stage part is
        // optional here: if one has no instance, its step is skipped and the readout is still
        // filled.
        if (auto* stage = EnvironmentManager::Instance()) {
            stage->Initialize();
            stage->SetActiveWaypoint_EnemyWaves(waveCount);
        }
        if (auto* camera = RPGCameraHandler::Instance())
            camera->SetCam_Default_Snap();
        Show(fmt::format("Wave {} of {}", wave + 1, waveCount));
    }

public:
    void NextWave()
    {
        // Stops at the last wave: with wave at 2, 2 + 1 >= 3 holds and the click does nothing.
        if (busy || wave + 1 >= waveCount)
            return;
        busy = true;
        flow.Restart(this, ToNextWave());
    }

    /// The character cut-scene of a stand-in hero: in from the right, out with a half turn.
    void CutScene()
    {
        auto* cutScene = CutSceneManager::Instance();
        // Does nothing without a hero, which is the case when AddStandInHero could not resolve the
        // definition.
        if (!cutScene || !hero || busy)
            return;
        busy = true;
        Show("Cut-scene");
        // The callback holds an engine reference rather than a bare this, and tests it, because
        // the director may be gone by the time the cut-scene ends.
        const engine::Ref<StageGalleryDirector> self(this);
        cutScene->Show(*hero, CutSceneManager::AnimationPreset::ZoomOutRightToLeft,
                       CutSceneManager::AnimationPreset::Rotate180, [self] {
                           if (!self)
                               return;
                           self->busy = false;
                           self->Show("Cut-scene ended");
                       });
    }

    engine::Ref<CharacterInstance> hero;
    // Owns the slot whose raw pointer is handed to the hero in AddStandInHero, so it has to stay
    // here for as long as the hero may use it.
    std::unique_ptr<PartySlotCharacter> heroSlot;

    void Victory()
    {
        auto* victory = VictorySequence::Instance();
        if (!victory || busy)
            return;
        Show("Victory");
        engine::Ref<StageGalleryDirector> self(this);
        // Assigned before PlaySequence, so input that arrives as soon as the sequence starts
        // already finds the handler. Assigning also replaces the handler from an earlier press
        // instead of adding another.
        victory->onAnyInput = [self] {
            if (self)
                self->Show("Victory sequence ended");
        };
        victory->PlaySequence();
    }

private:
    void Show(const std::string& text)
    {
        if (readout)
            readout->SetText(text);
    }

    // Moves the scenery after 0.3 seconds, waits one more second and then starts the curtain. The
    // routine ends there; wave and busy are settled later by Heard, on the curtain's callbacks.
    engine::Routine ToNextWave()
    {
        const int next = wave + 1;
        co_await engine::Seconds{0.3f};
        if (auto* stage = EnvironmentManager::Instance())
            stage->AnimateEnvironment(next);
        co_await engine::Seconds{1};
        auto* curtain = WaveTransitionHandler::Instance();
        if (!curtain) {
            // With no curtain there will be no OpenDone to clear the flag, so it is cleared here;
            // otherwise the buttons would stay dead. The wave index is left as it was.
            busy = false;
            co_return;
        }
        engine::Ref<StageGalleryDirector> self(this);
        // The target index is captured by value, because this routine has already finished when
        // the later states are reported.
        curtain->Play(next, waveCount, true, 0, 1, [self, next](WaveTransitionHandler::WaveTransitionHandlerState s) {
            if (self)
                self->Heard(s, next);
        });
    }

    void Heard(WaveTransitionHandler::WaveTransitionHandlerState state, int next)
    {
        using State = WaveTransitionHandler::WaveTransitionHandlerState;
        // The index and waypoint change while the curtain hides the stage. From wave 0, next is 1
        // and the readout becomes "Wave 2 of 3".
        if (state == State::CloseDone) {
            wave = next;
            if (auto* stage = EnvironmentManager::Instance())
                stage->SetActiveWaypoint_CurrentEnemyWave(wave);
            Show(fmt::format("Wave {} of {}", wave + 1, waveCount));
        } else if (state == State::OpenDone) {
            // Released only when the curtain is open again, so a click during the closing or
            // opening is ignored. Other states fall through without effect.
            busy = false;
            Show(fmt::format("Wave {} of {}: your turn", wave + 1, waveCount));
        }
    }

    // Set by NextWave and CutScene, and tested by both of them and by Victory.
    bool busy = false;
    engine::RoutineSlot flow;
};

// A hero outside any battle, for the character cut-scene.
void AddStandInHero(engine::Scene& scene, StageGalleryDirector& director)
{
    director.heroSlot = std::make_unique<PartySlotCharacter>();
    director.heroSlot->masterID = engine::assets::DefinitionRef<CharacterObject>("Hero_Aster");
    // Returns before the hero is made, leaving the director's reference empty; the rest of the
    // gallery works without it.
    if (!director.heroSlot->masterID.Resolve(GameDefinitions::Set()))
        return;
    auto& hero = scene.AddRoot("StandInHero").Add<CharacterInstance>();
    // Takes the slot by raw pointer, so the slot is created and stored in the director first.
    hero.Initialize(director.heroSlot.get(), 0, 0, {});
    director.hero = &hero;
}

void BuildStageGallery(engine::Scene& scene)
{
    GameDefinitions::Load();
    scenes::RegisterStageTemplates();
    auto& world = engine::World::Current();
    engine::Node& stage = world.Instantiate("BattleStage", &scene.AddRoot("Stage"));
    // The tag marks the stage's own lens as the main camera; it is skipped if the stage has none.
    if (engine::Node* lens = scenes::StageLens(stage))
        lens->AddTag(engine::render::Camera::mainTag);
    world.Instantiate("WaveTransitionCanvas", &scene.AddRoot("WaveTransition"));
    engine::Node& victory = world.Instantiate("VictorySequence", &scene.AddRoot("Victory"));
    scenes::WireVictoryToStage(victory, stage);

    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    // Where the board stands in a battle.
    engine::Node& boardArea = canvas.AddChild("BoardArea");
    // With a zero size delta, the area fills exactly the anchored part: the full width and the
    // bottom 42 percent of the canvas.
    engine::ui::RectOf(boardArea).SetAnchors({0, 0}, {1, 0.42f});
    engine::ui::RectOf(boardArea).SetSizeDelta({0, 0});
    kit::Backdrop(boardArea, "art/backgrounds/board");
    auto& readout = kit::Label(boardArea, "Readout", "", kit::TextStyle::Header);
    // Anchored to the top edge of the board area across its full width; the zero width in the size
    // delta adds nothing to that.
    engine::ui::RectOf(readout.Node()).SetAnchors({0, 1}, {1, 1});
    engine::ui::RectOf(readout.Node()).SetSizeDelta({0, 120});
    engine::ui::RectOf(readout.Node()).SetAnchoredPosition({0, -110});
    engine::Node& buttons = kit::Row(boardArea, "Buttons", 40);
    engine::ui::RectOf(buttons).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    engine::ui::RectOf(buttons).SetSizeDelta({1000, 140});
    auto& next = kit::PrimaryButton(buttons, "NextWaveButton", "Next wave", {300, 132});
    auto& victoryButton = kit::Button(buttons, "VictoryButton", "Victory", kit::ButtonStyle::Secondary, {240, 132});
    auto& cutSceneButton = kit::Button(buttons, "CutSceneButton", "Cut-scene", kit::ButtonStyle::Secondary, {300, 132});

    auto& director = canvas.Add<StageGalleryDirector>();
    director.readout = &readout;
    next.onClick.Add(&director, &StageGalleryDirector::NextWave);
    victoryButton.onClick.Add(&director, &StageGalleryDirector::Victory);
    cutSceneButton.onClick.Add(&director, &StageGalleryDirector::CutScene);
    world.Instantiate("CharacterCutScene", &scene.AddRoot("CutScene"));
    // Comes after the director exists, since the director stores both the slot and the reference
    // to the hero.
    AddStandInHero(scene, director);
}

} // namespace

void RegisterStageGallery()
{
    engine::RegisterScene("StageGallery", BuildStageGallery);
}

namespace {
const GalleryRegistration stageGallery(RegisterStageGallery);
} // namespace

} // namespace drive
