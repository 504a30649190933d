/*
 * Listens for inventory syncs only while enabled, and refreshes once on enabling by passing itself
 * the consumable tag, which catches up on any sync raised while it was disabled.
 */
#include "game/store/tavorin_currency_display.h"

#include "game/backend/inventory_methods.h"

namespace Brelvik::Tavorin {

void TavorinCurrencyDisplay::OnEnable()
{
    CurrencyDisplay::OnEnable();
    InventoryMethods::OnSync->Add(this, &TavorinCurrencyDisplay::Refresh);
    Refresh(ItemTags::consumable);
}

void TavorinCurrencyDisplay::OnDisable()
{
    CurrencyDisplay::OnDisable();
    InventoryMethods::OnSync->Remove(this, &TavorinCurrencyDisplay::Refresh);
}

void TavorinCurrencyDisplay::Refresh(ItemTags itemClass)
{
    if (itemClass == ItemTags::consumable)
        UpdateUI();
}

} // namespace Brelvik::Tavorin
