#pragma once

namespace engine {
class Node;
}

namespace scenes {

/// Holds `screen` (a child of `root` whose component names the content it shows) back until that content is
/// loaded, through the content-loading flow, and releases the content again when `root` goes.
void LoadScreenContent(engine::Node& root, engine::Node& screen);

} // namespace scenes
