#pragma once

namespace drive {

/// Registers "CardInfoGallery": signs in, brings the account in from the backend with spare heroes and
/// gear, and opens the older card info viewers on the owned cards or on their sample cards.
void RegisterCardInfoGallery();

} // namespace drive
