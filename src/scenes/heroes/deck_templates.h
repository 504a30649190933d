#pragma once

namespace scenes {

/// Registers the cards tab ("CardsTabRoot"), the deck builder scene ("DeckBuilder"), the hero
/// filter pop-up ("MessageCharacterFilter") and the older party editor ("PartyTapEditor") with its own screen.
void RegisterDeckTemplates();

/// The older party editor's screen, which no menu opens; its close returns to the menu.
inline constexpr const char* partyTapEditorScreen = "PartyTapEditorScreen";

} // namespace scenes
