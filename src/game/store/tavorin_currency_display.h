#pragma once

#include "game/backend/item_tags.h"
#include "game/core/ui/currency_display.h"

namespace Brelvik::Tavorin {

/// A currency display that also refreshes after every inventory sync of consumables, which covers
/// balances that the backend changed.
class TavorinCurrencyDisplay : public CurrencyDisplay {
public:
    /// Refreshes for consumable syncs; other kinds are ignored.
    void Refresh(ItemTags itemClass);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Brelvik::Tavorin
