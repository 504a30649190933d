#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace scenes {

/// Builds a party display (name, power, mana, stepping buttons, five hero and five gear slots)
/// under `root`; its buttons broadcast under `events`. An editable one takes dragged hero cards.
void BuildLoadoutDisplay(engine::Node& root, std::string_view events, bool editable = true);

/// Registers the card templates ("HeroPartyCard", "HeroListCard", "HeroFullCard", "HeroEnemyCard", "GearCard", ...)
/// and "LoadoutDisplay".
void RegisterCardTemplates();

} // namespace scenes
