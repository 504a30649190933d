#pragma once

#include "scenes/module.h"

namespace scenes {

/// The friendship quest screen ("FriendshipQuest", loaded over the main menu) and its row, milestone and reward
/// templates.
void RegisterQuestScenes(engine::World& world);

/// The quest screen as a module of its own, beside the social module's definitions.
Module FriendshipQuestModule();

} // namespace scenes
