#pragma once

namespace scenes {

/// The base tab's root, which loads the scene "BaseScene" while it lives.
inline constexpr const char* baseTabTemplate = "BaseTabRoot";
inline constexpr const char* baseSceneName = "BaseScene";

void RegisterBaseScenes();

} // namespace scenes
