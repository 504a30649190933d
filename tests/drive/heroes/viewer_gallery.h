#pragma once

namespace drive {

/// Registers "ViewerGallery": signs in as the viewer's player, brings the account in from the backend
/// (the starter grant on the first start), and opens the hero viewer on the owned heroes.
void RegisterViewerGallery();

} // namespace drive
