/*
 * Decides when a spent pass is worth asking the backend about, and copies the answer into the
 * account's local currency records. Due compares those local counts with the cached recharge data
 * and does no fetching itself. StoreCachedBalances is for after a fetch, since it reads the same
 * cache.
 */
#include "game/world_map/dungeons/dungeon_pass_refill.h"

#include "game/backend/data_caches.h"
#include "game/backend/virtual_currency_codes.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_currency_data.h"

using Brelvik::Social::InventoryAPI;

namespace {

// A pass with no currency code or no recharge record is never due. With a maximum of 3, 2 owned
// and a recharge time of 12:00, it is not due at 11:59 and due from 12:00.
bool PassDue(const std::string& pass, const engine::DateTime& serverNow)
{
    const auto code = backend::VirtualCurrencyToKeyChecker(pass);
    if (!code)
        return false;
    const auto recharge = InventoryAPI::GetVirtualCurrencyRechargeTime(*code);
    if (!recharge)
        return false;
    const int owned = RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(pass);
    if (owned >= recharge->RechargeMax)
        return false;
    // A read that found the pass full gives no time to wait for: the pass went below its maximum afterwards.
    return recharge->SecondsToRecharge <= 0 || serverNow >= recharge->RechargeTime;
}

} // namespace

bool DungeonPassRefill::Due(const std::vector<std::string>& passes, const engine::DateTime& serverNow)
{
    // Tested before the cache, so an empty list asks for nothing even when the inventory was never
    // read.
    if (passes.empty())
        return false;
    if (!InventoryAPI::IsInitialized())
        return true;
    for (const auto& pass : passes)
        if (PassDue(pass, serverNow))
            return true;
    return false;
}

void DungeonPassRefill::StoreCachedBalances(const std::vector<std::string>& passes)
{
    auto& account = RPGGameData::Instance().AccountData();
    for (const auto& pass : passes) {
        const auto code = backend::VirtualCurrencyToKeyChecker(pass);
        if (!code)
            continue;
        const int balance = InventoryAPI::GetVirtualCurrency(*code);
        if (auto stack = account.GetSaveableCurrencyData(pass)) {
            // Only a changed balance marks the record dirty.
            if (stack->currentValue != balance) {
                stack->currentValue = balance;
                stack->SetDirty();
            }
        } else {
            account.AddVirtualCurrency(pass, balance, false);
        }
    }
}
