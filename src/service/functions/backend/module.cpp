#include "service/functions/backend/module.h"

#include "service/api/call_table.h"
#include "service/functions/backend/functions.h"
#include "service/functions/backend/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.AddFunction("PreviewReward", PreviewReward);
    table.AddFunction("GrantPreviewReward", GrantPreviewReward);
    table.AddFunction("AddCurrency", AddCurrency);
    table.AddFunction("RemoveCurrency", RemoveCurrency);
    table.AddFunction("AddItem", AddItem);
    table.AddFunction("AddItemData", AddItemData);
    table.AddFunction("ModifyItem", ModifyItem);
    table.AddFunction("ModifyItemData", ModifyItemData);
    table.AddFunction("FetchInventoryHardLimit", FetchInventoryHardLimit);
    table.AddFunction("PurchaseInventorySlot", PurchaseInventorySlot);
    table.AddFunction("GrantReward", GrantReward);
}

} // namespace

Module BackendModule()
{
    return {"backend", Register, LoadBackendTitle};
}

} // namespace tavorin::service::functions
