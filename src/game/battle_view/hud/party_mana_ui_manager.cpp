/*
 * Joins each PartyMana to its ManaPoolUI: the widget is first given the present counts and then
 * hooked to the pool's events.
 */
#include "game/battle_view/hud/party_mana_ui_manager.h"

#include "game/battle/sides/party_mana.h"
#include "game/battle_view/hud/mana_pool_ui.h"

void PartyManaUIManager::PartyManaGroup::Try_Initialize()
{
    if (!partyMana || !manaPoolUI)
        return;
    ManaPoolUI* ui = manaPoolUI.Get();
    // Later counts come through onManaUpdate; this call shows the ones the pool holds already.
    ui->UpdateValues(partyMana->currentMana(), partyMana->_currentMaxMana());
    partyMana->onManaUpdate.Add(ui, &ManaPoolUI::UpdateValues);
    partyMana->onManaIncrease.Add(ui, &ManaPoolUI::OnManaIncrease);
    partyMana->onManaDecrease.Add(ui, &ManaPoolUI::OnManaDecrease);
    partyMana->onManaInsuffcient.Add(ui, &ManaPoolUI::OnManaInsufficient);
    partyMana->onPeekMana.Add(ui, &ManaPoolUI::OnPartyManaPeek);
}

void PartyManaUIManager::Initialize()
{
    playerManaGroup.Try_Initialize();
    enemyManaGroup.Try_Initialize();
}
