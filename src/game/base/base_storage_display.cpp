/*
 * Shows each currency's amount against its storage cap. The values are read every frame, but a
 * line's text and bar are touched only when one of them has changed.
 */
#include "game/base/base_storage_display.h"

#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"

#include <algorithm>

void BaseStorageDisplay::Update()
{
    const auto& hub = RPGGameData::Instance();
    const auto& account = hub.AccountData();
    Refresh(gold, account.GetSaveableCurrencyCurrentValue(gold.currencyID), hub.totalGoldStorage());
    Refresh(rerozode, account.GetSaveableCurrencyCurrentValue(rerozode.currencyID), hub.totalRerozodeStorage());
}

void BaseStorageDisplay::Refresh(Line& line, long long amount, long long cap)
{
    // Both shown values start at -1, so a first amount of 0 still draws.
    if (amount == line.shownAmount && cap == line.shownCap)
        return;
    line.shownAmount = amount;
    line.shownCap = cap;
    if (line.label)
        line.label->SetText(engine::Format("{0:N0}", amount) + " / " + engine::Format("{0:N0}", cap));
    // 750 of 1000 fills 0.75, an amount over the cap stays at 1, and a cap of 0 gives an empty bar
    // instead of a division by zero.
    if (line.fill)
        line.fill->SetFillAmount(cap > 0 ? std::clamp(static_cast<float>(amount) / static_cast<float>(cap), 0.0f, 1.0f)
                                         : 0.0f);
}
