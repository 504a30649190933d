/*
 * Tests the raid boss widget: its time text, its countdown and the look of its states. The fixture
 * builds the nodes by hand and wires container, picture and label into RaidBossManager before a
 * test uses it. The tests then call the widget, let time run and read what it wrote to the label
 * and picture.
 */
#include "../heroes/heroes_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/competitive/guild/raid_boss_manager.h"

#include <gtest/gtest.h>

namespace {

using HalvernCore::Social::Guild::RaidBossManager;

TEST(RaidBossTime, DaysComeBeforeAPointOnlyWhenThereAreAny)
{
    EXPECT_EQ(RaidBossManager::DayTimeText(10), "00:00:10");
    EXPECT_EQ(RaidBossManager::DayTimeText(0), "00:00:00");
    EXPECT_EQ(RaidBossManager::DayTimeText(3599), "00:59:59");
    // 100000 seconds are one day of 86400 and 13600 more, which is 3 hours, 46 minutes and 40
    // seconds.
    EXPECT_EQ(RaidBossManager::DayTimeText(100000), "1.03:46:40");
}

struct RaidBossWidget : heroes_testing::HeroesTest {
    RaidBossManager* widget = nullptr;
    engine::ui::Text* label = nullptr;

    void SetUp() override
    {
        HeroesTest::SetUp();
        OpenCanvas("RaidBossWidgetTest");
        engine::Node& root = canvas->AddChild("RaidBoss");
        widget = &root.Add<RaidBossManager>();
        engine::Node& container = root.AddChild("Container");
        widget->container = &container;
        widget->bossIcon = &container.AddChild("Icon").Add<engine::ui::Image>();
        label = &container.AddChild("Time").Add<engine::ui::Text>();
        widget->raidTimeLabel = label;
    }
};

TEST_F(RaidBossWidget, ACountdownShowsEverySecondAndCompletesOneSecondAfterNought)
{
    std::vector<std::string> shown;
    int completed = 0;
    widget->RaidBossCountdown(10, [&completed] { ++completed; });
    // Takes twelve readings, at seconds 0 to 11, with eleven seconds run between them. The count
    // from 10 shows nought at reading 10 and completes in the second after it.
    for (int second = 0; second <= 11; ++second) {
        shown.push_back(label->GetText());
        if (second < 11)
            Run(1.0f, 0.25f);
    }
    EXPECT_EQ(shown.front(), "00:00:10");
    EXPECT_EQ(shown[10], "00:00:00");
    EXPECT_EQ(completed, 1);

    // A new count replaces the running one, which never completes.
    int replaced = 0;
    widget->RaidBossCountdown(2, [&replaced] { ++replaced; });
    Run(1.0f, 0.25f);
    widget->RaidBossCountdown(5, {});
    // Five seconds have now passed since the count of 2 began, more than the three it needed to
    // complete, so `replaced` staying 0 shows that it was stopped.
    Run(4.0f, 0.25f);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(label->GetText(), "00:00:01");
}

TEST_F(RaidBossWidget, StatesShowHideOrGreyThePictureAndOnlyChangesAreAnnounced)
{
    // Inactive keeps the container visible with the picture's effect at 1, Active takes the effect
    // to 0, and Hidden switches the whole container off.
    widget->UpdateRaidBoss("art/gym/raid_boss", RaidBossManager::State::Inactive);
    EXPECT_TRUE(widget->container->ActiveSelf());
    EXPECT_FLOAT_EQ(widget->bossIcon->EffectAmount(), 1);
    widget->UpdateRaidBoss("art/gym/raid_boss", RaidBossManager::State::Active);
    EXPECT_FLOAT_EQ(widget->bossIcon->EffectAmount(), 0);
    widget->UpdateRaidBoss("art/gym/raid_boss", RaidBossManager::State::Hidden);
    EXPECT_FALSE(widget->container->ActiveSelf());

    int changes = 0;
    widget->onCurrentStateChange = [&changes](RaidBossManager::State) { ++changes; };
    widget->SetCurrentState(RaidBossManager::State::Active);
    widget->SetCurrentState(RaidBossManager::State::Active);
    widget->SetCurrentState(RaidBossManager::State::Inactive);
    // The state was Hidden when the handler was set: going to Active counts, Active again does
    // not, and Inactive counts.
    EXPECT_EQ(changes, 2);
}

} // namespace
