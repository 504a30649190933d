#include "engine/assets/definition_loader.h"
#include "engine/flow/state_machine.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "game/board/board_layout.h"
#include "game/board/board_setup.h"
#include "game/board/board_variables.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_loader.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/board/match_grid_touch_handler_base.h"
#include "game/board/tile_bag.h"
#include "game/board/tile_motor.h"
#include "game/board/tile_type.h"
#include "game/data/definitions/game_definitions.h"
#include "scenes/board/board_templates.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <map>

namespace {

using engine::grid::Point;
using namespace HalvernCore::Match;

/// A live board on the game's turn-cycle flow, with tile types of its own and a fixed layout.
class BoardCycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        PrepareBoard();
        scenes::RegisterBoardTemplates();
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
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
           "rows": [["G", "", "AnyTile"], ["", "", ""]]}}
        ])");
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
        refill.SetLocalPosition({0, 4, 0});
        refill.Add<MatchGrid>();
        root.AddChild("Pools").Add<engine::Pool>("TilePool");
        spawner->poolRoot = &boardNode;
        grids->matchGrid = board;
        grids->onMatchStarted.Add(&root, [this] { ++started; });
        grids->onMatchExecuted.Add(&root, [this](ComboData& combo) {
            ++executed;
            records.push_back(&combo);
        });
        grids->onMatchEnded.Add(&root, [this](ComboData& combo) {
            ++ended;
            records.push_back(&combo);
        });
        machine = &root.Add<engine::flow::StateMachine>(boardTurnCycleFlow);
        loader_ = &root.Add<MatchGridLoader>();
        loader_->levelDataContainer = container;
        loader_->spawner = spawner;
        loader_->matchGridFsm = machine;
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    const TileType* Type(const std::string& id) const { return definitions.Find<TileType>(id); }

    void Start(const std::string& layout)
    {
        const auto* data = definitions.Find<MatchGridEditorSavedLevelData>(layout);
        loader_->InitComponents(data, data->tileBag.Get());
        WaitFor("WaitForMove");
    }
    void WaitFor(const std::string& state, int frames = 600)
    {
        for (int i = 0; i < frames && machine->ActiveStateName() != state; ++i)
            world.Tick(1.0f / 60);
        ASSERT_EQ(machine->ActiveStateName(), state);
    }
    void Swipe(Point a, Point b)
    {
        MatchGridTouchHandlerBase::TouchActionFinished({a, b});
        world.Tick(1.0f / 60);
        ASSERT_NE(machine->ActiveStateName(), "WaitForMove") << "the swipe was heard";
        WaitFor("WaitForMove");
    }
    void NextTiles()
    {
        const TileType* next[] = {Type("R"), Type("G"), Type("Y")};
        spawner->InsertAtStart(next);
    }
    /// The board as rows of type names, the top row first; '.' for an empty cell.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int y = board->RowCount() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < board->ColumnCount(); ++x) {
                const MatchGridTile* tile = board->GetMatchGridTile({x, y});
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
            ASSERT_NE(tile, nullptr) << p.Text();
            EXPECT_EQ(tile->CurrentRectPoint(), p);
            EXPECT_LT(glm::distance(tile->Node().Position(), board->WorldPosition(p)), 1e-4f) << p.Text();
            EXPECT_EQ(tile->CurrentTileState(), MatchGridTile::TileState::Active) << p.Text();
        }
    }

    engine::World world;
    engine::assets::DefinitionSet definitions;
    GridManager* grids = nullptr;
    MatchGridLevelDataContainer* container = nullptr;
    MatchGridTileSpawner* spawner = nullptr;
    MatchGrid* board = nullptr;
    engine::flow::StateMachine* machine = nullptr;
    MatchGridLoader* loader_ = nullptr;
    int started = 0, executed = 0, ended = 0;
    std::vector<ComboData*> records;
};

TEST_F(BoardCycleTest, AChainIsClearedTheTilesAboveFallAndNewOnesComeInBagOrder)
{
    Start("Fixed");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"GYPB", "BPGY", "RRBR", "YGYP"}));
    ExpectSettled();

    // The next three new tiles, for columns 0, 1 and 2 from the left; they leave a move, so the
    // board is not shuffled.
    NextTiles();
    Swipe({3, 1}, {2, 1});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"RGYB", "GYPY", "BPGB", "YGYP"}));
    ExpectSettled();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], records[1]) << "the executed and ended events share one record";
    EXPECT_EQ(records[1]->ComboCount(), 1);
    EXPECT_EQ(records[1]->GridClearCount(), 1);
    EXPECT_EQ(grids->CurrentState(), GridManager::State::MatchEnded);
    EXPECT_EQ(engine::Pool::Find("TilePool")->Count(), 16) << "the cleared tiles went back to the pool";
}

TEST_F(BoardCycleTest, ASwapWithoutAChainGoesBackAndTellsNoOne)
{
    Start("Fixed");
    Swipe({0, 0}, {1, 0});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"GYPB", "BPGY", "RRBR", "YGYP"}));
    ExpectSettled();
    EXPECT_EQ(started + executed + ended, 0);

    // A touch on a tile that is not active is ignored, and the next swipe is still heard.
    board->GetMatchGridTile({0, 0})->SetCurrentTileState(MatchGridTile::TileState::Locked);
    MatchGridTouchHandlerBase::TouchActionFinished({{0, 0}, {1, 0}});
    world.Tick(1.0f / 60);
    EXPECT_EQ(machine->ActiveStateName(), "WaitForMove");
    board->GetMatchGridTile({0, 0})->SetCurrentTileState(MatchGridTile::TileState::Active);
    NextTiles();
    Swipe({3, 1}, {2, 1});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(machine->Machine()->Variables().All().size(), 0u);
    EXPECT_EQ(BoardVariables::Of(board->Node())->PointList("TouchedPoints").Value().size(), 2u)
        << "each move replaces the touched points";
}

TEST_F(BoardCycleTest, EmptyAndPlaceholderCellsAreDealtFromTheBagRowByRowFromTheBottom)
{
    const TileType* order[] = {Type("P"), Type("Y"), Type("G"), Type("G"), Type("Y")};
    spawner->Initialize(definitions.Find<TileBag>("Bag"));
    spawner->InsertAtStart(order);
    Start("Open");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"GGY", "PYG"}));
}

TEST_F(BoardCycleTest, TheBagDealsWholeShuffledDecksAndRefusesAnEmptyOne)
{
    EXPECT_FALSE(spawner->Initialize(definitions.Find<TileBag>("Empty")));
    EXPECT_EQ(spawner->Bag(), nullptr);
    EXPECT_EQ(spawner->Spawn({0, 0, 0}), nullptr) << "no bag, nothing to deal";
    ASSERT_TRUE(spawner->Initialize(definitions.Find<TileBag>("Bag")));
    EXPECT_FALSE(spawner->Initialize(definitions.Find<TileBag>("Empty")));
    EXPECT_EQ(spawner->Bag(), definitions.Find<TileBag>("Bag")) << "a refused bag leaves the old one";

    for (int deck = 0; deck < 3; ++deck) {
        std::map<std::string, int> counts;
        for (int i = 0; i < 5; ++i) {
            MatchGridTile* tile = spawner->Spawn({0, 0, 0});
            ASSERT_NE(tile, nullptr);
            ++counts[tile->TileType()->TileName()];
            EXPECT_EQ(tile->CurrentTileState(), MatchGridTile::TileState::Active);
        }
        EXPECT_EQ(counts, (std::map<std::string, int>{{"B", 2}, {"R", 3}})) << "deck " << deck;
        EXPECT_TRUE(spawner->Queue().empty());
    }

    // Inserted types stand at the front in their order; an empty queue is dealt a deck behind them.
    const TileType* scripted[] = {Type("G"), Type("Y")};
    spawner->InsertAtStart(scripted);
    ASSERT_EQ(spawner->Queue().size(), 7u);
    EXPECT_EQ(spawner->Dequeue(), Type("G"));
    EXPECT_EQ(spawner->Dequeue(), Type("Y"));
}

} // namespace
