#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

class CurrencyDisplay;
class CurrencyObject;

/// The menu header's three displays, so that features can refresh them after server-side changes.
class CurrencyDisplayGroup : public engine::Component {
public:
    /// The header of the menu scene last created; nullptr when none lives.
    static CurrencyDisplayGroup* Instance();

    engine::Ref<CurrencyDisplay> _energyDisplay;
    engine::Ref<CurrencyDisplay> _diamondsDisplay;
    engine::Ref<CurrencyDisplay> _rerozodeDisplay;

    /// Energy, gems, rerozode, in that order; empty slots are skipped.
    void UpdateCurrencyDisplays();
    void UpdateDiamondDisplay();
    /// The first of the rerozode, energy and gems displays showing `co`; nullptr when none does.
    CurrencyDisplay* GetCurrencyDisplay_OfCurrency(const CurrencyObject* co) const;

protected:
    void Awake() override;
};
