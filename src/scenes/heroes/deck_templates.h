#pragma once

namespace scenes {

/// Registers the cards tab ("CardsTabRoot"), the deck builder scene ("DeckBuilder") and the hero
/// filter pop-up ("MessageCharacterFilter").
void RegisterDeckTemplates();

} // namespace scenes
