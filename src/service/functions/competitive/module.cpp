#include "service/functions/competitive/module.h"

#include "service/api/call_table.h"

namespace tavorin::service::functions {

namespace {

void RegisterCalls(CallTable&) {}

} // namespace

Module CompetitiveModule()
{
    return {.name = "competitive", .registerCalls = RegisterCalls};
}

} // namespace tavorin::service::functions
