#pragma once

#include <string_view>

namespace engine {
class Node;
}
class LoadoutDisplay;

namespace scenes {

/// Builds a party display (name, power, mana, stepping buttons, five hero and five gear slots)
/// under `root`; its buttons broadcast under `events`. An editable one takes dragged hero cards.
/// With `nameField` the party's name is a text field. Returns the display.
LoadoutDisplay& BuildLoadoutDisplay(engine::Node& root, std::string_view events, bool editable = true,
                                    bool nameField = false);

/// Registers the card templates ("HeroPartyCard", "HeroListCard", "HeroFullCard", "HeroEnemyCard", "GearCard", ...)
/// and "LoadoutDisplay".
void RegisterCardTemplates();

} // namespace scenes
