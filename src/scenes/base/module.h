#pragma once

#include "scenes/module.h"

namespace scenes {

Module BaseModule();

} // namespace scenes
