/*
 * Instantiates the navigation bar, side menu and currency header templates in a small world and
 * checks that their buttons, labels and panels are wired as the game code expects. Each test
 * writes the hub data it depends on to the RPGGameData singleton, instantiates one template and
 * reaches the result through the menu class's static Instance(). The data goes in first, since the
 * side menu, for one, is checked without any refresh after it appears. The fixture gives each test
 * a fresh world and fails a test that raised an engine fault.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/ui/currency_display.h"
#include "game/core/ui/currency_display_group.h"
#include "game/core/ui/navigation_menu.h"
#include "game/core/ui/sidebar_menu.h"
#include "game/core/ui/ui_event_listener.h"
#include "game/data/definitions/scene_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "scenes/menu/menu_templates.h"

#include <gtest/gtest.h>

namespace {

class MenuTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fault counter lives outside the fixture, so it is zeroed here; otherwise TearDown
        // could fail a test for faults raised by an earlier one.
        engine::ResetFaultCount();
        scenes::RegisterMenuTemplates();
        engine::RegisterScene("MenuTemplatesBase", [](engine::Scene& s) { s.AddRoot("Root"); });
        engine::ui::UISystem::Of(world);
        world.LoadScene("MenuTemplatesBase");
        world.Tick(1.0f / 60);
    }
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }

    engine::World world;
};

TEST_F(MenuTemplatesTest, BarButtonsRouteTheirNamesAndFollowTheHubState)
{
    RPGGameData::Instance().navigationMenuState = NavigationMenuState::Shop;
    // The bar lays its tabs out across the reference width.
    engine::Node& canvas = world.CreateNode("Canvas");
    engine::ui::RectOf(canvas).SetSizeDelta({1080, 1920});
    world.Instantiate(scenes::navigationMenuTemplate, &canvas);
    auto* bar = NavigationMenu::Instance();
    ASSERT_NE(bar, nullptr);
    const char* names[] = {"PlayButton",     "BaseButton",  "CardsButton",  "ShopButton",
                           "AllianceButton", "LobbyButton", "BattleButton", "EventsButton"};
    ASSERT_EQ(bar->_navigationMenuButtons.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const auto& button = bar->_navigationMenuButtons[i];
        EXPECT_EQ(button->Node().Name(), names[i]);
        ASSERT_NE(button->Node().Get<UIButtonListener>(), nullptr) << names[i];
        EXPECT_EQ(button->Node().Get<UIButtonListener>()->eventID, scenes::navigationEvents);
        ASSERT_NE(button->_navigationSceneData, nullptr) << names[i];
        // A button's position in the list must equal the numeric value of its menuState, so index
        // 3, ShopButton, carries Shop.
        EXPECT_EQ(static_cast<std::size_t>(button->_navigationSceneData->menuState), i);
    }
    bar->UpdateNavigationButtons();
    // Thirty frames of 1/60 s give the resize and the highlight half a second to settle before
    // their sizes are compared.
    for (int i = 0; i < 30; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(bar->_navigationMenuButtons[3]->_label->GetText(), "Shop");
    EXPECT_TRUE(bar->_navigationMenuButtons[3]->isThisStateSelected());
    // The highlight covers the selected tab, whatever width the row leaves each tab.
    EXPECT_FLOAT_EQ(bar->_highlightRect->SizeDelta().x, bar->_navigationMenuButtons[3]->sizeDelta().x);
    EXPECT_EQ(bar->_highlightRect->AnchoredPosition(), bar->_navigationMenuButtons[3]->anchoredPosiion());
}

TEST_F(MenuTemplatesTest, SideMenuShowsItsEntriesInTheLookTheHubAsksFor)
{
    RPGGameData::Instance().USE_COLORED_UI = false;
    world.Instantiate(scenes::sidebarMenuTemplate);
    auto* side = SidebarMenu::Instance();
    ASSERT_NE(side, nullptr);
    EXPECT_FALSE(side->_uiSet_Colored->ActiveSelf());
    EXPECT_TRUE(side->_uiSet_Monochrome->ActiveSelf());
    // Once the menu is up, a change of the flag is followed by ToggleUISet(), which applies it to
    // the two sets.
    RPGGameData::Instance().USE_COLORED_UI = true;
    side->ToggleUISet();
    EXPECT_TRUE(side->_uiSet_Colored->ActiveSelf());
    ASSERT_EQ(side->_sidebarButtons.size(), 4u);
    EXPECT_EQ(side->_sidebarButtons[3]->_displayLabel->GetText(), "Settings");
}

TEST_F(MenuTemplatesTest, HeaderHoldsEnergyGemsAndRerozode)
{
    RPGGameData::Instance().maxEnergyLimit = 60;
    world.Instantiate(scenes::currencyHeaderTemplate);
    world.Tick(1.0f / 60);
    auto* group = CurrencyDisplayGroup::Instance();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->_energyDisplay && group->_diamondsDisplay && group->_rerozodeDisplay);
    EXPECT_EQ(group->_energyDisplay->_label->GetText(), "0/60");
    EXPECT_EQ(group->_diamondsDisplay->_label->GetText(), "0");
    // Looking up the display's own currency must lead back to the same instance, so pointers are
    // compared rather than label text.
    EXPECT_EQ(group->GetCurrencyDisplay_OfCurrency(group->_rerozodeDisplay->currencyObjectBase()),
              group->_rerozodeDisplay.Get());
}

} // namespace
