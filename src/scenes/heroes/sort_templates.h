#pragma once

namespace scenes {

/// Registers the shared sort window ("SortWindow") with its rows ("SortOptionRow"), and the hero
/// filter pop-up ("MessageCharacterFilter").
void RegisterSortTemplates();

} // namespace scenes
