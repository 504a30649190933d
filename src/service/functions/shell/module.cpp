/*
 * Builds the "shell" module: Register maps each shell call type to its handler in the call table,
 * and LoadShellTitle goes along as the title loader.
 */
#include "service/functions/shell/module.h"

#include "protocol/functions/shell.h"
#include "service/api/call_table.h"
#include "service/functions/shell/functions.h"
#include "service/functions/shell/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.Add<protocol::functions::CheckApplicationVersion>(CheckApplicationVersion);
    table.Add<protocol::functions::CheckCodexUpdate>(CheckCodexUpdate);
    table.Add<protocol::functions::CheckCampaignUpdates>(CheckCampaignUpdates);
    table.Add<protocol::functions::GetServerTime>(GetServerTime);
    table.Add<protocol::functions::GetRandomIndex>(GetRandomIndex);
    table.Add<protocol::functions::GrantInitialItems>(GrantInitialItems);
}

} // namespace

// The module only carries the two functions; calling them is left to whoever receives it.
Module ShellModule()
{
    return {"shell", Register, LoadShellTitle};
}

} // namespace tavorin::service::functions
