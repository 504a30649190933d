#pragma once

#include "service/module.h"

namespace tavorin::service::functions {

/// The server functions of the social subsystem.
Module SocialModule();

} // namespace tavorin::service::functions
