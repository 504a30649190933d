#pragma once

namespace engine {
class Node;
}
class LevelSelectManager;
class LevelSelectNavigation;

namespace scenes {

/// The region view's bar along the bottom, above the region's footer, with the banner that
/// greets a region reached through it.
LevelSelectNavigation& BuildNavigationBar(engine::Node& canvas, LevelSelectManager& manager);

/// The marker of a whole region ("LevelSelectNodeRegion2D").
void BuildRegionNode(engine::Node& root);

/// The height from the bottom of the screen that the bar and the footer beneath it cover.
inline constexpr float navigationBarTop = 470;

inline constexpr const char* regionNodeTemplate = "LevelSelectNodeRegion2D";

} // namespace scenes
