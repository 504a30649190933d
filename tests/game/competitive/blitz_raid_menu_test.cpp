/*
 * Checks the raid overlay's clock and its counting points against a small world stepped at 60
 * frames a second. The clock is driven through the manager's static tick event and the points
 * through a direct call, after which frames are run to let the animations play.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "game/competitive/blitz_raid/blitz_raid_menu.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Overlay {
    engine::World world;
    BlitzRaidMenu* menu = nullptr;
    engine::ui::Text* timer = nullptr;
    engine::ui::Text* current = nullptr;

    Overlay()
    {
        // The texts are created and handed to the menu before the first tick, so they are in place
        // when its first frame runs. The world owns the nodes, and the pointers here are valid as
        // long as it lives.
        auto& root = world.CreateNode("BlitzRaidMenu");
        timer = &root.AddChild("Timer").Add<engine::ui::Text>();
        current = &root.AddChild("CurrentPoints").Add<engine::ui::Text>();
        menu = &root.Add<BlitzRaidMenu>();
        menu->m_GameTimerText = timer;
        menu->m_CurrentPointsText = current;
        world.Tick(1.0f / 60);
    }

    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            world.Tick(1.0f / 60);
    }
};

TEST(BlitzRaidOverlay, TheClockSwellsOnEachTenUntilTwentyAndTurnsRedFromTen)
{
    struct Case {
        int secondsLeft;
        bool swells;
        bool red;
    };
    for (const auto& [secondsLeft, swells, red] :
         {Case{55, false, false}, Case{50, true, false}, Case{45, false, false}, Case{20, true, false},
          Case{11, false, false}, Case{10, false, true}, Case{0, false, true}}) {
        // A new overlay for each case keeps colour and scale from carrying over.
        Overlay overlay;
        // The text is shown just as the event gives it, even "00:0" for zero, while the number
        // decides colour and swelling. Ten is a multiple of ten too, but it only turns the clock
        // red.
        BlitzRaidManager::OnBlitzRaidTimerTickSec().Raise(secondsLeft, "00:" + std::to_string(secondsLeft));
        EXPECT_EQ(overlay.timer->VisibleText(), "00:" + std::to_string(secondsLeft));
        EXPECT_EQ(overlay.timer->GetColor(), red ? engine::Color::Red() : engine::Color::Black()) << secondsLeft;
        overlay.Run(0.4f);
        EXPECT_EQ(overlay.timer->Node().LocalScale().x > 1.2f, swells) << secondsLeft;
        // The flash goes back to the colour the tick gave.
        overlay.Run(1);
        EXPECT_EQ(overlay.timer->GetColor(), red ? engine::Color::Red() : engine::Color::Black()) << secondsLeft;
        EXPECT_FLOAT_EQ(overlay.timer->Node().LocalScale().x, 1) << secondsLeft;
    }
}

TEST(BlitzRaidOverlay, AHitDuringTheCountOfAnotherEndsAtWhatWasShownPlusItsOwnPoints)
{
    Overlay overlay;
    overlay.menu->SetCurrentPoints(100);
    overlay.Run(0.25f);
    // The count has to be caught partway, or the next call would not interrupt anything. If 40
    // were shown here, the end would be 1040 and not 1100: the rest of the first count is dropped.
    const double shown = overlay.menu->CurrentPoints();
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 100);
    overlay.menu->SetCurrentPoints(1000);
    overlay.Run(1);
    EXPECT_FLOAT_EQ(static_cast<float>(overlay.menu->CurrentPoints()), static_cast<float>(shown + 1000));
    EXPECT_NE(overlay.current->VisibleText().find(engine::Format("{0:N0}", static_cast<float>(shown + 1000))),
              std::string::npos)
        << overlay.current->VisibleText();
}

} // namespace
