#pragma once

namespace drive {

/// Registers "BaseTrainingGallery": the base's feature windows (the training centre's first) over a
/// signed-in account, each opened as the base's access menu opens it, with a way on to the main menu.
void RegisterBaseTrainingGallery();

} // namespace drive
