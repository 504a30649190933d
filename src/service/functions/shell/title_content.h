#pragma once

#include "service/content/title_content.h"

namespace tavorin::service::functions {

/// Reads the shell subsystem's title data: starter.json, the settings, title_data.json and downloads.json; checks every
/// item the rewards and the catalog name.
void LoadShellTitle(TitleContent& content, const TitleSource& title);

} // namespace tavorin::service::functions
