#pragma once

#include "service/content/title_content.h"

namespace tavorin::service::functions {

/// Reads the social subsystem's title data: social.json and statistics.json.
void LoadSocialTitle(TitleContent& content, const TitleSource& title);

} // namespace tavorin::service::functions
