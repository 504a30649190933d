#pragma once

#include "service/module.h"

namespace tavorin::service::functions {

/// The server functions of the backend subsystem.
Module BackendModule();

} // namespace tavorin::service::functions
