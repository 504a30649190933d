#include "engine/animation/tween.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/tutorials/extension_methods.h"
#include "game/tutorials/gameplay/cutout_mask.h"
#include "game/tutorials/gameplay/gameplay_maskers.h"
#include "game/tutorials/gameplay/match_segment_maskers.h"
#include "game/tutorials/gameplay/rpg_segment_maskers.h"
#include "game/tutorials/pickable_widgets.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using namespace KTR::Tutorials;
using engine::grid::Point;

class GameplayMaskersTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetFaultCount(); }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Tick(1.0f / 60);
    }

    engine::World world;
};

float Area(const std::vector<engine::Rect>& rects)
{
    float sum = 0;
    for (const auto& r : rects)
        sum += r.width * r.height;
    return sum;
}

// The mask is drawn as the bounds less its holes: nothing of a hole stays covered and nothing
// outside the holes is left bare, however the holes overlap or reach past the bounds.
TEST_F(GameplayMaskersTest, TheMaskCoversTheBoundsLessTheUnionOfItsHoles)
{
    const engine::Rect bounds{0, 0, 10, 10};
    struct Case {
        const char* what;
        std::vector<engine::Rect> holes;
        float uncovered;
    };
    const std::vector<Case> cases{
        {"no hole", {}, 0},
        {"one hole inside", {{2, 2, 3, 3}}, 9},
        {"a hole reaching past the edge", {{8, 8, 5, 5}}, 4},
        {"two overlapping holes", {{1, 1, 4, 4}, {3, 3, 4, 4}}, 28},
        {"a hole outside", {{20, 20, 2, 2}}, 0},
    };
    for (const Case& c : cases) {
        const auto pieces = SubtractRects(bounds, c.holes);
        EXPECT_FLOAT_EQ(Area(pieces), 100 - c.uncovered) << c.what;
        for (const auto& piece : pieces)
            for (const auto& hole : c.holes)
                EXPECT_FALSE(hole.Contains(piece.Center())) << c.what;
    }
}

// The board gate: no set lets every tile through, an empty one none, a set its points only; points
// add up; a second set-up fails; a disabled masker no longer gates the board.
TEST_F(GameplayMaskersTest, TheBoardGateLetsThroughOnlyTheStencilledTiles)
{
    auto& swipe = world.CreateNode("Input").Add<HalvernCore::Match::MatchGridTouchHandlerSwipe>();
    auto& masker = world.CreateNode("Director").Add<MatchSegmentTouchMasker>();
    masker.Initialize({&swipe});
    auto passes = [&](Point p) { return ExtensionMethods::PassesInvocationList<Point>(swipe.OnPicked, p); };

    EXPECT_TRUE(passes({0, 0}));
    masker.EmptyStencil();
    EXPECT_FALSE(passes({2, 3}));
    const std::vector<Point> pair{{2, 3}, {3, 3}, {2, 3}};
    masker.ApplyStencil(std::span<const Point>(pair));
    EXPECT_EQ(masker.TouchStencil()->size(), 2u);
    EXPECT_TRUE(passes({2, 3}));
    EXPECT_TRUE(passes({3, 3}));
    EXPECT_FALSE(passes({4, 3}));
    const std::vector<glm::ivec2> more{{4, 3}};
    masker.ApplyStencil(std::span<const glm::ivec2>(more));
    EXPECT_TRUE(passes({4, 3}));
    EXPECT_TRUE(passes({2, 3}));

    EXPECT_THROW(masker.Initialize({&swipe}), std::logic_error);
    masker.ClearStencil();
    EXPECT_TRUE(passes({7, 7}));
    masker.EmptyStencil();
    masker.SetEnabled(false);
    EXPECT_TRUE(passes({7, 7}));
}

// The interface gate answers the three buttons by their bits, starting with everything allowed.
TEST_F(GameplayMaskersTest, TheInterfaceGateAnswersTheButtonsByTheirBits)
{
    engine::Node& top = world.CreateNode("Top");
    auto& pause = top.AddChild("Pause").Add<PickableButton>();
    auto& affinity = top.AddChild("Affinity").Add<PickableButton>();
    auto& autoToggle = top.AddChild("Auto").Add<PickableToggle>();
    auto& masker = world.CreateNode("Director").Add<RpgSegmentTouchMasker>();
    RpgSegmentTouchMaskerInitData data;
    data.PauseButton = &pause;
    data.AffinityChart = &affinity;
    data.AutoToggle = &autoToggle;
    masker.Initialize(data);
    auto passes = [](auto& widget) {
        return ExtensionMethods::PassesInvocationList<std::remove_reference_t<decltype(widget)>&>(widget.OnPicked(),
                                                                                                  widget);
    };
    EXPECT_TRUE(passes(pause) && passes(affinity) && passes(autoToggle));
    masker.ApplyStencil(RpgSegmentElement::PAUSE | RpgSegmentElement::CHAR1);
    EXPECT_TRUE(passes(pause));
    EXPECT_FALSE(passes(affinity));
    EXPECT_FALSE(passes(autoToggle));
    // Units that are not in the battle are refused; no unit at all too.
    EXPECT_FALSE(masker.CharacterPassesStencil(nullptr));
    masker.EmptyStencil();
    EXPECT_FALSE(passes(pause));
    masker.SetEnabled(false);
    EXPECT_TRUE(passes(pause));
}

// The combined mask signal: a show of the interface segment alone never says "shown"; a show of
// both says it once, when the later fade completes; a hide of both says "hidden" once both are back.
TEST_F(GameplayMaskersTest, TheCombinedMaskSaysShownAndHiddenOnlyForBothSegments)
{
    engine::Node& director = world.CreateNode("Director");
    auto& rpg = director.Add<RpgSegmentVisualMasker>();
    auto& board = director.Add<MatchSegmentVisualMasker>();
    board.maskSettings.Duration = 0.5f;
    auto& combined = director.Add<GameplayVisualMasker>();
    combined.rpgSegmentVisualMasker = &rpg;
    combined.matchSegmentVisualMasker = &board;
    EXPECT_THROW(combined.Play(SegmentFlag::ALL), std::logic_error);
    combined.Initialize({});
    Frames(1);

    int shown = 0, hidden = 0;
    engine::Trackable listener;
    GameplayVisualMasker::OnMaskShown().Add(&listener, [&shown] { ++shown; });
    GameplayVisualMasker::OnMaskHidden().Add(&listener, [&hidden] { ++hidden; });
    combined.Play(SegmentFlag::RPG);
    Frames(60);
    EXPECT_EQ(shown, 0);
    combined.Play(SegmentFlag::ALL);
    Frames(20);
    EXPECT_EQ(shown, 0) << "the board's fade is still running";
    Frames(30);
    EXPECT_EQ(shown, 1);
    combined.PlayReverse(SegmentFlag::ALL);
    Frames(60);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(rpg.ControlValue(), 0);
}

} // namespace
