/*
 * Builds the battle's match board as two node trees: BoardView holds the camera, backdrop and cell
 * pictures, while MatchGridManager holds the grids, pools and rule components. The layout is
 * chosen first because its row and column counts size the view, the cells and the refill offset.
 * Components are added first and linked to each other once the nodes they point at exist. The
 * loader takes the container, spawner, state machine and layout made before it, and touch input is
 * joined last.
 */
#include "engine/assets/definition_loader.h"
#include "engine/flow/state_machine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/battle_view/board_camera_fit.h"
#include "game/board/board_setup.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/board_variables.h"
#include "game/board/grid_manager.h"
#include "game/board/hint_manager.h"
#include "game/board/match_canvas.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_loader.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/match_interpreter.h"
#include "game/board/omni_spawner_manager.h"
#include "game/board/timer_based_movement.h"
#include "game/data/definitions/board_layout.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/tile_type.h"
#include "game/data/hub/rpg_game_data.h"
#include "scenes/battle/battle_parts.h"
#include "scenes/board/board_templates.h"
#include "scenes/kit/world_sprite.h"

#include <fmt/format.h>

namespace scenes::battle {

using namespace HalvernCore::Match;
using engine::Node;

// viewportTop is the board's share of the screen height, measured from the bottom. Call this
// before building the particles, boss panel, play modes and tutorials: they look up
// MatchGridManager, Board and TouchInput by name and skip a link when the lookup fails, so a
// renamed node leaves them unconnected without an error.
Node& BuildBattleBoard(engine::Scene& scene, float viewportTop)
{
    PrepareBoard();
    const auto& set = GameDefinitions::Set();
    // A level that brings its own board (a tutorial's, with its tiles placed) plays on it.
    const ::LevelData* level = RPGGameData::Instance().LevelData();
    // May end up null when neither source has a layout; the size then falls back to 8 by 8 and the
    // loader gets a null layout and tile bag.
    const auto* layout = level && level->MatchGridSavedLevelData()
                             ? level->MatchGridSavedLevelData()
                             : set.Find<MatchGridEditorSavedLevelData>("Layout_Standard");
    const int columns = layout ? layout->ColumnCount() : 8;
    const int rows = layout ? layout->RowCount() : 8;
    const glm::vec3 centre{0, boardCentreY, 0};

    Node& view = scene.AddRoot("BoardView");
    Node& cameraNode = view.AddChild("BoardCamera");
    // The small lift puts the spare height above the board. With 8 rows the extent is 9.1 high, so
    // a view of that height runs from 4.3 below the centre to 4.8 above it, around cells that
    // reach 4 each way.
    cameraNode.SetLocalPosition(centre + glm::vec3(0, 0.25f, -10));
    auto& camera = cameraNode.Add<engine::render::Camera>();
    camera.viewport = {0, 0, 1, viewportTop};
    // Must match boardCameraDepth in battle_scene.cpp, which places the heads-up canvases by this
    // camera's depth.
    camera.depth = 1;
    camera.clearFlags = engine::render::ClearFlags::SolidColor;
    camera.backgroundColor = engine::Color{0.06f, 0.08f, 0.16f, 1};
    // The board and a strip above it for the move timer.
    cameraNode.Add<BoardCameraFit>().extent = {static_cast<float>(columns) + 0.5f, static_cast<float>(rows) + 1.1f};
    kit::WorldSprite(view, "Backdrop", "art/backgrounds/board", centre + glm::vec3(0, 0, 2), {16, 28}, -10);
    // Cells are one unit wide and centred on the board: with 8 columns, x = 0 lands at -3.5 and x
    // = 7 at 3.5.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            kit::WorldSprite(view, fmt::format("Cell{}x{}", x, y), "art/board/cell",
                             centre + glm::vec3(static_cast<float>(x) - (columns - 1) * 0.5f,
                                                static_cast<float>(y) - (rows - 1) * 0.5f, 1),
                             {1, 1}, 0);

    Node& manager = scene.AddRoot("MatchGridManager");
    // Has to be on the manager before the swipe handler is wired, where it is fetched and
    // dereferenced without a null check.
    manager.Add<BoardVariables>();
    auto& grids = manager.Add<GridManager>();
    auto& container = manager.Add<MatchGridLevelDataContainer>();
    auto& spawner = manager.Add<MatchGridTileSpawner>();
    auto& hints = manager.Add<HintManager>();
    hints.intervalDuration = 5;
    auto& timer = manager.Add<TimerBasedMovementManager>();
    if (const auto* state = set.Find<ComboTimerState>("ComboTimerState_Normal"))
        timer._states.push_back(state);
    auto& interpreter = manager.Add<MatchInterpreter>();
    interpreter._data = set.Find<MatchInterpreterData>("MatchInterpreterData");
    grids.boardTileStatusEffectManager = &manager.Add<BoardTileStatusEffectManager>();
    manager.Add<SpawnedTileViewer>();
    manager.Add<MatchCanvas>();

    Node& board = manager.AddChild("Board");
    board.SetLocalPosition(centre);
    auto& boardGrid = board.Add<MatchGrid>();
    Node& refill = manager.AddChild("RefillGrid");
    // New tiles appear just above the board, a whole board's height of them if need be.
    refill.SetLocalPosition(centre + glm::vec3(0, static_cast<float>(rows), 0));
    refill.Add<MatchGrid>();
    Node& pools = manager.AddChild("Pools");
    pools.Add<engine::Pool>("TilePool");
    auto& effectPool = pools.AddChild("Effects").Add<engine::Pool>("TileEffectPool");
    spawner.poolRoot = &board;
    // These links wait until here because the manager's components were added before the Board and
    // Pools nodes existed.
    grids.matchGrid = &boardGrid;
    grids.statusEffectSpawnPool = &effectPool;
    interpreter._matchGrid = &boardGrid;
    auto& omni = manager.Add<OmniSpawnerManager>();
    omni.omniTile = set.Find<TileType>("Omni");
    omni.spawnPool = &effectPool;
    BuildBoardHint(manager, boardGrid, hints);

    // Declared outside the block so that the loader can still be given the machine after the build
    // scope has closed.
    engine::flow::StateMachine* machine = nullptr;
    {
        engine::World::BuildScope scope;
        machine = &manager.Add<engine::flow::StateMachine>(boardTurnCycleFlow);
    }
    auto& loader = manager.Add<MatchGridLoader>();
    loader.levelDataContainer = &container;
    loader.spawner = &spawner;
    loader.matchGridFsm = machine;
    loader.levelLayout = layout;
    loader.levelTileBag = layout ? layout->tileBag.Get() : nullptr;

    Node& input = manager.AddChild("TouchInput");
    input.SetLocalPosition(centre);
    auto& swipe = input.Add<MatchGridTouchHandlerSwipe>();
    swipe.matchGrid = &boardGrid;
    swipe.touchCamera = &camera;
    // The automatic player reads the same list under the same key, so both names must change
    // together.
    swipe.possibleMoveList = &manager.Get<BoardVariables>()->Moves("PossibleMoves");
    // No swipe is taken until the battle opens the player's first turn.
    swipe.isMatchInputAllowed = false;
    grids.touchHandler = &swipe;
    BuildBoardTouchInput(input, boardGrid, swipe);
    return cameraNode;
}

} // namespace scenes::battle
