#pragma once

namespace drive {

/// Registers "BaseTrainingGallery": the training centre's window over a signed-in account, opened as
/// the base's access menu opens it, with a way on to the main menu.
void RegisterBaseTrainingGallery();

} // namespace drive
