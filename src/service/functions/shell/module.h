#pragma once

#include "service/module.h"

namespace tavorin::service::functions {

/// The server functions of the shell subsystem.
Module ShellModule();

} // namespace tavorin::service::functions
