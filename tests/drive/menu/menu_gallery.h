#pragma once

namespace drive {

/// Registers "MenuGallery": the currency header, the side menu and the navigation bar over one
/// panel per menu section, switched by the bar's buttons.
void RegisterMenuGallery();

} // namespace drive
