#pragma once

#include "service/module.h"

namespace tavorin::service::functions {

/// The server functions of the world map subsystem.
Module WorldMapModule();

} // namespace tavorin::service::functions
