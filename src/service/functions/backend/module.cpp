/*
 * Packs the backend subsystem into one Module value: its name, the function that fills a call
 * table, and LoadBackendTitle.
 */
#include "service/functions/backend/module.h"

#include "service/api/call_table.h"
#include "service/functions/backend/functions.h"
#include "service/functions/backend/title_content.h"

namespace tavorin::service::functions {

namespace {

// A handler needs a line here to be reached through this table. The wire type and the handler
// share a name, and the `wire::` prefix tells them apart.
void Register(CallTable& table)
{
    table.Add<wire::PreviewReward>(PreviewReward);
    table.Add<wire::GrantPreviewReward>(GrantPreviewReward);
    table.Add<wire::AddCurrency>(AddCurrency);
    table.Add<wire::RemoveCurrency>(RemoveCurrency);
    table.Add<wire::AddItem>(AddItem);
    table.Add<wire::AddItemData>(AddItemData);
    table.Add<wire::ModifyItem>(ModifyItem);
    table.Add<wire::ModifyItemData>(ModifyItemData);
    table.Add<wire::FetchInventoryHardLimit>(FetchInventoryHardLimit);
    table.Add<wire::PurchaseInventorySlot>(PurchaseInventorySlot);
    table.Add<wire::GrantReward>(GrantReward);
}

} // namespace

Module BackendModule()
{
    return {"backend", Register, LoadBackendTitle};
}

} // namespace tavorin::service::functions
