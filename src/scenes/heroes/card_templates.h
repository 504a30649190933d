#pragma once

#include <string_view>

namespace engine {
class Node;
}
class LoadoutDisplay;

namespace scenes {

/// Which party display BuildLoadoutDisplay makes.
enum class LoadoutKind {
    /// Shows the party.
    Plain,
    /// Hero slots take dragged hero cards.
    Draggable,
    /// Draggable hero slots over tap-to-swap gear slots, as the deck builder edits them.
    DeckBuilder,
    /// Hero slots edited by taps; a gadget's hold opens the deck builder on it.
    TapSwap,
};
LoadoutDisplay& BuildLoadoutDisplay(engine::Node& root, std::string_view events, LoadoutKind kind, bool nameField);

/// Builds a party display (name, power, mana, stepping buttons, five hero and five gear slots)
/// under `root`; its buttons broadcast under `events`. An editable one takes dragged hero cards.
/// With `nameField` the party's name is a text field. Returns the display.
LoadoutDisplay& BuildLoadoutDisplay(engine::Node& root, std::string_view events, bool editable = true,
                                    bool nameField = false);

/// Registers the card templates ("HeroPartyCard", "HeroListCard", "HeroFullCard", "HeroEnemyCard", "GearCard", ...)
/// and "LoadoutDisplay".
void RegisterCardTemplates();

} // namespace scenes
