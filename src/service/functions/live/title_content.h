#pragma once

#include "service/content/title_content.h"

namespace tavorin::service::functions {

/// Reads the live subsystem's title data: live_rewards.json, with the revive price of the game's definitions.
void LoadLiveTitle(TitleContent& content, const TitleSource& title);

} // namespace tavorin::service::functions
