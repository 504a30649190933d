/*
 * Sets the tab toggles from a class-wide request on enable, then puts this controller's default
 * back, so a request lasts for one enable.
 */
#include "game/heroes/team_screen_tab_controller.h"

#include "engine/ui/toggle.h"

void TeamScreenTabController::SwitchTab(TabsType)
{
    const TabsType open = *tabToOpen;
    if (_deckView)
        _deckView->SetIsOn(open == TabsType::DECK);
    if (_gearView)
        _gearView->SetIsOn(open == TabsType::GEAR);
    if (_itemView)
        _itemView->SetIsOn(open == TabsType::ITEM);
}

void TeamScreenTabController::OnEnable()
{
    SwitchTab(*tabToOpen);
    *tabToOpen = defaultTab;
}
