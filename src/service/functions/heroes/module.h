#pragma once

#include "service/module.h"

namespace tavorin::service::functions {

/// The server functions of the heroes subsystem.
Module HeroesModule();

} // namespace tavorin::service::functions
