#pragma once

#include "service/content/title_content.h"

namespace tavorin::service::functions {

/// Reads the backend subsystem's title data: catalog.json, economy.json (with the account level curve and the
/// energy curve of the game's definitions), rewards.json and levels.json.
void LoadBackendTitle(TitleContent& content, const TitleSource& title);

} // namespace tavorin::service::functions
