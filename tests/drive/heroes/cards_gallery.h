#pragma once

namespace drive {

/// Registers "CardsGallery": signs in, gives the account heroes, gear, stacks and three parties,
/// then shows the editable party display with a row of draggable heroes, and a second page with
/// every card face.
void RegisterCardsGallery();

} // namespace drive
