/*
 * Sets up the tutorials module, which has a name but adds no calls to the table.
 */
#include "service/functions/tutorials/module.h"

#include "service/api/call_table.h"

namespace tavorin::service::functions {

namespace {

void RegisterCalls(CallTable&) {}

} // namespace

Module TutorialsModule()
{
    return {.name = "tutorials", .registerCalls = RegisterCalls};
}

} // namespace tavorin::service::functions
