/*
 * Finishes a party edit in order: save, show the party again, then raise the change event.
 */
#include "game/heroes/tap_swap_mode.h"

#include "game/heroes/deck_managers.h"

void CommitPartyChange(LoadoutDisplay* display)
{
    if (auto* builder = DeckBuilderManager::Instance())
        builder->SaveChanges();
    if (display)
        display->SelectParty(display->loadedParty(), {});
    LoadoutDisplayEditableDraggable::onPartyChanges->Raise();
}
