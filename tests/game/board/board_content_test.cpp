/*
 * Reads the game's own content folder and checks that its tile types, elements, bags, layouts and
 * turn cycle agree with each other. One definition set is filled at the start, and each later
 * lookup by id goes to that set. The flow is loaded separately, after the board actions are
 * registered, and the chain methods it names are looked up in the same set.
 */
#include "engine/assets/definition_loader.h"
#include "engine/flow/action_factory.h"
#include "engine/flow/template_library.h"
#include "game/board/board_actions.h"
#include "game/board/board_setup.h"
#include "game/board/chain_methods.h"
#include "game/data/definitions/board_layout.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/tile_bag.h"
#include "game/data/definitions/tile_type.h"
#include "test_content_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace HalvernCore::Match;

const std::filesystem::path content = TAVORIN_CONTENT_DIR;

TEST(BoardContent, TilesBagsLayoutsAndTheTurnCycleFitTogether)
{
    engine::assets::DefinitionSet set;
    const auto problems = GameDefinitions::Read(content, set);
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(problems.empty()) << problems.front();

    // Five colours with one bit each and pictures of their own, and the omni tile as the wild mask.
    std::set<int> colours;
    std::set<std::string> pictures;
    for (const TileType* type : set.All<TileType>()) {
        EXPECT_FALSE(type->Sprite().Empty()) << type->MasterId();
        EXPECT_FALSE(type->LockedSprite().Empty()) << type->MasterId();
        EXPECT_GE(type->StartingHp(), 1) << type->MasterId();
        // Types with a match value of 0, such as Omni, belong to no colour and stay out of both
        // sets.
        if (type->MatchValue() != 0) {
            colours.insert(type->MatchValue());
            pictures.insert(type->Sprite().key);
        }
    }
    // Each value is a single bit, so a combined mask stays unambiguous: 1 | 4 = 5 can only be made
    // from those two colours.
    EXPECT_EQ(colours, (std::set<int>{1, 2, 4, 8, 16}));
    // Four pictures would mean that two colours share one, and six that some colour has two.
    EXPECT_EQ(pictures.size(), 5u) << "each colour has its own shape";
    ASSERT_NE(set.Find<TileType>("Omni"), nullptr);
    EXPECT_EQ(set.Find<TileType>("Omni")->MatchValue(), 0);
    EXPECT_NE(set.Find<TileType>(TileType::anyTileAssetName), nullptr);

    // Every element's tile is a tile type.
    for (const CharacterElement* element : set.All<CharacterElement>())
        EXPECT_NE(set.Find<TileType>(element->tileType), nullptr) << element->MasterId();

    // A bag describes its own fault as text, and empty text means it has none.
    for (const TileBag* bag : set.All<TileBag>())
        EXPECT_EQ(bag->Problem(), "") << bag->MasterId();
    for (const MatchGridEditorSavedLevelData* layout : set.All<MatchGridEditorSavedLevelData>()) {
        // The size is required of every layout in the content, so adding a board of another size
        // fails here.
        EXPECT_EQ(layout->ColumnCount(), 8) << layout->MasterId();
        EXPECT_EQ(layout->RowCount(), 8) << layout->MasterId();
        EXPECT_TRUE(layout->tileBag) << layout->MasterId();
    }

    // The turn cycle loads, and every chain method it names exists.
    FlowdeckActions::RegisterBoardActions(engine::flow::Actions());
    engine::flow::TemplateLibrary library;
    const auto errors = library.LoadFile((content / "flows" / "BoardTurnCycle.json").string());
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto flow = library.Find(boardTurnCycleFlow);
    ASSERT_NE(flow, nullptr);
    for (const auto& state : flow->states)
        for (const auto& action : state.actions)
            for (const auto& [name, binding] : action.params)
                if (name == "chainMethod") {
                    // The method's id must be a fixed string in the flow. A value of another type
                    // makes std::get throw, which fails the test too.
                    EXPECT_NE(set.Find<ChainMethodBase>(std::get<std::string>(binding.fixed)), nullptr) << action.key;
                }
}

} // namespace
