#pragma once

namespace drive {

/// Registers "HeroPanelsGallery": signs in, gives the account a party with gear, and offers the
/// hero panels that the viewers hold (team information first) behind one button each.
void RegisterHeroPanelsGallery();

} // namespace drive
