#pragma once

namespace scenes {

/// The level-up rewards pass, an event panel of the events screen.
inline constexpr const char* levelUpPassTemplate = "LevelUpRewardsPanel";

void RegisterLevelUpPassScenes();
/// "RewardHubScene", the free supplies for a rewarded video.
void RegisterRewardHubScene();
/// The ads building's window and its entries.
void RegisterRewardsHubWindow();

} // namespace scenes
