#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace scenes {

/// Builds an editable party display (name, power, mana, stepping buttons, five hero and five gear
/// slots) under `root`; its buttons broadcast under `events`.
void BuildLoadoutDisplay(engine::Node& root, std::string_view events);

/// Registers the card templates ("HeroPartyCard", "HeroListCard", "HeroFullCard", "GearCard", ...)
/// and "LoadoutDisplay".
void RegisterCardTemplates();

} // namespace scenes
