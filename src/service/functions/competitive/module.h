#pragma once

#include "service/module.h"

namespace tavorin::service::functions {

/// The server functions of the competitive subsystem.
Module CompetitiveModule();

} // namespace tavorin::service::functions
