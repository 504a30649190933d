/*
 * Applies a payment or harvest to the account first, then sends the same amount to the backend and
 * redraws the header.
 */
#include "game/base/base_wallet.h"

#include "game/core/ui/currency_display_group.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/inventory_cloud.h"

#include <string>

namespace BaseWallet {

namespace {

void RefreshHeader()
{
    if (CurrencyDisplayGroup* header = CurrencyDisplayGroup::Instance())
        header->UpdateCurrencyDisplays();
}

} // namespace

bool Spend(std::string_view currencyID, int amount)
{
    // A cost of 0 or less counts as paid, without touching the account or the backend.
    if (amount <= 0)
        return true;
    // A refused payment returns here, before anything is sent.
    if (!RPGGameData::Instance().AccountData().ConsumeResource(currencyID, amount, false))
        return false;
    InventoryCloud::SendRemoveCurrency(std::string(currencyID), amount, {});
    RefreshHeader();
    return true;
}

void Earn(std::string_view currencyID, int amount)
{
    if (amount <= 0)
        return;
    RPGGameData::Instance().AccountData().AddResource(currencyID, "", amount, false);
    InventoryCloud::SendAddCurrency(std::string(currencyID), amount, {});
    RefreshHeader();
}

} // namespace BaseWallet
