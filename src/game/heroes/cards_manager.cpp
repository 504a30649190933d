/*
 * Writes the card count, alone or with its limit (12 of 50 reads 12/50), into an optional label.
 */
#include "game/heroes/cards_manager.h"

#include "engine/text/format.h"
#include "engine/ui/text.h"

void BaseCardsManager::UpdateCardCount(int count, int limit)
{
    if (cardsCount)
        cardsCount->SetText(engine::Format("{0}/{1}", count, limit));
}

void BaseCardsManager::UpdateCardCount(int count)
{
    if (cardsCount)
        cardsCount->SetText(engine::Format("{0}", count));
}
