#pragma once

#include "service/content/title_content.h"

namespace tavorin::service::functions {

/// Reads the heroes subsystem's title data: upgrades.json, with the card curve, the power-up chips, the rarities and
/// the fragments of the game's definitions.
void LoadHeroesTitle(TitleContent& content, const TitleSource& title);

} // namespace tavorin::service::functions
