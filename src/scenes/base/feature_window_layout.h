#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace scenes {

/// The page every base feature window shares, built on `root` (which it stretches over its canvas):
/// a backdrop, a header with `title` and the close control (a "CloseButton" of `events`), the
/// building's picture and a content area, which is returned.
engine::Node& FeatureWindowFrame(engine::Node& root, std::string title, std::string_view picture,
                                 std::string_view events);

/// One cost row (`BuildingInfoResource`) built on `root`: the icon, what is needed and how much.
void BuildInfoRowOn(engine::Node& root);

} // namespace scenes
