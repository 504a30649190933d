#include "service/functions/shell/module.h"

#include "service/api/call_table.h"
#include "service/functions/shell/functions.h"
#include "service/functions/shell/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.AddFunction("CheckApplicationVersion", CheckApplicationVersion);
    table.AddFunction("CheckCodexUpdate", CheckCodexUpdate);
    table.AddFunction("CheckCampaignUpdates", CheckCampaignUpdates);
    table.AddFunction("GetServerTime", GetServerTime);
    table.AddFunction("GetRandomIndex", GetRandomIndex);
    table.AddFunction("GrantInitialItems", GrantInitialItems);
}

} // namespace

Module ShellModule()
{
    return {"shell", Register, LoadShellTitle};
}

} // namespace tavorin::service::functions
