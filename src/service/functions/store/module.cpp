#include "service/functions/store/module.h"

#include "service/api/call_table.h"
#include "service/functions/store/functions.h"
#include "service/functions/store/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.Add<protocol::functions::ConsumeEnergy>(ConsumeEnergy);
    table.AddFunction("GetPurchaseLimits", GetPurchaseLimits);
    table.AddFunction("GetCurrentRewards", GetCurrentRewards);
    table.AddFunction("InitializeBonusGems", InitializeBonusGems);
    table.AddFunction("PurchaseGacha", PurchaseGacha);
    table.AddFunction("PurchaseEnergy", PurchaseEnergy);
    table.AddFunction("BulkPurchase", BulkPurchase);
    table.AddFunction("PurchaseWithLimits", PurchaseWithLimits);
}

} // namespace

Module StoreModule()
{
    return {"store", Register, LoadStoreTitle};
}

} // namespace tavorin::service::functions
