#pragma once

class BuildingInfoPopup;
namespace engine {
class Node;
}

namespace scenes {

/// The base tab's root, which loads the scene "BaseScene" while it lives.
inline constexpr const char* baseTabTemplate = "BaseTabRoot";
inline constexpr const char* baseSceneName = "BaseScene";

void RegisterBaseScenes();

/// A building's info popup under `canvas`, hidden until a building opens it; the lobby's command centre shows
/// one too.
BuildingInfoPopup& BuildBuildingInfoPopup(engine::Node& canvas);

} // namespace scenes
