#pragma once

#include "service/content/title_content.h"

namespace tavorin::service::functions {

/// Reads the world map subsystem's title data: dungeons.json.
void LoadWorldMapTitle(TitleContent& content, const TitleSource& title);

} // namespace tavorin::service::functions
