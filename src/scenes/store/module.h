#pragma once

#include "scenes/module.h"

namespace scenes {

/// The shop tab of the main menu: its root, its four panels and their templates, and the main menu's answer
/// to "OnShopBtn".
Module ShopModule();

} // namespace scenes
