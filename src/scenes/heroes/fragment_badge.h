#pragma once

namespace engine {
class Node;
}

namespace scenes {

/// A dot on `button` that lights while the player holds fragments of a hero not owned yet, and
/// looks again whenever a hero is made from fragments.
void AddFragmentBadge(engine::Node& button);

} // namespace scenes
