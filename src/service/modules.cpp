/*
 * Lists the service's modules and merges the calls they register into one table, which the lookups
 * at the end expose by kind. Both list and table are built on first use and then only read, so
 * threads can share them without a lock.
 */
#include "service/api/call_table.h"
#include "service/api/module.h"
#include "service/functions/backend/module.h"
#include "service/functions/competitive/module.h"
#include "service/functions/devtools/module.h"
#include "service/functions/heroes/module.h"
#include "service/functions/live/module.h"
#include "service/functions/shell/module.h"
#include "service/functions/social/module.h"
#include "service/functions/store/module.h"
#include "service/functions/tutorials/module.h"
#include "service/functions/world_map/module.h"
#include "service/module.h"

#include <array>

namespace tavorin::service {

std::span<const Module> Modules()
{
    // The order matters beyond registration: a module's title reader may use what the modules
    // before it have loaded. The array is static because the returned span only points into it.
    static const std::array modules = {
        ApiModule(),
        functions::BackendModule(),
        functions::ShellModule(),
        functions::StoreModule(),
        functions::HeroesModule(),
        functions::WorldMapModule(),
        functions::SocialModule(),
        functions::CompetitiveModule(),
        functions::TutorialsModule(),
        functions::LiveModule(),
        functions::DevtoolsModule(),
    };
    return modules;
}

namespace {

const CallTable& Table()
{
    static const CallTable table = [] {
        CallTable built;
        for (const auto& module : Modules())
            if (module.registerCalls)
                module.registerCalls(built);
        return built;
    }();
    return table;
}

} // namespace

const std::map<std::string, CallHandler, std::less<>>& Calls()
{
    return Table().Calls();
}

// Dispatch tries these first, before it asks for a session.
const std::map<std::string, IdentityHandler, std::less<>>& Logins()
{
    return Table().Logins();
}

// These need a session, and also receive the identity keys.
const std::map<std::string, IdentityHandler, std::less<>>& IdentityCalls()
{
    return Table().IdentityCalls();
}

// Found by the FunctionName argument of ExecuteFunction, not by the request's name.
const std::map<std::string, FunctionHandler, std::less<>>& Functions()
{
    return Table().Functions();
}

} // namespace tavorin::service
