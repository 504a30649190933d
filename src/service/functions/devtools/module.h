#pragma once

#include "service/module.h"

namespace tavorin::service::functions {

/// The testers' server functions, which answer only while the settings turn developer functions on.
Module DevtoolsModule();

} // namespace tavorin::service::functions
