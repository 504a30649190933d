#pragma once

#include "service/module.h"

namespace tavorin::service::functions {

/// The server functions of the store subsystem.
Module StoreModule();

} // namespace tavorin::service::functions
