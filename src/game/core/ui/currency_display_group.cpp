/*
 * Keeps a handle to the header that woke last and passes refresh requests to whichever of its
 * display slots are filled. Callers come in through Instance, which has a header to return only
 * after Awake has run.
 */
#include "game/core/ui/currency_display_group.h"

#include "engine/scene/statics.h"
#include "game/core/ui/currency_display.h"
#include "game/data/definitions/currency_object.h"

namespace {

engine::Static<engine::Ref<CurrencyDisplayGroup>> instance;

} // namespace

CurrencyDisplayGroup* CurrencyDisplayGroup::Instance()
{
    return instance->Get();
}

void CurrencyDisplayGroup::Awake()
{
    *instance = engine::Ref<CurrencyDisplayGroup>(this);
}

void CurrencyDisplayGroup::UpdateCurrencyDisplays()
{
    // Looping over the addresses avoids copying the Refs, hence the double dereference.
    for (const auto* display : {&_energyDisplay, &_diamondsDisplay, &_rerozodeDisplay})
        if (*display)
            (*display)->UpdateUI();
}

void CurrencyDisplayGroup::UpdateDiamondDisplay()
{
    if (_diamondsDisplay)
        _diamondsDisplay->UpdateUI();
}

CurrencyDisplay* CurrencyDisplayGroup::GetCurrencyDisplay_OfCurrency(const CurrencyObject* co) const
{
    // This order decides which display wins when two show the same currency.
    for (const auto* display : {&_rerozodeDisplay, &_energyDisplay, &_diamondsDisplay})
        if (*display && RPGObjectData::Equals((*display)->currencyObjectBase(), co))
            return display->Get();
    return nullptr;
}
