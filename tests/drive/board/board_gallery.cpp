/*
 * Builds a playable board by hand, with a move timer, hints, tile effects and omni tiles, and
 * wires its parts together by pointer. Definitions and templates are loaded first, then the camera
 * and cell pictures, then the manager node with its components, and last the canvas and touch
 * input. The grid manager reports matches to the combo readout, while the timer drives both the
 * time display and the start of the next turn. The effect buttons only queue requests with the
 * managers. The components are added before the things that point to them, so the order of the
 * build matters.
 */
#include "drive/board/board_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/assets/definition_loader.h"
#include "engine/flow/state_machine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/board/board_setup.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/board_variables.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/hint_manager.h"
#include "game/board/match_canvas.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_loader.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/match_interpreter.h"
#include "game/board/omni_spawner_manager.h"
#include "game/board/tile_status_effect_data.h"
#include "game/board/timer_based_movement.h"
#include "game/data/definitions/board_layout.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/tile_type.h"
#include "scenes/board/board_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/world_sprite.h"

#include <cmath>
#include <fmt/format.h>

namespace drive {

namespace {

using namespace HalvernCore::Match;

// The view: 8.6 cells across a portrait screen, the board in its lower part.
constexpr float viewHalfHeight = 7.65f;
// With 8 rows of unit cells the board runs from y = -6.6 to 1.4, inside the view, which reaches
// from -7.65 to 7.65.
constexpr glm::vec3 boardCentre{0, -2.6f, 0};

/// Starts each player turn a moment after the board holds, as the battle's turn manager would
/// after the enemies' turn, so the gallery plays one move a turn.
class TurnStarter : public engine::Component {
private:
    void Start() override
    {
        // Subscribes in Start and not during the build; with no timer instance, no turn is started
        // from here.
        if (auto* timer = TimerBasedMovementManager::Instance())
            timer->onTimerStateChange.Add(this, &TurnStarter::Changed);
    }
    void Changed(TimerBasedMovementManager::TimerType type)
    {
        // Reacts to the hold state alone, so the timer's other state changes do not start a turn.
        if (type == TimerBasedMovementManager::TimerType::TimerHold)
            starting.Restart(this, StartSoon());
    }
    engine::Routine StartSoon()
    {
        co_await engine::Seconds{0.3f};
        // The timer is looked up again after the wait, because a pointer taken before it could be
        // stale by now.
        if (auto* timer = TimerBasedMovementManager::Instance())
            timer->StartTimer();
    }

    engine::RoutineSlot starting;
};

/// Shows the move timer and the damage that board effects dealt to the heroes.
class TimerReadout : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;

private:
    void Start() override
    {
        if (auto* effects = BoardTileStatusEffectManager::Instance())
            effects->onDamageToPlayer.Add(this, &TimerReadout::Hurt);
    }
    // Rebuilds the line on each update, since the remaining time keeps changing. The damage total
    // is shown along with it, so Hurt need not touch the label.
    void Update() override
    {
        auto* timer = TimerBasedMovementManager::Instance();
        auto* text = label.Get();
        if (!timer || !text)
            return;
        text->SetText(fmt::format("Time {}   Hero damage {}", timer->timerRawRemaining_String(), damage));
    }
    // A running total over the life of the scene, whatever the element; it is not reset between
    // turns.
    void Hurt(CharacterElement::ElementType /*element*/, int value) { damage += value; }

    int damage = 0;
};

/// Counts moves and shows the latest combo above the board.
class ComboReadout : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;

private:
    void Start() override
    {
        if (auto* manager = GridManager::Instance()) {
            manager->onMatchExecuted.Add(this, &ComboReadout::Executed);
            manager->onMatchEnded.Add(this, &ComboReadout::Ended);
        }
    }
    // Shows the running counts while a move is still being resolved. Ended later overwrites the
    // same label with the move's summary.
    void Executed(ComboData& combo)
    {
        if (auto* text = label.Get())
            text->SetText(fmt::format("Chains {}   Clears {}", combo.ComboCount(), combo.GridClearCount()));
    }
    void Ended(ComboData& combo)
    {
        // Counted before the label is tested, so the number stays right even when there is no
        // label to show it.
        ++moves;
        if (auto* text = label.Get())
            text->SetText(fmt::format("Moves {}   Last combo {}", moves, combo.ComboCount()));
    }

    int moves = 0;
};

void BuildBoardGallery(engine::Scene& scene)
{
    GameDefinitions::Load();
    PrepareBoard();
    scenes::RegisterBoardTemplates();
    const auto* layout = GameDefinitions::Set().Find<MatchGridEditorSavedLevelData>("Layout_Standard");
    // Without the layout, the drawn cells and the refill offset fall back to 8 by 8, while the
    // loader further down is given a null layout and tile bag.
    const int columns = layout ? layout->ColumnCount() : 8;
    const int rows = layout ? layout->RowCount() : 8;

    engine::Node& view = scene.AddRoot("BoardView");
    auto& camera = view.AddChild("Camera").Add<engine::render::Camera>();
    camera.Node().SetLocalPosition({0, 0, -10});
    camera.Node().AddTag(engine::render::Camera::mainTag);
    camera.orthographicSize = viewHalfHeight;
    camera.clearFlags = engine::render::ClearFlags::SolidColor;
    camera.backgroundColor = engine::Color{0.06f, 0.08f, 0.16f, 1};
    // The width is the height times 0.5625, a 9:16 portrait shape: 15.3 high by about 8.6 wide.
    // Order -10 puts it behind the cells, which use 0.
    kit::WorldSprite(view, "Backdrop", "art/backgrounds/board", {0, 0, 2},
                     {viewHalfHeight * 2 * 0.5625f, viewHalfHeight * 2}, -10);
    // Subtracting half of (count - 1) centres the cells on the board. With 8 columns, x = 0 lands
    // at -3.5 and x = 7 at 3.5 from the centre.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            kit::WorldSprite(view, fmt::format("Cell{}x{}", x, y), "art/board/cell",
                             boardCentre + glm::vec3(static_cast<float>(x) - (columns - 1) * 0.5f,
                                                     static_cast<float>(y) - (rows - 1) * 0.5f, 1),
                             {1, 1}, 0);

    engine::Node& manager = scene.AddRoot("MatchGridManager");
    manager.Add<BoardVariables>();
    auto& grids = manager.Add<GridManager>();
    auto& container = manager.Add<MatchGridLevelDataContainer>();
    auto& spawner = manager.Add<MatchGridTileSpawner>();
    auto& hints = manager.Add<HintManager>();
    auto& timer = manager.Add<TimerBasedMovementManager>();
    // The state is added only if it is found, so the timer's list gets no null entry.
    if (const auto* state = GameDefinitions::Set().Find<ComboTimerState>("ComboTimerState_Normal"))
        timer._states.push_back(state);
    manager.Add<TurnStarter>();
    auto& interpreter = manager.Add<MatchInterpreter>();
    interpreter._data = GameDefinitions::Set().Find<MatchInterpreterData>("MatchInterpreterData");
    // The Generate button reaches the effect manager through the grid manager, so this pointer
    // must be set for its request to arrive.
    grids.boardTileStatusEffectManager = &manager.Add<BoardTileStatusEffectManager>();
    manager.Add<SpawnedTileViewer>();
    hints.intervalDuration = 4;
    engine::Node& board = manager.AddChild("Board");
    board.SetLocalPosition(boardCentre);
    auto& boardGrid = board.Add<MatchGrid>();
    // Raised by the full row count, so it sits edge to edge with the board: with 8 rows its centre
    // is at y = 5.4, against -2.6 for the board.
    engine::Node& refill = manager.AddChild("RefillGrid");
    // New tiles appear just above the board, a whole board's height of them if need be.
    refill.SetLocalPosition(boardCentre + glm::vec3(0, static_cast<float>(rows), 0));
    refill.Add<MatchGrid>();
    engine::Node& pools = manager.AddChild("Pools");
    pools.Add<engine::Pool>("TilePool");
    auto& effectPool = pools.AddChild("Effects").Add<engine::Pool>("TileEffectPool");
    // The spawner is given the board node as its root, not the pools node.
    spawner.poolRoot = &board;
    grids.matchGrid = &boardGrid;
    grids.statusEffectSpawnPool = &effectPool;
    interpreter._matchGrid = &boardGrid;
    auto& omni = manager.Add<OmniSpawnerManager>();
    omni.omniTile = GameDefinitions::Set().Find<TileType>("Omni");
    // Omni tiles share the effect pool with the grid manager's status effects.
    omni.spawnPool = &effectPool;

    scenes::BuildBoardHint(manager, boardGrid, hints);

    // Declared outside the block because the loader needs the pointer after the build scope has
    // ended.
    engine::flow::StateMachine* machine = nullptr;
    {
        engine::World::BuildScope scope;
        machine = &manager.Add<engine::flow::StateMachine>(boardTurnCycleFlow);
    }
    auto& loader = manager.Add<MatchGridLoader>();
    loader.levelDataContainer = &container;
    loader.spawner = &spawner;
    // The loader receives the state machine along with the container and spawner, so all three
    // have to exist before this point.
    loader.matchGridFsm = machine;
    loader.levelLayout = layout;
    loader.levelTileBag = layout ? layout->tileBag.Get() : nullptr;

    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    auto& title = kit::Label(canvas, "Title", "Board", kit::TextStyle::Title);
    engine::ui::RectOf(title.Node()).SetAnchors({0, 1}, {1, 1});
    engine::ui::RectOf(title.Node()).SetSizeDelta({0, 140});
    engine::ui::RectOf(title.Node()).SetAnchoredPosition({0, -120});
    auto& readout = kit::Label(canvas, "Readout", "Drag a tile onto a neighbour", kit::TextStyle::Body);
    engine::ui::RectOf(readout.Node()).SetAnchors({0, 1}, {1, 1});
    engine::ui::RectOf(readout.Node()).SetSizeDelta({0, 100});
    engine::ui::RectOf(readout.Node()).SetAnchoredPosition({0, -250});
    canvas.Add<ComboReadout>().label = &readout;

    auto& timerText = kit::Label(canvas, "TimerReadout", "", kit::TextStyle::Body);
    engine::ui::RectOf(timerText.Node()).SetAnchors({0, 1}, {1, 1});
    engine::ui::RectOf(timerText.Node()).SetSizeDelta({0, 90});
    engine::ui::RectOf(timerText.Node()).SetAnchoredPosition({0, -340});
    canvas.Add<TimerReadout>().label = &timerText;

    // Each button queues a skill's tile effect for the next turn's tile-effect step.
    struct Effect {
        // The node name, the caption on the button and the definition id to look up. An empty id
        // marks the omni button, which asks for tiles without a definition.
        const char* name;
        const char* text;
        const char* definition;
    };
    // Holds exactly the eight entries that the two rows of four read; a change in the number of
    // entries needs the loop bounds changed as well.
    constexpr Effect effects[] = {{"BombButton", "Bomb", "TileEffect_CountdownBomb"},
                                  {"BlinderButton", "Blinder", "TileEffect_BlinderBomb"},
                                  {"BlindShuffleButton", "Blind+Mix", "TileEffect_BlinderBombShuffle"},
                                  {"TrapButton", "Trap", "TileEffect_Trap"},
                                  {"ParabombButton", "Parabomb", "TileEffect_Parabomb"},
                                  {"ShuffleButton", "Shuffle", "TileEffect_Shuffle"},
                                  {"GenerateButton", "Red surge", "TileEffect_GenerateRed"},
                                  {"OmniButton", "Omni", ""}};
    for (int rowIndex = 0; rowIndex < 2; ++rowIndex) {
        engine::Node& row = kit::Row(canvas, fmt::format("EffectRow{}", rowIndex), 16);
        engine::ui::RectOf(row).SetAnchors({0.5f, 1}, {0.5f, 1});
        engine::ui::RectOf(row).SetSizeDelta({1040, 110});
        // Row 0 sits at -470 and row 1 at -595. With a height of 110, that leaves a gap of 15
        // between them.
        engine::ui::RectOf(row).SetAnchoredPosition({0, -470.0f - 125.0f * static_cast<float>(rowIndex)});
        for (int i = 0; i < 4; ++i) {
            // Row 1 with i = 3 gives index 7, the omni entry.
            const Effect& effect = effects[rowIndex * 4 + i];
            auto& button = kit::Button(row, effect.name, effect.text, kit::ButtonStyle::Secondary, {245, 110});
            // Copied into a string that the handler owns, since the effects table is local to this
            // function and is gone when a click comes.
            const std::string definition = effect.definition;
            button.onClick.Add(&button, [definition] {
                auto* grid = GridManager::Instance();
                if (!grid)
                    return;
                if (definition.empty()) {
                    // Sets the request to the maximum instead of adding to it, so pressing twice
                    // before it is used asks for no more than pressing once.
                    if (auto* omni = OmniSpawnerManager::Instance())
                        omni->requestOmniTileCount = OmniSpawnerManager::MaxRequestOmniCount;
                    return;
                }
                const auto& set = GameDefinitions::Set();
                // The id is tried first as a tile effect, which goes to the grid manager. If it is
                // not one, it is tried as a tile generation, whose status data goes to the effect
                // manager. An id found as neither does nothing.
                if (const auto* tiles = set.Find<StatusEffect_TileObject>(definition))
                    grid->AddTileStatusEffectRequest(*tiles);
                else if (const auto* generation = set.Find<StatusEffect_TileGenerationObject>(definition))
                    if (auto* manager = grid->BoardTileStatusEffectManager())
                        manager->AddTileStatusEffectRequest(generation->_statusData);
            });
        }
    }

    engine::Node& input = manager.AddChild("TouchInput");
    input.SetLocalPosition(boardCentre);
    auto& swipe = input.Add<MatchGridTouchHandlerSwipe>();
    swipe.matchGrid = &boardGrid;
    swipe.touchCamera = &camera;
    // Points at the shared "PossibleMoves" list in the board variables and not at a copy. The
    // lookup is dereferenced untested, which relies on BoardVariables having been added to the
    // manager node above.
    swipe.possibleMoveList = &manager.Get<BoardVariables>()->Moves("PossibleMoves");
    // Links the grid manager to the swipe handler; this comes last because the handler needs the
    // grid and camera first.
    grids.touchHandler = &swipe;
}

} // namespace

void RegisterBoardGallery()
{
    engine::RegisterScene("BoardGallery", BuildBoardGallery);
}

namespace {
const GalleryRegistration boardGallery(RegisterBoardGallery);
} // namespace

} // namespace drive
