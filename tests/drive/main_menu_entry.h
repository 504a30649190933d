#pragma once

namespace drive {

/// Registers "MainMenuSignedIn": signs in with a test account, gives it a party led by a hero and
/// some currency, then opens "MainMenu", so the menu can be driven before the start-up reaches it.
void RegisterMainMenuEntry();

} // namespace drive
