/*
 * Ties the store's request types to the functions that handle them and hands the result out as one
 * Module. StoreModule passes Register, which fills the call table, and LoadStoreTitle, which reads
 * the title data those handlers work from.
 */
#include "service/functions/store/module.h"

#include "service/api/call_table.h"
#include "service/functions/store/functions.h"
#include "service/functions/store/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.Add<protocol::functions::ConsumeEnergy>(ConsumeEnergy);
    table.Add<protocol::functions::GetPurchaseLimits>(GetPurchaseLimits);
    table.Add<protocol::functions::GetCurrentRewards>(GetCurrentRewards);
    table.Add<protocol::functions::InitializeBonusGems>(InitializeBonusGems);
    table.Add<protocol::functions::PurchaseGacha>(PurchaseGacha);
    table.Add<protocol::functions::PurchaseEnergy>(PurchaseEnergy);
    table.Add<protocol::functions::BulkPurchase>(BulkPurchase);
    table.Add<protocol::functions::PurchaseWithLimits>(PurchaseWithLimits);
    // These two take their types from protocol::calls and answer a plain ValidatePurchaseResult,
    // not an optional.
    table.Add<protocol::calls::ValidateGooglePlayPurchase>(ValidateGooglePlayPurchase);
    table.Add<protocol::calls::ValidateIOSReceipt>(ValidateIOSReceipt);
}

} // namespace

Module StoreModule()
{
    return {"store", Register, LoadStoreTitle};
}

} // namespace tavorin::service::functions
