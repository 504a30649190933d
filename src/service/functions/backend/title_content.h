#pragma once

#include "service/content/title_content.h"

namespace tavorin::service::functions {

/// Reads the backend subsystem's title data: catalog.json, economy.json, rewards.json and levels.json, with the
/// item names, sell prices, account level curve, energy curve and level costs of the game's definitions.
void LoadBackendTitle(TitleContent& content, const TitleSource& title);

} // namespace tavorin::service::functions
