/*
 * Builds a small live board for tests and drives it through the turn-cycle flow. SetUp loads
 * definitions from text, creates the node tree and wires the managers by hand. Start then loads a
 * layout and ticks the world until the flow waits for a move, and Swipe plays one move and ticks
 * until it waits again. Tests read the outcome from the event counters, the recorded combos and
 * the tiles themselves. An engine fault raised along the way fails the test in TearDown.
 */
#pragma once

#include "engine/assets/definition_loader.h"
#include "engine/flow/state_machine.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "game/board/board_setup.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/board_variables.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_loader.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/board/match_grid_touch_handler_base.h"
#include "game/board/match_interpreter.h"
#include "game/board/omni_spawner_manager.h"
#include "game/board/tile_motor.h"
#include "game/board/timer_based_movement.h"
#include "game/data/definitions/board_layout.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/tile_bag.h"
#include "game/data/definitions/tile_type.h"
#include "scenes/board/board_templates.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <map>

namespace board_test {

using engine::grid::Point;
using namespace HalvernCore::Match;

/// A live board on the game's turn-cycle flow, with tile types of its own and a fixed layout.
class BoardCycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The count lives outside the fixture, so it is cleared here to make TearDown judge this
        // test alone.
        engine::ResetFaultCount();
        PrepareBoard();
        scenes::RegisterBoardTemplates();
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
        // Fixed has no three equal tiles in a line, but its third row, R R B R, needs only its
        // last two tiles swapped to get three R side by side. Open mixes a named tile with blank
        // cells and AnyTile. Bag holds five tiles, three R and two B, while Empty lists a type
        // with a quantity of zero.
        loader.LoadText("board.json", R"([
          {"type": "TileType", "id": "R", "tileName": "R", "matchValue": 1},
          {"type": "TileType", "id": "G", "tileName": "G", "matchValue": 2},
          {"type": "TileType", "id": "Y", "tileName": "Y", "matchValue": 4},
          {"type": "TileType", "id": "P", "tileName": "P", "matchValue": 8},
          {"type": "TileType", "id": "B", "tileName": "B", "matchValue": 16},
          {"type": "TileType", "id": "AnyTile", "tileName": "AnyTile", "matchValue": 0},
          {"type": "TileBag", "id": "Bag", "tileBagItems": [{"tileType": "R", "qty": 3}, {"tileType": "B", "qty": 2}]},
          {"type": "TileBag", "id": "Empty", "tileBagItems": [{"tileType": "R", "qty": 0}]},
          {"type": "MatchGridEditorSavedLevelData", "id": "Fixed", "tileBag": "Bag", "mainGrid": {"name": "Main",
           "rows": [["G", "Y", "P", "B"], ["B", "P", "G", "Y"], ["R", "R", "B", "R"], ["Y", "G", "Y", "P"]]}},
          {"type": "MatchGridEditorSavedLevelData", "id": "Open", "tileBag": "Bag", "mainGrid": {"name": "Main",
           "rows": [["G", "", "AnyTile"], ["", "", ""]]}},
          {"type": "MatchInterpreterData", "id": "Links", "_data": [{"tileType": "R", "element": "Red"},
           {"tileType": "G", "element": "Green"}, {"tileType": "Y", "element": "Yellow"},
           {"tileType": "P", "element": "Purple"}, {"tileType": "B", "element": "Blue"}]}
        ])");
        // References are resolved once all the text is loaded, so an entry may name one that comes
        // later. Ok() is asked afterwards to catch unknown ids as well. A failure here ends SetUp,
        // and the test body is then not run.
        loader.ResolveReferences();
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();

        engine::Node& root = world.CreateNode("MatchGridManager");
        root.Add<BoardVariables>();
        grids = &root.Add<GridManager>();
        container = &root.Add<MatchGridLevelDataContainer>();
        spawner = &root.Add<MatchGridTileSpawner>();
        engine::Node& boardNode = root.AddChild("Board");
        board = &boardNode.Add<MatchGrid>();
        engine::Node& refill = root.AddChild("RefillGrid");
        // The refill grid is raised by 4, which is the number of rows in the Fixed layout.
        refill.SetLocalPosition({0, 4, 0});
        refill.Add<MatchGrid>();
        root.AddChild("Pools").Add<engine::Pool>("TilePool");
        spawner->poolRoot = &boardNode;
        grids->matchGrid = board;
        grids->onMatchStarted.Add(&root, [this] { ++started; });
        // The addresses of the combos are stored, not copies, so the list owns nothing. The same
        // combo can appear in it twice, once when executed and once when ended.
        grids->onMatchExecuted.Add(&root, [this](ComboData& combo) {
            ++executed;
            records.push_back(&combo);
        });
        grids->onMatchEnded.Add(&root, [this](ComboData& combo) {
            ++ended;
            records.push_back(&combo);
        });
        // Stands in for the battle's turn manager: the timer holds each turn until it is started.
        timer = &root.Add<TimerBasedMovementManager>();
        interpreter = &root.Add<MatchInterpreter>();
        interpreter->_matchGrid = board;
        interpreter->_data = definitions.Find<MatchInterpreterData>("Links");
        effects = &root.Add<BoardTileStatusEffectManager>();
        grids->boardTileStatusEffectManager = effects;
        // The status effects and the omni spawner share this one pool. It has to be set before the
        // spawner copies the pointer below.
        grids->statusEffectSpawnPool = &root.AddChild("EffectPool").Add<engine::Pool>("TileEffectPool");
        omni = &root.Add<OmniSpawnerManager>();
        omni->spawnPool = grids->statusEffectSpawnPool;
        // Kept in a member because WaitFor and Swipe read the active state by name, and the loader
        // below is given the same machine.
        machine = &root.Add<engine::flow::StateMachine>(boardTurnCycleFlow);
        loader_ = &root.Add<MatchGridLoader>();
        loader_->levelDataContainer = container;
        loader_->spawner = spawner;
        loader_->matchGridFsm = machine;
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    const TileType* Type(const std::string& id) const { return definitions.Find<TileType>(id); }

    // The layout must be the id of one loaded in SetUp, as its tile bag is read at once. On return
    // the board is ready for its first move.
    void Start(const std::string& layout)
    {
        const auto* data = definitions.Find<MatchGridEditorSavedLevelData>(layout);
        loader_->InitComponents(data, data->tileBag.Get());
        WaitFor("WaitForMove");
    }
    // Allows 600 frames, which is ten seconds of game time, and returns without a tick if the
    // state is already active. Waiting for "Hold" itself stops before the timer is started, so a
    // test can look at a held turn. A failed check leaves only this helper, and the calling test
    // carries on.
    void WaitFor(const std::string& state, int frames = 600)
    {
        for (int i = 0; i < frames && machine->ActiveStateName() != state; ++i) {
            // Without this the flow would stay in Hold until the frames ran out. A test that
            // clears autoStartTurns has to start the timer itself.
            if (autoStartTurns && machine->ActiveStateName() == "Hold")
                timer->StartTimer();
            world.Tick(1.0f / 60);
        }
        ASSERT_EQ(machine->ActiveStateName(), state);
    }
    void Swipe(Point a, Point b)
    {
        MatchGridTouchHandlerBase::TouchActionFinished({a, b});
        world.Tick(1.0f / 60);
        // WaitFor returns at once if the board is still waiting for a move, so without this check
        // an ignored swipe would look like a finished turn. One tick must be enough for the flow
        // to react.
        ASSERT_NE(machine->ActiveStateName(), "WaitForMove") << "the swipe was heard";
        WaitFor("WaitForMove");
    }
    void NextTiles()
    {
        // Handing over chosen types lets a test know which tiles come next, where the bag would
        // otherwise decide.
        const TileType* next[] = {Type("R"), Type("G"), Type("Y")};
        spawner->InsertAtStart(next);
    }
    /// The board as rows of type names, the top row first; '.' for an empty cell.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        // Row 0 is the bottom of the board, so the loop counts down: with four rows, the first
        // string is y = 3 and the last is y = 0.
        for (int y = board->RowCount() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < board->ColumnCount(); ++x) {
                const MatchGridTile* tile = board->GetMatchGridTile({x, y});
                // The coloured types have one-letter names, so a character's place in the string
                // is its column. A tile with a longer name, such as AnyTile, breaks that match.
                row += tile ? tile->TileType()->TileName() : ".";
            }
            rows.push_back(row);
        }
        return rows;
    }
    /// Every tile knows its cell, stands on it and is active.
    void ExpectSettled() const
    {
        for (const Point p : board->Grid().Points()) {
            const MatchGridTile* tile = board->GetMatchGridTile(p);
            // An empty cell ends the whole check, since the lines below read the tile.
            ASSERT_NE(tile, nullptr) << p.Text();
            EXPECT_EQ(tile->CurrentRectPoint(), p);
            // The small tolerance allows for float rounding in the tile's movement, while a tile
            // still visibly on its way fails.
            EXPECT_LT(glm::distance(tile->Node().Position(), board->WorldPosition(p)), 1e-4f) << p.Text();
            EXPECT_EQ(tile->CurrentTileState(), MatchGridTile::TileState::Active) << p.Text();
        }
    }
    /// One frame as the game runs it: the input's edges of this frame are cleared after it.
    void Frame()
    {
        // The tick must come first. If the input were cleared before it, a press made since the
        // last frame would be gone before the world saw it.
        world.Tick(1.0f / 60);
        world.Input().NewFrame();
    }
    /// A camera over the board for pointer input, as the battle scene has.
    void AddPointerCamera()
    {
        engine::Node& eye = world.CreateNode("Camera");
        eye.SetLocalPosition({0, 0, -10});
        camera = &eye.Add<engine::render::Camera>();
        camera->orthographicSize = 4;
    }
    /// Where a point of the world shows on the screen, through the pointer camera.
    glm::vec2 ScreenOf(glm::vec3 at) const
    {
        // AddPointerCamera must have been called, as the camera is null until then. The depth is
        // dropped because a pointer has only x and y.
        const glm::vec3 s = camera->WorldToScreenPoint(at);
        return {s.x, s.y};
    }

    engine::World world;
    engine::assets::DefinitionSet definitions;
    engine::render::Camera* camera = nullptr;
    // This pointer and those below refer to components on nodes of the world above, which are
    // filled in by SetUp and not owned here.
    GridManager* grids = nullptr;
    MatchGridLevelDataContainer* container = nullptr;
    MatchGridTileSpawner* spawner = nullptr;
    MatchGrid* board = nullptr;
    engine::flow::StateMachine* machine = nullptr;
    MatchGridLoader* loader_ = nullptr;
    TimerBasedMovementManager* timer = nullptr;
    MatchInterpreter* interpreter = nullptr;
    BoardTileStatusEffectManager* effects = nullptr;
    OmniSpawnerManager* omni = nullptr;
    /// Whether WaitFor starts each held turn, as the battle would.
    bool autoStartTurns = true;
    // One count for each of the three match events. Starting a match adds no record, so a match
    // that starts, executes and ends leaves each count one higher and the list two entries longer.
    int started = 0, executed = 0, ended = 0;
    std::vector<ComboData*> records;
};

} // namespace board_test
