/*
 * Checks the battle screen's turn banner, wave counter and combo label against the state they are
 * given. The banner tests set the turn state by hand and log the order in which continuations run,
 * because what becomes of an interrupted banner's continuation depends on that state. The wave and
 * combo tests mostly run tables of an index and the text, item states or effect it must produce,
 * including indices at and past the end.
 */
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle_view/hud/combo_indicator_ui.h"
#include "game/battle_view/hud/turn_indicator_ui.h"
#include "game/battle_view/hud/wave_counter_ui.h"
#include "game/battle_view/hud/wave_item.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float frame = 1.0f / 60;

/// A turn banner beside a battle manager whose turn state the test sets; the manager itself is
/// never started.
class TurnBannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Node& battle = world.CreateNode("Battle");
        manager = &battle.Add<RPGGameManager>();
        turns = &battle.Add<TurnManager>();
        // With both components disabled the turn state stays what the test sets, and the banner
        // reads it through the manager's _turnManager.
        manager->SetEnabled(false);
        turns->SetEnabled(false);
        manager->_turnManager = turns;
        banner = &world.CreateNode("Banner").Add<TurnIndicatorUI>();
    }

    void Run(double seconds)
    {
        // Measured on the world's clock, with a tiny slack so that rounding doesn't add a tick
        // once the time has been reached.
        const double until = world.Clock().Time() + seconds - 1e-9;
        while (world.Clock().Time() < until)
            world.Tick(frame);
    }

    engine::World world;
    RPGGameManager* manager = nullptr;
    TurnManager* turns = nullptr;
    TurnIndicatorUI* banner = nullptr;
    // Names of the continuations in the order they ran, so a lost, doubled or swapped one shows up
    // in a single comparison.
    std::vector<std::string> ran;
};

TEST_F(TurnBannerTest, ABannerOverAnUnfinishedEnemyBannerStillStartsTheEnemysTurn)
{
    turns->turnManagerState = TurnManager::TurnManagerState::EnemyTurn;
    banner->Show(false, [this] { ran.push_back("enemy"); });
    Run(0.3);
    banner->Show(true, [this] { ran.push_back("player"); });
    // No tick lies between the second Show and this check: the unfinished enemy banner's
    // continuation runs inside that call, ahead of the new banner's own.
    EXPECT_EQ(ran, std::vector<std::string>{"enemy"});
    Run(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"enemy", "player"}));
}

TEST_F(TurnBannerTest, AnInterruptedBannerOutsideTheEnemysTurnDropsItsContinuation)
{
    turns->turnManagerState = TurnManager::TurnManagerState::EnemyTurn;
    banner->Show(false, [this] { ran.push_back("enemy"); });
    Run(0.3);
    // The one difference from the test before: the state has left EnemyTurn when the second banner
    // interrupts, so the first continuation is dropped.
    turns->turnManagerState = TurnManager::TurnManagerState::PlayerTurn;
    banner->Show(true, [this] { ran.push_back("player"); });
    Run(1);
    EXPECT_EQ(ran, std::vector<std::string>{"player"});

    // An uninterrupted banner runs its continuation once, after the animation.
    banner->Show(true, [this] { ran.push_back("again"); });
    // At 0.7 s the log still holds only "player"; 0.1 s later the continuation has run, so the
    // banner's animation ends between the two.
    Run(0.7);
    EXPECT_EQ(ran.size(), 1u);
    Run(0.1);
    EXPECT_EQ(ran.back(), "again");
}

TEST(WaveCounterUITest, NamesEachWaveAndTheLastOneByTheLevelsKind)
{
    struct Case {
        int index, count;
        bool boss;
        const char* text;
    };
    // Indices count from zero, so index 1 of 3 reads "wave 2 of 3". The last index is count - 1:
    // index 2 of 3 gets the final or boss text, and a level of one wave is already at its last
    // with index 0.
    for (const Case& c : std::vector<Case>{{0, 3, false, "wave 1 of 3"},
                                           {1, 3, false, "wave 2 of 3"},
                                           {2, 3, false, "FINAL WAVE!"},
                                           {2, 3, true, "BOSS BATTLE"},
                                           {0, 1, false, "FINAL WAVE!"}})
        EXPECT_EQ(WaveCounterUI::LabelFor(c.index, c.count, c.boss), c.text) << c.index << " of " << c.count;

    engine::World world;
    engine::Node& node = world.CreateNode("WaveCounter");
    auto& counter = node.Add<WaveCounterUI>();
    auto& label = node.AddChild("Label").Add<engine::ui::Text>();
    counter.waveLabel = &label;
    counter.InitWaveData(3);
    counter.SetWave(1);
    EXPECT_EQ(label.GetText(), "wave 2 of 3");
    // With three waves the indices are 0 to 2, so 3 is out of range and leaves the label as it
    // was.
    counter.SetWave(3);
    EXPECT_EQ(label.GetText(), "wave 2 of 3");
    node.SetActive(false);
    // A change made while the node is inactive is dropped and not caught up on when the node is
    // active again.
    counter.SetWave(0);
    node.SetActive(true);
    EXPECT_EQ(label.GetText(), "wave 2 of 3");
}

// A row of three waves: the counter makes one item a wave on the first wave it shows and marks
// them as the waves go by, without making them again.
TEST(WaveCounterUITest, KeepsOneWaveItemAWaveMarkedDoneCurrentOrToCome)
{
    engine::RegisterTemplate("TestWaveItem", [](engine::Node& root) {
        auto& item = root.Add<WaveItem>();
        item.inactiveGroup = &root.AddChild("Inactive");
        item.activeGroup = &root.AddChild("Current");
        item.doneGroup = &root.AddChild("Done");
    });
    engine::World world;
    engine::Node& node = world.CreateNode("WaveCounter");
    auto& counter = node.Add<WaveCounterUI>();
    counter.waveItemPref = "TestWaveItem";
    counter.wavesLayout = &node.AddChild("Waves");
    counter.InitWaveData(3);
    using State = WaveItem::State;
    const auto states = [&] {
        std::vector<State> out;
        for (const auto& item : counter.WaveItems())
            out.push_back(item->CurrentState());
        return out;
    };
    counter.SetWave(0);
    ASSERT_EQ(counter.WaveItems().size(), 3u);
    EXPECT_EQ(states(), (std::vector{State::Current, State::Inactive, State::Inactive}));
    // A copy of the row, so that the next SetWave can be checked to have kept the same items.
    const auto first = counter.WaveItems();
    // Jumps from wave 0 straight to 2. The skipped wave 1 must be marked done as well, not only
    // the one that was current.
    counter.SetWave(2);
    EXPECT_EQ(states(), (std::vector{State::Done, State::Done, State::Current}));
    EXPECT_EQ(counter.WaveItems()[0].Get(), first[0].Get()) << "the row is made once";
    EXPECT_TRUE(counter.WaveItems()[2]->Node().Find("Current")->ActiveSelf());
    EXPECT_FALSE(counter.WaveItems()[2]->Node().Find("Inactive")->ActiveSelf());
}

} // namespace

namespace {

TEST(ComboIndicatorUITest, ACombosEntriesAreClampedIntoEachArrayWhileTheLabelKeepsTheTrueCount)
{
    engine::World world;
    engine::Node& node = world.CreateNode("Combo");
    auto& combo = node.Add<ComboIndicatorUI>();
    auto& label = node.AddChild("Label").Add<engine::ui::Text>();
    combo.multiplierLabel = &label;
    for (int i = 0; i < 5; ++i) {
        auto& vfx = node.AddChild("Vfx").Add<engine::render::ParticleSystem>();
        vfx.playOnAwake = false;
        combo.vfxList.emplace_back(&vfx);
    }
    combo.vfxColor = {engine::Color::Hex(0x111111), engine::Color::Hex(0x222222), engine::Color::Hex(0x333333)};
    struct Case {
        int index;
        const char* text;
        std::size_t vfx;
        std::size_t color;
    };
    // The index is clamped separately for each array. Index 3 takes effect 3 of the five but
    // colour 2, the last of three; index 10 takes effect 4 and colour 2. The label isn't clamped
    // and shows the index plus two, so 10 reads "12X COMBO".
    for (const Case& c : std::vector<Case>{{0, "2X COMBO", 0, 0}, {3, "5X COMBO", 3, 2}, {10, "12X COMBO", 4, 2}}) {
        combo.Show(c.index);
        EXPECT_EQ(label.GetText(), c.text);
        // Exactly one effect may be active, so each Show also has to switch off the one from the
        // case before.
        for (std::size_t i = 0; i < combo.vfxList.size(); ++i)
            EXPECT_EQ(combo.vfxList[i]->Node().ActiveSelf(), i == c.vfx) << c.text << " vfx " << i;
        EXPECT_EQ(combo.vfxList[c.vfx]->startColor, combo.vfxColor[c.color]) << c.text;
    }
}

} // namespace
