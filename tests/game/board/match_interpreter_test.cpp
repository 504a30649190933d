/*
 * Follows cleared chains into what the battle makes of them: an element and a damage multiplier,
 * the combo record of the move, and the wild tiles earned by large groups. Chains are passed in
 * directly as lists of points, so no swipe or clear takes place and the boards only supply the
 * tile types. The fixture adds links from tile type to element and a simple damage formula to the
 * shared definitions.
 */
#include "board_fixture.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/match_interpreter.h"
#include "game/board/omni_spawner_manager.h"

#include <gtest/gtest.h>

namespace {

using namespace board_test;
using HalvernCore::Match::ChainList;

class MatchInterpretation : public BoardFixture {
protected:
    void SetUp() override
    {
        // Must come first, because the links below refer to tile types loaded there.
        BoardFixture::SetUp();
        engine::assets::DefinitionLoader loader(definitions);
        GameDefinitions::RegisterTypes(loader);
        // P is linked twice and Yellow is reached from both Y and P, so the rule that the later
        // link wins can be checked in both directions. B has no link.
        loader.LoadText("links.json", R"([{"type": "MatchInterpreterData", "id": "Links", "_data": [
          {"tileType": "R", "element": "Red"}, {"tileType": "G", "element": "Green"},
          {"tileType": "Y", "element": "Yellow"}, {"tileType": "P", "element": "Yellow"},
          {"tileType": "P", "element": "Purple"}]}])");
        loader.ResolveReferences();
        ASSERT_TRUE(loader.Ok()) << loader.Errors().front().Text();
        engine::Node& node = world.CreateNode("Battle");
        manager = &node.Add<GridManager>();
        interpreter = &node.Add<MatchInterpreter>();
        interpreter->_data = &Def<MatchInterpreterData>("Links");
        // The first function prices the first match of a turn and the second each later one, by
        // tile count: 3, 4 and 5 tiles give 1, 1.5 and 2 as the first match, but 0.5, 0.75 and 1
        // as a later one.
        interpreter->_matchDamageFormula = {
            [](int n) { return n < 4 ? 1.0f : 1.0f + 0.5f * static_cast<float>(n - 3); },
            [](int n) { return n < 4 ? 0.5f : 0.5f + 0.25f * static_cast<float>(n - 3); }};
    }

    GridManager* manager = nullptr;
    MatchInterpreter* interpreter = nullptr;
};

TEST_F(MatchInterpretation, ChainsBecomeElementsAndPriceTheTurnsMultiplier)
{
    auto& board = Board({"RRRR", "GGGB", "PPPW", "YYYY", "RRRR"});
    interpreter->_matchGrid = &board;
    std::vector<std::pair<CharacterElement::ElementType, int>> handed;
    // Packs two numbers into one for a short comparison: tens are the tiles of the match and units
    // the matches in its clear. Three tiles in a clear of two chains give 32.
    interpreter->onMatchInterpreted.Add(&board.Node(), [&](const MatchInterpreter::MatchData& match, int inClear) {
        handed.emplace_back(match.element(), match.tileCount() * 10 + inClear);
    });
    using E = CharacterElement::ElementType;
    interpreter->Try_InterpretMatch(ChainList{{{0, 4}, {1, 4}, {2, 4}}, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}});
    // The first point decides the element. The first chain starts on P and is Purple, though it
    // ends on a wild and a yellow tile; the second starts on the B at (3, 3).
    interpreter->Try_InterpretMatch(ChainList{{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}}, {{3, 3}, {3, 2}, {3, 1}}});
    // Purple's tiles link twice: the later link wins. A blue first tile has no link: Blue.
    EXPECT_EQ(handed, (std::vector<std::pair<E, int>>{{E::Red, 32}, {E::Green, 42}, {E::Purple, 52}, {E::Blue, 32}}));

    interpreter->totalMatchList = {{E::Red, 3}, {E::Red, 4}, {E::Red, 5}};
    interpreter->ComputeDamage();
    // Three tiles first give 1, then four give 0.75 and five give 1, in total 2.75.
    EXPECT_FLOAT_EQ(interpreter->damageMultiplier, 1.0f + 0.75f + 1.0f);
    interpreter->totalMatchList = {{E::Red, 5}};
    interpreter->ComputeDamage();
    // The same five tiles as the only match are priced by the first function, hence 2.
    EXPECT_FLOAT_EQ(interpreter->damageMultiplier, 2.0f);
    interpreter->ClearDamage();
    interpreter->ComputeDamage();
    EXPECT_FLOAT_EQ(interpreter->damageMultiplier, 2.0f) << "an empty turn keeps the last multiplier";

    EXPECT_EQ(interpreter->Get_TileType_OfElement(E::Yellow), Type('P')) << "the later link of the element";
    EXPECT_EQ(interpreter->Get_TileType_OfElement(E::Orange), Type('R')) << "no link: the first link's type";
}

// Within a move each clear calls GridCleared and then AddChainList. The first clear brings a red
// and a green chain, the second a red one, so the counts reach 3 chains and 2 clears while the
// green group stays with no current chains.
TEST_F(MatchInterpretation, TheComboRecordGroupsTheLatestClearAndCountsTheWholeMove)
{
    auto& board = Board({"RRRGGG", "YYYRRR"});
    ComboData combo;
    combo.Reset();
    combo.GridCleared();
    combo.AddChainList({{{0, 1}, {1, 1}, {2, 1}}, {{3, 1}, {4, 1}, {5, 1}}}, board);
    combo.GridCleared();
    combo.AddChainList({{{3, 0}, {4, 0}, {5, 0}}}, board);
    EXPECT_EQ(combo.ComboCount(), 3);
    EXPECT_EQ(combo.GridClearCount(), 2);
    ASSERT_EQ(combo.TileChainsGroups().size(), 2u) << "groups stay until the move ends, first appearance first";
    EXPECT_EQ(combo.TileChainsGroups()[0].TileType(), Type('R'));
    EXPECT_EQ(combo.TileChainsGroups()[0].CurrentChains.size(), 1u) << "only the latest clear's chains";
    EXPECT_TRUE(combo.TileChainsGroups()[1].CurrentChains.empty());
    EXPECT_EQ(combo.LastMatchedTileType(), Type('R'));
    combo.Reset();
    EXPECT_EQ(combo.LastMatchedTileType(), Type('R')) << "kept across moves";
}

// A connected group earns one wild tile for each tile beyond five, counting a shared tile once,
// and the pending total stops at 2. The L has 3 + 3 - 1 = 5 tiles and earns none; four and three
// sharing a corner have 6 and earn one. The cross has 9, which would give four, and is held at 2.
TEST_F(MatchInterpretation, LargeConnectedGroupsEarnAtMostTwoWildTiles)
{
    // One colour throughout and seven cells each way, so every chain in the table lies on the
    // board and is of one type.
    auto& board = Board({"RRRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR"});
    manager->matchGrid = &board;
    auto& omni = board.Node().Add<OmniSpawnerManager>();
    auto row = [](int y, int from, int count) {
        HalvernCore::Match::PointList chain;
        for (int x = from; x < from + count; ++x)
            chain.push_back({x, y});
        return chain;
    };
    auto column = [](int x, int from, int count) {
        HalvernCore::Match::PointList chain;
        for (int y = from; y < from + count; ++y)
            chain.push_back({x, y});
        return chain;
    };
    struct Case {
        const char* name;
        ChainList chains;
        int pendingBefore;
        int pendingAfter;
    };
    // In row the first argument is y, in column it is x. The two sixes lie at y = 0 and y = 3 and
    // do not touch, so they count as separate groups with one wild tile each.
    const Case cases[] = {
        {"straight five", {row(0, 0, 5)}, 0, 0},
        {"straight six", {row(0, 0, 6)}, 0, 1},
        {"straight seven", {row(0, 0, 7)}, 0, 2},
        {"L of three and three", {row(0, 0, 3), column(0, 0, 3)}, 0, 0},
        {"four and three sharing a tile", {row(0, 0, 4), column(0, 0, 3)}, 0, 1},
        {"two separate sixes", {row(0, 0, 6), row(3, 0, 6)}, 0, 2},
        {"cross of fives", {row(2, 0, 5), column(2, 0, 5)}, 0, 2},
        {"one pending and six more", {row(0, 0, 6)}, 1, 2},
    };
    for (const Case& c : cases) {
        // A new record for each case, so chains from an earlier one are not counted again.
        ComboData combo;
        combo.Reset();
        combo.GridCleared();
        combo.AddChainList(c.chains, board);
        omni.requestOmniTileCount = c.pendingBefore;
        omni.OnMatchExecuted(combo);
        EXPECT_EQ(omni.requestOmniTileCount, c.pendingAfter) << c.name;
    }
}

} // namespace
