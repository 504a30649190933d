#pragma once

#include "service/module.h"

namespace tavorin::service::functions {

/// The server functions of the tutorials subsystem.
Module TutorialsModule();

} // namespace tavorin::service::functions
