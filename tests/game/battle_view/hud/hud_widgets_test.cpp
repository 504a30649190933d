/*
 * Exercises the battle screen's widgets one by one: floating numbers, the predicted-damage bubble,
 * the mana pool with its gain feedback, countdown pips, status icons, unit panels and skill
 * banners. Most fixtures share HudTest, which owns the world and moves its clock; the derived ones
 * register small templates and wire the widget's fields by hand. Many checks depend on when they
 * are made, so the waits are chosen to fall clearly before or after a fade, a delay or a queue
 * step. Two panel tests use the game's own templates, to check the real layout.
 */
#include "engine/device/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/status/displayed_status_effect.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/hud/character_countdown_bar.h"
#include "game/battle_view/hud/character_info_ui.h"
#include "game/battle_view/hud/damage_ui_calc.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/hud/mana_pool_feedback.h"
#include "game/battle_view/hud/mana_pool_ui.h"
#include "game/battle_view/hud/number_ui_manager.h"
#include "game/battle_view/hud/skill_name_ui.h"
#include "game/battle_view/hud/world_ui_number.h"
#include "game/core/animation/generic_animator.h"
#include "game/core/animation/ui_animation_fades.h"
#include "game/core/animation/ui_animation_transforms.h"
#include "game/data/definitions/character_health_color_data.h"
#include "game/heroes/skill_ui_info.h"
#include "scenes/battle_view/hud_templates.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr float frame = 1.0f / 60;

class HudTest : public ::testing::Test {
protected:
    // Ticks until the world's clock has moved on by the given time. The slack of 1e-9 stops
    // rounding from adding a frame when the target has just been reached.
    void Run(double seconds)
    {
        const double until = world.Clock().Time() + seconds - 1e-9;
        while (world.Clock().Time() < until)
            world.Tick(frame);
    }
    double Now() { return world.Clock().Time(); }

    engine::World world;
};

// Floating numbers -------------------------------------------------------------------------------

/// Records when each number is shown and with what text.
struct Shown {
    double at;
    std::string text;
    std::string kind;
    bool kindShown;
};

class NumberQueueTest : public HudTest {
protected:
    void SetUp() override
    {
        engine::RegisterTemplate("DamageNumber", [](engine::Node& root) {
            auto& number = root.Add<DamageUINumber>();
            number.label = &root.AddChild("Value").Add<engine::ui::Text>();
            number.damageTypeLabel = &root.AddChild("Kind").Add<engine::ui::Text>();
            // Shorter than the half second between one unit's numbers, so a number has ended its
            // life before the next one of the same unit appears.
            number.lifeTime = 0.2f;
        });
        engine::RegisterTemplate("HealingNumber", [](engine::Node& root) {
            auto& number = root.Add<HealingUINumber>();
            number.label = &root.AddChild("Value").Add<engine::ui::Text>();
            number.damageTypeLabel = &root.AddChild("Kind").Add<engine::ui::Text>();
        });
        engine::Node& layer = world.CreateNode("Numbers");
        pool = &layer.Add<engine::Pool>("NumberTestPool");
        numbers = &layer.Add<NumberUIManager>();
        numbers->spawnPool = pool;
        numbers->container = &layer;
        enemyA = &world.CreateNode("EnemyA");
        enemyB = &world.CreateNode("EnemyB");
    }

    /// Every number on show now that was not on show at the last look; pooled numbers come back.
    void Collect()
    {
        // Pointers of the numbers alive at this look. They replace the old set at the end, so a
        // number that was gone for one look counts as new when the pool hands it out again.
        std::set<const WorldUINumber*> alive;
        for (engine::Node* node : pool->Spawned()) {
            auto* number = node->Get<WorldUINumber>();
            // Skips spawned nodes that carry no number, and numbers whose life is over though they
            // are still in the spawned list.
            if (!number || !number->IsAlive())
                continue;
            alive.insert(number);
            if (seen.contains(number))
                continue;
            shown.push_back({Now(), number->label->GetText(), number->damageTypeLabel->GetText(),
                             number->damageTypeLabel->Node().ActiveSelf()});
        }
        seen = std::move(alive);
    }
    // Looks after every tick, so a recorded time is at most about a frame late: 1/60 s, or 0.017
    // s, which is inside the 0.02 s the checks allow.
    void RunCollecting(double seconds)
    {
        const double until = Now() + seconds - 1e-9;
        while (Now() < until) {
            world.Tick(frame);
            Collect();
        }
    }

    engine::Pool* pool = nullptr;
    NumberUIManager* numbers = nullptr;
    engine::Node* enemyA = nullptr;
    engine::Node* enemyB = nullptr;
    std::vector<Shown> shown;
    std::set<const WorldUINumber*> seen;
};

TEST_F(NumberQueueTest, OneUnitsNumbersComeHalfASecondApartWhileOtherUnitsRunAlongside)
{
    numbers->ShowDamage(DamageType::Normal, 10, enemyA, false);
    numbers->ShowDamage(DamageType::Weak, 20, enemyA, false);
    numbers->ShowDamage(DamageType::Effective, 30, enemyA, false);
    // Looks before any tick, because a unit's first number is shown inside the ShowDamage call
    // itself.
    Collect();
    RunCollecting(0.1);
    numbers->ShowHealing(5, enemyB, false);
    Collect();
    RunCollecting(0.6);
    // Asked for at 0.7 s, while "30" is still waiting for its turn at 1.0 s. It therefore joins
    // the end of the same queue and shows at 1.5 s.
    numbers->ShowDamage(DamageType::Normal, 40, enemyA, false);
    RunCollecting(1.5);

    ASSERT_EQ(shown.size(), 5u);
    const auto at = [&](const std::string& text) {
        for (const Shown& s : shown)
            if (s.text == text)
                return s.at;
        // A text that never appeared gives -1, which none of the expected times below comes near.
        return -1.0;
    };
    EXPECT_NEAR(at("10"), 0.0, 0.02);
    EXPECT_NEAR(at("5"), 0.1, 0.02);
    EXPECT_NEAR(at("20"), 0.5, 0.02);
    EXPECT_NEAR(at("30"), 1.0, 0.02);
    EXPECT_NEAR(at("40"), 1.5, 0.02);
    for (const Shown& s : shown) {
        // Normal damage keeps its kind label hidden, whereas weak hits, effective hits and healing
        // name theirs.
        if (s.text == "10" || s.text == "40") {
            EXPECT_FALSE(s.kindShown);
        } else if (s.text == "20") {
            EXPECT_EQ(s.kind, "Weak");
        } else if (s.text == "30") {
            EXPECT_EQ(s.kind, "Effective");
        } else if (s.text == "5") {
            EXPECT_EQ(s.kind, "Healed");
        }
    }

    // Once its queue has emptied, a unit's next number starts a fresh queue and shows at once.
    const double before = Now();
    // The clock stands at about 2.2 s, some 0.7 s after the last number, so the half-second
    // spacing no longer holds anything back.
    numbers->ShowDamage(DamageType::Normal, 10000, enemyA, false);
    Collect();
    EXPECT_NEAR(shown.back().at, before, 1e-6);
    EXPECT_EQ(shown.back().text, "10K");
}

TEST_F(NumberQueueTest, NumbersGoBackToThePoolAndComeBackWithFreshValues)
{
    numbers->ShowDamage(DamageType::Effective, 9999, enemyA, false);
    Collect();
    EXPECT_EQ(shown.back().text, "9,999");
    RunCollecting(0.5);
    // The number lived 0.2 s, so after half a second it is back in the pool.
    EXPECT_EQ(pool->Count(), 0);
    numbers->ShowDamage(DamageType::Normal, 12, enemyB, false);
    Collect();
    EXPECT_EQ(pool->Count(), 1);
    // The number before this one was "Effective" with its label on; a reused number must not carry
    // that over to normal damage.
    EXPECT_FALSE(shown.back().kindShown);
}

// Predicted-damage bubble ------------------------------------------------------------------------

TEST_F(HudTest, TheBubbleCountsFromTheLastSettledValue)
{
    auto& bubble = world.CreateNode("Bubble").Add<DamageUICalc>();
    bubble._currentDisplayLabel = &bubble.Node().AddChild("Value").Add<engine::ui::Text>();
    bubble.UpdatNextValue(500);
    bubble.UpdatNextValue(500);
    // Asking twice for the same target starts one count, not two.
    EXPECT_EQ(bubble.countsStarted(), 1);
    Run(0.1);
    // Only 0.1 s in, the count towards 500 hasn't settled. The new count therefore starts from 0,
    // the last settled value, and currentValue changes only when a count has ended.
    bubble.UpdatNextValue(2000);
    EXPECT_EQ(bubble.currentValue(), 0);
    Run(1);
    EXPECT_EQ(bubble.currentValue(), 2000);
    EXPECT_EQ(bubble._currentDisplayLabel->GetText(), "2K");

    struct Case {
        int from, to;
        float progress;
        const char* text;
    };
    // Progress above 1 is held at the end value: 0 to 999 at 1.5 reads "999", not 1,498. Counting
    // down works the same way, as 100 to 0 at a quarter reads "75".
    for (const Case& c : {Case{0, 2000, 0.5f, "1K"}, Case{0, 999, 1.5f, "999"}, Case{100, 0, 0.25f, "75"}})
        EXPECT_EQ(DamageUICalc::DisplayedString(c.from, c.to, c.progress), c.text);
}

// Mana pool -------------------------------------------------------------------------------------

class ManaPoolTest : public HudTest {
protected:
    void SetUp() override
    {
        // Registered ahead of the pool's own template, since the pool fills its row with icons:
        // the first test finds 15 of them.
        engine::RegisterTemplate("ManaIcon", [](engine::Node& root) { root.Add<ManaPoolUINode>(); });
        // Built as a template, so the widget wakes with its fields set.
        engine::RegisterTemplate("TestManaPool", [](engine::Node& root) {
            auto& widget = root.Add<ManaPoolUI>();
            widget.manaCore = &root.AddChild("Core");
            widget.manaCoreLabel = &widget.manaCore->Add<engine::ui::Text>();
            widget.onIncreaseParticle = &root.AddChild("Gain");
            widget.onDecreaseParticle = &root.AddChild("Loss");
        });
        engine::Node& root = world.Instantiate("TestManaPool");
        pool = root.Get<ManaPoolUI>();
        core = root.Find("Core");
        coreLabel = pool->manaCoreLabel;
        gain = root.Find("Gain");
        loss = root.Find("Loss");
    }
    // Collects the lit icons in rising order, whatever order the peek lit them in: a peek that
    // lists 4, 3, 2 comes back here as 2, 3, 4.
    std::vector<int> Highlit() const
    {
        std::vector<int> lit;
        for (std::size_t i = 0; i < pool->manaNodes.size(); ++i)
            if (pool->manaNodes[i]->State() == ManaPoolUINode::ManaPoolNodeState::Highlit)
                lit.push_back(static_cast<int>(i));
        return lit;
    }

    ManaPoolUI* pool = nullptr;
    engine::Node* core = nullptr;
    engine::Ref<engine::ui::Text> coreLabel;
    engine::Node* gain = nullptr;
    engine::Node* loss = nullptr;
};

TEST_F(ManaPoolTest, TheCoreShowsEachChangeForTwoSecondsAfterTheLast)
{
    EXPECT_EQ(pool->manaNodes.size(), 15u);
    EXPECT_FALSE(core->ActiveSelf());
    struct Step {
        int current, max;
        const char* text;
        int particle;
    };
    // Sets the starting point of 4 that the first step is compared with.
    pool->UpdateValues(4, 10);
    // A gain shows the new total, with "Max" added at the top, while a loss shows the difference:
    // 10 down to 6 reads "-4". The matching particle is switched on each time.
    for (const Step& s : {Step{7, 10, "7", 1}, Step{10, 10, "10 <size=36>Max</size>", 1}, Step{6, 10, "-4", -1}}) {
        pool->UpdateValues(s.current, s.max);
        EXPECT_EQ(coreLabel->GetText(), s.text);
        EXPECT_EQ(pool->lastParticle(), s.particle);
        EXPECT_TRUE((s.particle > 0 ? gain : loss)->ActiveSelf());
    }
    // Blanking the label makes a rewrite visible: an update that repeats 6 of 10 must leave it
    // empty.
    coreLabel->SetText("");
    pool->UpdateValues(6, 10);
    EXPECT_EQ(coreLabel->GetText(), "");

    Run(1);
    // This change restarts the two seconds. After another 1.9 s the core is still up, though 2.9 s
    // have passed since the change to 6; 0.2 s more takes it past the limit.
    pool->UpdateValues(8, 10);
    Run(1.9);
    EXPECT_TRUE(pool->IsManaCoreShown());
    Run(0.2);
    EXPECT_FALSE(pool->IsManaCoreShown());

    // An update while the widget is hidden is dropped and compared against the last kept values.
    pool->Node().SetActive(false);
    pool->UpdateValues(2, 10);
    // Still 8, the last count stored before the widget was hidden.
    EXPECT_EQ(pool->CurrentManaCount(), 8);
}

TEST_F(ManaPoolTest, APeekLightsTheIconsTheCostWouldEmptyAndNothingPastTheIcons)
{
    struct Case {
        int cost, current;
        std::vector<int> lit;
    };
    // A cost below the current mana lights the last icons held: 3 of 5 gives 4, 3, 2. A cost equal
    // to it or above lights from the first icon up, so 7 of 5 also lights two that are not held,
    // and 20 stops at the fifteenth. With 17 mana, a cost of 3 would take 16, 15 and 14, of which
    // only 14 has an icon.
    const std::vector<Case> cases{
        {3, 5, {4, 3, 2}},
        {5, 5, {0, 1, 2, 3, 4}},
        {7, 5, {0, 1, 2, 3, 4, 5, 6}},
        {20, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        // More mana than icons: the indices above the last icon are skipped.
        {3, 17, {14}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ManaPoolUI::PeekIndices(c.cost, c.current, 15), c.lit) << c.cost << " of " << c.current;

    pool->UpdateValues(5, 10);
    pool->PeekManaCost(3, 0);
    EXPECT_EQ(Highlit(), (std::vector<int>{2, 3, 4}));
    pool->UpdateValues(17, 20);
    pool->PeekManaCost(3, 0);
    // A peek adds to what is already lit: 2, 3 and 4 remain from the earlier one, through the
    // update in between.
    EXPECT_EQ(Highlit(), (std::vector<int>{2, 3, 4, 14}));

    pool->UpdateValues(5, 10);
    // Clears every highlight at once. Active here covers all icons up to the maximum of 10, not
    // just the 5 held; those beyond it are locked.
    pool->ForceManaIcons_Active();
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(pool->manaNodes[i]->State(),
                  i < 10 ? ManaPoolUINode::ManaPoolNodeState::Active : ManaPoolUINode::ManaPoolNodeState::Locked);
}

// Countdown pips --------------------------------------------------------------------------------

TEST_F(HudTest, CountdownPipsAreMadeOnDemandAndTheLastTurnWarns)
{
    engine::RegisterTemplate("CountdownPip", [](engine::Node& root) { root.Add<engine::ui::Toggle>(); });
    engine::Node& node = world.CreateNode("Countdown");
    auto& bar = node.Add<CharacterCountdownBar>();
    bar.lastTurn = &node.AddChild("LastTurn");
    bar.SetValues(3, 3);
    ASSERT_EQ(bar.counterItems.size(), 3u);
    // Every second pip is turned half way round. The check takes the absolute value, as the same
    // turn can read as 180 or -180.
    const float angles[] = {0, 180, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(bar.counterItems[i]->IsOn());
        EXPECT_NEAR(std::abs(bar.counterItems[i]->Node().LocalEulerAngles().z), angles[i], 0.01f);
    }
    EXPECT_FALSE(bar.IsLastTurnWarning());

    // Two turns in all with one left: the first pip is on, the second off, and the third is hidden
    // but kept in the list for later use.
    bar.SetValues(2, 1);
    EXPECT_EQ(bar.counterItems.size(), 3u);
    EXPECT_TRUE(bar.counterItems[0]->IsOn());
    EXPECT_FALSE(bar.counterItems[1]->IsOn());
    EXPECT_FALSE(bar.counterItems[2]->Node().ActiveSelf());
    EXPECT_TRUE(bar.IsLastTurnWarning());
}

TEST_F(HudTest, ABarWithoutAGlowOfItsOwnTakesTheOneUnderItsFirstPip)
{
    // Each pip brings an inactive glow of its own, and the bar's lastTurn is left unset, so the
    // bar has to look for one.
    engine::RegisterTemplate("GlowPip", [](engine::Node& root) {
        root.Add<engine::ui::Toggle>();
        root.AddChild("LastTurn").SetActive(false);
    });
    engine::Node& node = world.CreateNode("Countdown");
    auto& bar = node.Add<CharacterCountdownBar>();
    bar.counterItemPref = "GlowPip";
    bar.SetValues(3, 1);
    world.Tick(frame);
    // One turn is left already, but after a single frame the bar hasn't found a glow to light.
    EXPECT_FALSE(bar.IsLastTurnWarning());
    // A change before the glow is found keeps the search going.
    bar.SetValues(3, 1);
    Run(1.1);
    ASSERT_TRUE(bar.IsLastTurnWarning()) << "found a second in, and lit for the last turn";
    // The glow must be the first pip's, although all three pips have a child of that name.
    EXPECT_EQ(bar.lastTurn.Get(), bar.counterItems[0]->Node().Find("LastTurn"));
    bar.SetValues(3, 2);
    EXPECT_FALSE(bar.IsLastTurnWarning());
}

// Status icons ---------------------------------------------------------------------------------

class TestEffect : public DisplayedStatusEffect {
public:
    // The turns, activations and permanence are plain fields, so a test can change an effect after
    // it is on show and then raise its expiry check.
    int turns = 3, procs = -1;
    bool permanent = false;

    std::string displayName() const override { return "Guard"; }
    std::string displayString() const override { return "Defence up"; }
    engine::assets::PictureKey displaySprite() const override { return {}; }
    bool showEventMessageOnApply() const override { return true; }
    int procsUntilExpiry() const override { return procs; }
    int turnsUntilExpiry() const override { return turns; }
    bool isPermanent() const override { return permanent; }
};

// A row of three icon slots under one canvas group. The effects shown belong to the fixture, and
// the row is given only references to them.
class EffectRowTest : public HudTest {
protected:
    void SetUp() override
    {
        engine::Node& row = world.CreateNode("Effects");
        group = &row.Add<EffectDisplayGroup>();
        group->canvasGroup = &row.Add<engine::ui::CanvasGroup>();
        for (int i = 0; i < 3; ++i) {
            engine::Node& slot = row.AddChild("Slot" + std::to_string(i));
            auto& icon = slot.Add<EffectDisplayInstance>();
            icon._countdownText = &slot.AddChild("Turns").Add<engine::ui::Text>();
            group->_displayinstances.emplace_back(&icon);
        }
        // Called after the three slots are in the list and the canvas group is set.
        group->Init();
    }
    // Makes missing effects on demand and hands out the first `count`, so Refs(2) after Refs(7)
    // names the same first two. Growing the vector moves only the owning pointers, not the
    // effects, so references given out earlier remain valid.
    std::vector<engine::Ref<DisplayedStatusEffect>> Refs(std::size_t count)
    {
        std::vector<engine::Ref<DisplayedStatusEffect>> refs;
        for (std::size_t i = 0; i < count; ++i) {
            if (i >= effects.size())
                effects.push_back(std::make_unique<TestEffect>());
            refs.emplace_back(effects[i].get());
        }
        return refs;
    }

    EffectDisplayGroup* group = nullptr;
    std::vector<std::unique_ptr<TestEffect>> effects;
};

TEST_F(EffectRowTest, SevenEffectsInThreeSlotsCycleThroughThreeBatches)
{
    // Seven effects in three slots make batches of three, three and one.
    group->SetEffects(Refs(7));
    EXPECT_EQ(group->currentBatchIndex(), 0);
    // A batch lasts its fade in, four seconds and its fade out: five seconds in all.
    Run(2.5);
    // The first sample falls in the middle of a five-second batch and the others follow in steps
    // of five seconds, so each stays clear of the fades. At 17.5 s the fourth batch is up, which
    // is the first one again.
    std::vector<int> batches{group->currentBatchIndex()};
    for (int i = 0; i < 4; ++i) {
        Run(5.0);
        batches.push_back(group->currentBatchIndex());
    }
    EXPECT_EQ(batches, (std::vector<int>{0, 1, 2, 0, 1}));
    // The last batch shows its one effect and hides the other slots.
    Run(5.0);
    EXPECT_EQ(group->currentBatchIndex(), 2);
    EXPECT_TRUE(group->_displayinstances[0]->Node().ActiveSelf());
    EXPECT_FALSE(group->_displayinstances[1]->Node().ActiveSelf());
}

TEST_F(EffectRowTest, AFullRowNeverFadesAndEmptyingItStopsTheCycle)
{
    group->SetEffects(Refs(3));
    // Lets the opening fade in finish, so that its low alpha isn't taken for a later fade.
    Run(0.6);
    float lowest = 1;
    // Ten seconds of frames, twice the length of a batch: if a full row faded between batches, the
    // lowest alpha would show it.
    for (int i = 0; i < 600; ++i) {
        world.Tick(frame);
        lowest = std::min(lowest, group->Alpha());
    }
    EXPECT_FLOAT_EQ(lowest, 1);
    group->SetEffects({});
    EXPECT_FALSE(group->IsCycling());
    group->SetEffects(Refs(2));
    // The cycle runs for two effects as well, though one batch holds them both; fewer effects than
    // slots doesn't mean no cycle.
    EXPECT_TRUE(group->IsCycling());
}

TEST_F(EffectRowTest, IconsCountTurnsLeftAndHideWhenNoneAreLeft)
{
    group->SetEffects(Refs(1));
    auto& icon = *group->_displayinstances[0];
    // An instant buff has -1 activations left; the icon shows its turns.
    EXPECT_EQ(icon._countdownText->GetText(), "3");
    effects[0]->turns = 1;
    // Changing the field alone isn't enough, since the icon refreshes its text when this event is
    // raised.
    effects[0]->onExpiryCheck.Raise();
    EXPECT_EQ(icon._countdownText->GetText(), "1");
    effects[0]->permanent = true;
    effects[0]->onExpiryCheck.Raise();
    EXPECT_EQ(icon._countdownText->GetText(), "");
    // Permanent has to be cleared first, because a permanent effect shows an empty countdown and
    // isn't hidden for it. With zero turns left and no permanence, the whole icon goes.
    effects[0]->permanent = false;
    effects[0]->turns = 0;
    effects[0]->onExpiryCheck.Raise();
    EXPECT_FALSE(icon.Node().ActiveSelf());
}

TEST_F(EffectRowTest, ResizingWaitsForTheFramesLayoutThenHangsTheRowBelowItsAnchor)
{
    auto& rect = engine::ui::RectOf(group->Node());
    rect.SetSizeDelta({210, 64});
    group->_parentTransform = &rect;
    group->Try_Resize();
    // Nothing has moved yet: the request is carried out during the next tick.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 0));
    world.Tick(frame);
    // Half the width of 210 to the right, and 0.67 of the height of 64 downwards, about 42.9.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 105);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 64 * -0.67f);
}

// Unit panels ----------------------------------------------------------------------------------

TEST(CharacterInfoStatsUITest, FormatsLifeDefenceAndLevel)
{
    EXPECT_EQ(CharacterInfoStatsUI::HealthText(4321, 12000), "4.32K / 12K");
    EXPECT_EQ(CharacterInfoStatsUI::DefenseText(0.35f), "0.35");
    EXPECT_EQ(CharacterInfoStatsUI::LevelWithinTier(7, 1), 7);
    // Level 25 in tier 2 reads as 15, while level 7 in the first tier stays 7.
    EXPECT_EQ(CharacterInfoStatsUI::LevelWithinTier(25, 2), 15);
}

// The held unit's list of effects has a row for every effect, however many, and reuses its rows.
TEST_F(EffectRowTest, TheUnitPanelListsEveryActiveEffectInRowsItKeeps)
{
    engine::RegisterTemplate("TestEffectRow", [](engine::Node& root) {
        root.Add<SkillUIInfo>().description = &root.AddChild("Text").Add<engine::ui::Text>();
    });
    auto& stats = world.CreateNode("Stats").Add<CharacterInfoStatsUI>();
    stats.statusEffectListHeader = &stats.Node().AddChild("Header").Add<engine::ui::Text>();
    stats.statusEffectPref = "TestEffectRow";
    stats.statusEffectParent = &stats.Node().AddChild("List");
    // Reads only the active rows, because rows that are no longer needed stay in the list as
    // inactive children.
    auto shown = [&] {
        std::vector<std::string> texts;
        for (const auto& row : stats.statusEffectParent->Children())
            if (row->ActiveSelf())
                texts.push_back(row->Get<SkillUIInfo>()->description->GetText());
        return texts;
    };
    stats.SetStatusEffects(Refs(7));
    EXPECT_EQ(stats.statusEffectListHeader->GetText(), "Active status effects (7)");
    EXPECT_EQ(shown(), std::vector<std::string>(7, "Defence up"));
    // Going from seven effects to two switches five rows off without destroying them.
    stats.SetStatusEffects(Refs(2));
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_EQ(stats.statusEffectParent->Children().size(), 7u) << "rows are kept for the next unit";
}

TEST_F(HudTest, AClosedPanelFadesAndLetsTouchesThroughAndReopeningWithinTheDelayKeepsIt)
{
    engine::Node& node = world.CreateNode("Panel");
    auto& fade = node.Add<engine::ui::CanvasGroup>();
    auto& fadeOut = node.Add<UIAnimation_CanvasGroup>();
    fadeOut._cg = &fade;
    fadeOut._startOpacity = 1;
    fadeOut._targetOpacity = 0;
    auto& panel = node.Add<CharacterGameInfoUI>();
    panel._hideFade = &fadeOut;
    auto& unit = world.CreateNode("Unit").Add<CharacterInstance>();
    panel.Show(unit);
    // The half second is both the delay until the node is switched off and, as the check half way
    // shows, the length of the fade.
    panel.Hide(0.5f);
    Run(0.25);
    EXPECT_TRUE(node.ActiveSelf());
    // Touches pass through while the panel is still visible and fading, not only once it is gone.
    EXPECT_FALSE(fade.BlocksRaycasts());
    EXPECT_NEAR(fade.Alpha(), 0.5f, 0.1f);
    // Reopens at 0.25 s, before the hide has taken effect. Alpha and touch blocking are restored
    // inside this call, with no tick needed.
    panel.Show(unit);
    EXPECT_FLOAT_EQ(fade.Alpha(), 1);
    EXPECT_TRUE(fade.BlocksRaycasts());
    // Runs well past the moment the first hide would have switched the panel off.
    Run(1);
    EXPECT_FLOAT_EQ(fade.Alpha(), 1) << "reopening halts the fade";
    EXPECT_TRUE(node.ActiveSelf()) << "the earlier hide was cancelled";
    panel.Hide(0.5f);
    Run(0.55);
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_EQ(panel.CurrentState(), CharacterGameInfoUI::State::Hidden);
}

TEST(CharacterHealthColorDataTest, TheFirstRangeHoldingTheShareWinsAndNoneIsBlack)
{
    CharacterHealthColorData colors;
    // The ranges share their end points, so 50 lies in the first and the second, and their order
    // decides: the first gives green. Values outside them all, such as -5 and 120, fall back to
    // opaque black.
    colors._data = {{{0, 1, 0, 1}, 50, 100}, {{1, 1, 0, 1}, 20, 50}, {{1, 0, 0, 1}, 0, 20}};
    struct Case {
        float percent;
        engine::Color expected;
    };
    for (const Case& c : {Case{100, {0, 1, 0, 1}}, Case{50, {0, 1, 0, 1}}, Case{35, {1, 1, 0, 1}},
                          Case{0, {1, 0, 0, 1}}, Case{-5, {0, 0, 0, 1}}, Case{120, {0, 0, 0, 1}}}) {
        SCOPED_TRACE(c.percent);
        const engine::Color got = colors.GetHealthColor(c.percent);
        EXPECT_EQ(std::tie(got.r, got.g, got.b, got.a),
                  std::tie(c.expected.r, c.expected.g, c.expected.b, c.expected.a));
    }
}

// The held unit's life reads in the colour of the share it has left, and follows it on the next show.
TEST_F(HudTest, TheUnitPanelTintsLifeByTheShareLeft)
{
    CharacterHealthColorData colors;
    colors._data = {{{0, 1, 0, 1}, 50, 100}, {{1, 0, 0, 1}, 0, 50}};
    auto& stats = world.CreateNode("Stats").Add<CharacterInfoStatsUI>();
    stats.healthLabel = &stats.Node().AddChild("Health").Add<engine::ui::Text>();
    stats.healthColors = &colors;
    auto& unit = world.CreateNode("Unit").Add<CharacterInstance>();
    auto& life = unit.stats()._instanceLifeTotal;
    life.currentMaxVal = 200;
    // Of a maximum of 200, 60 is 30 percent and falls in the red range. 100 is exactly 50 percent,
    // which both ranges hold, so the green one listed first wins and the red channel is 0.
    for (auto [hp, red] : {std::pair{200, 0.0f}, std::pair{60, 1.0f}, std::pair{100, 0.0f}}) {
        SCOPED_TRACE(hp);
        life.currentVal = hp;
        stats.Show(unit);
        EXPECT_FLOAT_EQ(stats.healthLabel->GetColor().r, red);
        stats.Hide(0);
        Run(0.1);
    }
}

// A held unit's stats stand clear of its skill rows, and the rows of its effects follow the last
// skill without a gap, all inside the panel, whether the unit has one skill or three.
TEST(UnitInfoPanelLayoutTest, StatsSkillsAndEffectsStandApartInsideAPanelAsTallAsItsSkills)
{
    engine::World world;
    scenes::RegisterHudTemplates();
    // The comparisons are strict, so rectangles that merely share an edge don't count as
    // overlapping.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const char* name : {"UnitInfoPanelHero", "UnitInfoPanelEnemy"})
        for (const int rows : {1, 3}) {
            SCOPED_TRACE(testing::Message() << name << " with " << rows << " skills");
            engine::Node& panel = world.Instantiate(name);
            engine::Node* list = panel.Find("Skills");
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < rows; ++i)
                world.Instantiate("InfoSkillRow", list);
            // Shown, as a held unit shows them.
            panel.SetActive(true);
            list->SetActive(true);
            // Forces the layout now, since this test never ticks the world and the rectangles are
            // read straight away.
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(panel));
            // Looks up a part of the panel by path. It uses EXPECT because a fatal assertion can't
            // stand in a lambda that returns a value; a missing part is reported and yields an
            // empty rectangle.
            const auto rect = [&](std::string_view path) {
                engine::Node* node = panel.Find(path);
                EXPECT_NE(node, nullptr) << path;
                return node ? engine::ui::RectOf(*node).WorldRect() : engine::Rect{};
            };
            const engine::Rect frame = rect("Frame");
            const engine::Rect skills = rect("Skills");
            const engine::Rect effects = rect("EffectsArea/EffectsHeader");
            for (std::string_view stat : {"Stats/Attack", "Stats/Health", "Stats/Defense", "Stats/Stars"}) {
                SCOPED_TRACE(stat);
                EXPECT_FALSE(overlap(rect(stat), skills));
            }
            EXPECT_FALSE(overlap(skills, effects));
            // Screen y grows upwards: the header starts just under the last row.
            EXPECT_LT(skills.y - (effects.y + effects.height), 40);
            // At least 170 units of height for each skill row, so three rows need 510.
            EXPECT_GE(skills.height, rows * 170.0f);
            for (const engine::Rect& part : {skills, effects, rect("EffectsArea/Effects"), rect("Stats/Name")}) {
                EXPECT_GE(part.y, frame.y);
                EXPECT_LE(part.y + part.height, frame.y + frame.height);
            }
            // The frame ends a margin below the effects.
            EXPECT_LT(rect("EffectsArea/Effects").y - frame.y, 80);
        }
}

// A unit held after another shows its effects in the grid's cells again, not piled on one another.
TEST_F(HudTest, EffectRowsKeptFromTheLastUnitTakeTheirCellsWhenThePanelOpensAgain)
{
    engine::ui::UISystem::Of(world);
    scenes::RegisterHudTemplates();
    engine::Node& panel = world.Instantiate("UnitInfoPanelHero");
    auto* info = panel.Get<CharacterAllInfoUI_Player>();
    ASSERT_NE(info, nullptr);
    std::vector<std::unique_ptr<TestEffect>> effects;
    for (int i = 0; i < 3; ++i)
        effects.push_back(std::make_unique<TestEffect>());
    auto& unit = world.CreateNode("Unit").Add<CharacterInstance>();
    const auto rows = [&] {
        std::vector<engine::Rect> out;
        for (const auto& row : info->_statsUI->statusEffectParent->Children())
            if (row->ActiveInHierarchy())
                out.push_back(engine::ui::RectOf(*row).WorldRect());
        return out;
    };
    // The first opening makes the effect rows; the second finds them left over from the first,
    // which is the case under test.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(testing::Message() << "opening " << opening);
        // The list is filled directly, as the unit itself is given no effects here, and emptied
        // first so that the second opening shows three rows and not six.
        info->_statsUI->activeEffects.clear();
        for (const auto& effect : effects)
            info->_statsUI->activeEffects.emplace_back(effect.get());
        info->Show(unit);
        Run(0.1);
        const auto shown = rows();
        // Without this, too few rows would let the overlap loop pass without comparing anything.
        ASSERT_EQ(shown.size(), 3u);
        // Starting b after a compares every pair once and no row with itself: three pairs for
        // three rows.
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a].x < shown[b].x + shown[b].width && shown[b].x < shown[a].x + shown[a].width &&
                             shown[a].y < shown[b].y + shown[b].height && shown[b].y < shown[a].y + shown[a].height)
                    << "rows " << a << " and " << b << " overlap";
        info->Hide(0.5f);
        Run(1);
        // The panel must really have closed, or the next round would not be a second opening.
        ASSERT_FALSE(panel.ActiveSelf());
    }
}

// Skill banners ---------------------------------------------------------------------------------

/// A banner whose phases each grow a node for `seconds`.
SkillNameUIInstance& Banner(engine::Node& root, int phases, float seconds = 0.2f)
{
    auto& banner = root.Add<SkillNameUIInstance>();
    banner._skillNameLabel = &root.AddChild("Name").Add<engine::ui::Text>();
    // Sized up front, so the loop below can fill each phase in by index.
    banner._animationPhases.resize(static_cast<std::size_t>(phases));
    for (int i = 0; i < phases; ++i) {
        engine::Node& holder = root.AddChild("Phase" + std::to_string(i));
        auto& scale = holder.Add<UIAnimation_Scale>();
        scale._baseTransform = &holder;
        scale._animDuration = seconds;
        auto& animator = holder.Add<UIAnimator>();
        animator._animations.emplace_back(&scale);
        // With the default growth of 0.2 s, a phase takes about 0.3 s including this delay.
        banner._animationPhases[static_cast<std::size_t>(i)].delay = 0.1f;
        banner._animationPhases[static_cast<std::size_t>(i)].activeAnim = &animator;
    }
    return banner;
}

TEST_F(HudTest, ABannerPlaysAllButItsLastPhaseAndReplaysFromTheFirst)
{
    // Three phases, of which the first two are played. That is about 0.6 s, well inside the 1.5 s
    // each showing is given.
    auto& banner = Banner(world.CreateNode("Banner"), 3);
    std::vector<int> starts;
    int finishes = 0;
    // The listeners are added once, before the first showing. If a replay hooked up its callbacks
    // a second time, the numbers logged or the finish count would come out too high.
    for (int i = 0; i < 3; ++i)
        banner._animationPhases[static_cast<std::size_t>(i)].onPhaseStart.Add(&banner,
                                                                              [&starts, i] { starts.push_back(i); });
    banner.onFinishAnimation = [&finishes](SkillNameUIInstance&) { ++finishes; };
    banner.Initialize("Flame Burst", {});
    EXPECT_EQ(banner._skillNameLabel->GetText(), "Flame Burst");
    Run(1.5);
    EXPECT_EQ(starts, (std::vector<int>{0, 1}));
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(banner.isAnimPhaseComplete());

    // Shown again, it starts over at its first phase, with one finish and no extra callbacks.
    banner.Initialize("Flame Burst", {});
    Run(1.5);
    // The log goes on from the first showing, so 0, 1 appears twice and phase 2 not at all.
    EXPECT_EQ(starts, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(finishes, 2);
}

TEST_F(HudTest, TheManagerDestroysEachBannerItMadeWhenItFinishesEvenAtOnce)
{
    // A banner leaves out its last phase, so one with a single phase has nothing to play and
    // finishes inside SpawnNewSkill. The hero's has two, plays one, and is still listed right
    // after the call.
    engine::RegisterTemplate("SkillBannerEnemy", [](engine::Node& root) { Banner(root, 1); });
    engine::RegisterTemplate("SkillBannerHero", [](engine::Node& root) { Banner(root, 2); });
    auto& manager = world.CreateNode("Banners").Add<SkillNameUIManager>();
    manager.SpawnNewSkill("Roar", {}, false);
    // Checked without a tick: the manager has to cope with a banner that finishes while it is
    // still being spawned.
    EXPECT_TRUE(manager.instances().empty());
    manager.SpawnNewSkill("Heal", {}, true);
    EXPECT_EQ(manager.instances().size(), 1u);
    Run(1);
    EXPECT_TRUE(manager.instances().empty());
    // The nodes must be gone from beneath the manager too, not just from its list.
    EXPECT_EQ(manager.Node().ChildCount(), 0);
}

} // namespace

TEST_F(ManaPoolTest, TheGainFeedbackShowsTheSizeOfEachGainOrFull)
{
    engine::Node& node = world.CreateNode("Feedback");
    auto& label = node.Add<engine::ui::Text>();
    auto& feedback = node.Add<ManaPoolFeedback>();
    feedback._manaValueLabel = &label;
    auto& mana = world.CreateNode("Mana").Add<PartyMana>();
    mana._partyMaxMana = 10;
    // As in the battle scene: the feedback hears each update before the pool stores it.
    feedback.Listen(mana, nullptr);
    mana.onManaUpdate.Add(pool, &ManaPoolUI::UpdateValues);

    struct Step {
        int mana;
        const char* text;
    };
    // Starting from an empty pool, 3 is a gain of 3, and going from 3 to 10 is a gain of 7.
    // Setting 10 again gains nothing, but the pool is at its maximum of 10, so the label reads
    // "FULL" and the pop plays all the same.
    for (const Step& s : {Step{3, "+3"}, Step{10, "+7"}, Step{10, "FULL"}}) {
        mana.SetCurrentMana(s.mana);
        EXPECT_EQ(label.GetText(), s.text) << "to " << s.mana;
        EXPECT_EQ(pool->CurrentManaCount(), s.mana);
        EXPECT_TRUE(feedback.IsPlaying());
    }
    Run(1.2);
    EXPECT_FALSE(feedback.IsPlaying()) << "the pop plays once";

    // A spend, and an update that repeats the count below the top, are no gains.
    for (int left : {4, 4}) {
        mana.SetCurrentMana(left);
        // Going from 10 to 4 is a spend, and 4 to 4 is a repeat below the maximum. Neither starts
        // the pop, and the label keeps the "FULL" of the last gain.
        EXPECT_FALSE(feedback.IsPlaying()) << "to " << left;
        EXPECT_EQ(label.GetText(), "FULL");
    }
}
