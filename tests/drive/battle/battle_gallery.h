#pragma once

namespace drive {

/// "BattleGallery": signs in, then each button starts the battle scene on a level and party from
/// the content.
void RegisterBattleGallery();

} // namespace drive
