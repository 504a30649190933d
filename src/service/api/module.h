#pragma once

#include "service/module.h"

namespace tavorin::service {

/// The backend's plain calls: player and title data, catalog, inventory, statistics, friends, store, events.
Module ApiModule();

} // namespace tavorin::service
