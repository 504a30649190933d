/*
 * Notes the wanted shop tab in the shared RPGGameData; neither method opens the shop itself.
 */
#include "game/shell/lobby_recruit_button.h"

#include "game/data/hub/rpg_game_data.h"
#include "game/data/hub/shop_focus.h"

void LobbyRecruitButton::SetShopTabToRecruit()
{
    RPGGameData::Instance().shopTabToFocus = ShopTab::Recruit;
}

void LobbyRecruitButton::SetShopTabToPack()
{
    RPGGameData::Instance().shopTabToFocus = ShopTab::Pack;
}
