/*
 * Checks how the shop chooses its tab and section, and on which weekdays rank-up chips are sold.
 * The requested tab and section live in game data shared by all tests, so each case writes the
 * value it depends on. Shop builds a controller with its panels and toggles, and Shown reads the
 * result back from the panels' active flags. The chip test needs only a handler that is given a
 * server time.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/time/date_time.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/store/research_center_handler.h"
#include "game/store/shop_controller.h"

#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;

/// A shop root with its four panels and four grouped toggles, recruitment on, as the shop tab builds it.
struct Shop {
    engine::World world;
    ShopController* controller = nullptr;
    engine::Node* panels[4] = {};

    explicit Shop(ShopTab asked)
    {
        // Stored before the controller exists, because the tab to open is taken from this shared
        // value and not passed to the controller.
        RPGGameData::Instance().shopTabToFocus = asked;
        // Lasts to the end of the constructor, so it spans both the creation of the nodes and the
        // assignment of every panel and toggle the controller works with.
        engine::World::BuildScope scope;
        auto& root = world.CreateNode("ShopTabRoot");
        auto& group = root.Add<ui::ToggleGroup>();
        controller = &root.Add<ShopController>();
        const char* names[] = {"Recruit", "Pack", "Material", "Currency"};
        ui::Toggle* toggles[4] = {};
        for (int i = 0; i < 4; ++i) {
            panels[i] = &root.AddChild(std::string(names[i]) + "Panel");
            panels[i]->SetActive(i == 0);
            toggles[i] = &root.AddChild(std::string(names[i]) + "Tab").Add<ui::Toggle>();
            toggles[i]->SetGroup(&group);
            toggles[i]->SetIsOn(i == 0, false);
        }
        controller->recruitPanel = panels[0];
        controller->packPanel = panels[1];
        controller->materialPanel = panels[2];
        controller->currencyPanel = panels[3];
        controller->recruitToggle = toggles[0];
        controller->packToggle = toggles[1];
        controller->materialToggle = toggles[2];
        controller->currencyToggle = toggles[3];
    }

    /// The one panel shown, or -1 when not exactly one is.
    int Shown() const
    {
        int shown = -1;
        for (int i = 0; i < 4; ++i)
            if (panels[i]->ActiveSelf()) {
                // A second active panel ends the search at once, so an overlap is not mistaken for
                // whichever panel comes last.
                if (shown != -1)
                    return -1;
                shown = i;
            }
        return shown;
    }
};

} // namespace

TEST(ShopNavigation, TheAskedTabIsTheOnlyPanelShown)
{
    // "shown" is an index into the panels and "stored" is the shared value afterwards. Default and
    // Current name no panel of their own: both open panel 0 and are written back as Recruit.
    struct Case {
        ShopTab asked;
        int shown;
        ShopTab stored;
    };
    for (const Case& c : {Case{ShopTab::Currency, 3, ShopTab::Currency}, Case{ShopTab::Material, 2, ShopTab::Material},
                          Case{ShopTab::Pack, 1, ShopTab::Pack}, Case{ShopTab::Default, 0, ShopTab::Recruit},
                          Case{ShopTab::Current, 0, ShopTab::Recruit}}) {
        Shop shop(c.asked);
        EXPECT_EQ(shop.Shown(), c.shown) << static_cast<int>(c.asked);
        EXPECT_EQ(RPGGameData::Instance().shopTabToFocus, c.stored);
        // A second switch while open leaves one panel too.
        shop.controller->SetShopTabToFocus(ShopTab::Currency);
        EXPECT_EQ(shop.Shown(), 3);
    }
}

TEST(ShopNavigation, FocusSetterKeepsTheSectionOnlyWhileTheShopIsClosed)
{
    {
        // A world without a shop controller plays the closed shop. The block destroys it before
        // Shop below creates a world of its own.
        engine::World world;
        ShopFocusSetter::SetFocus(ShopTab::Currency, ShopSection::Energy);
        EXPECT_EQ(RPGGameData::Instance().shopSectionToFocus, ShopSection::Energy);
    }
    Shop shop(ShopTab::Recruit);
    ShopSection heard = ShopSection::Default;
    ShopController::OnSectionFocus->Add(shop.controller, [&](ShopSection section) { heard = section; });
    ShopFocusSetter::SetFocus(ShopTab::Currency, ShopSection::Energy);
    EXPECT_EQ(shop.Shown(), 3);
    EXPECT_EQ(heard, ShopSection::Energy);
    // With the shop open the section goes out through the event, and the stored value returns to
    // Current so that the request is not left behind.
    EXPECT_EQ(RPGGameData::Instance().shopSectionToFocus, ShopSection::Current);
    ShopFocusSetter::SetFocus(ShopTab::Currency, ShopSection::Gem);
    // This call finds the currency panel already showing, and its section stays stored, unlike
    // Energy in the call before.
    EXPECT_EQ(RPGGameData::Instance().shopSectionToFocus, ShopSection::Gem);
}

TEST(ShopNavigation, RankUpChipsFollowTheServersWeekdayInUniversalTime)
{
    engine::World world;
    auto& handler = world.CreateNode("Materials").Add<ResearchCenterHandler>();
    handler.chipsDictionary = {{engine::DayOfWeek::Wednesday, "Material_RankUpChip"}};
    // The times sit close to midnight on purpose: one hour later than Wednesday 23:30 is Thursday,
    // and one hour earlier than Saturday 00:10 is Friday, so a shift into another time zone would
    // change the result. Wednesday sells just the chip listed for it, Tuesday has no entry and
    // sells neither, and Saturday sells both, even the one the dictionary does not list.
    struct Case {
        engine::DateTime serverTime;
        bool chipSold;
        bool otherChipSold;
    };
    using engine::DateTimeKind;
    // 2026-12-30 is a Wednesday, 2027-01-02 a Saturday.
    for (const Case& c : {Case{engine::DateTime(2026, 12, 30, 23, 30, 0, DateTimeKind::Utc), true, false},
                          Case{engine::DateTime(2026, 12, 29, 10, 0, 0, DateTimeKind::Utc), false, false},
                          Case{engine::DateTime(2027, 1, 2, 0, 10, 0, DateTimeKind::Utc), true, true}}) {
        handler.SetServerTime(c.serverTime);
        EXPECT_EQ(handler.ChipAvailability("Material_RankUpChip"), c.chipSold);
        EXPECT_EQ(handler.ChipAvailability("Material_RankUpChip_Fire"), c.otherChipSold);
    }
}
