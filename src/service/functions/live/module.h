#pragma once

#include "service/module.h"

namespace tavorin::service::functions {

/// The server functions of the live subsystem.
Module LiveModule();

} // namespace tavorin::service::functions
