#pragma once

#include "scenes/module.h"

namespace scenes {

/// The social screens: the friends screen and its templates.
Module SocialScenesModule();

} // namespace scenes
