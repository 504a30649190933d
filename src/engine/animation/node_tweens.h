#pragma once

#include "engine/animation/tween.h"

#include <glm/vec3.hpp>

namespace engine {
class Node;
}

namespace engine::anim {

// Tweens of a node's transform. Each belongs to the node and ends with it. Local moves take an x
// variant for 2D layouts; `snapping` rounds to whole units, for pixel-exact UI.

Tween LocalMove(Node& node, glm::vec3 to, float duration, bool snapping = false);
Tween LocalMoveX(Node& node, float to, float duration, bool snapping = false);
/// In world space.
Tween Move(Node& node, glm::vec3 to, float duration, bool snapping = false);

Tween Scale(Node& node, glm::vec3 to, float duration);
Tween Scale(Node& node, float to, float duration);
/// Local rotation to Euler angles in degrees, blended angle by angle (so 0 to 360 turns once).
Tween Rotate(Node& node, glm::vec3 eulerDegrees, float duration);

/// Springs the scale away by `punch` and back to where it was, `vibrato` times, the backswings
/// scaled by `elasticity` (0..1).
Tween PunchScale(Node& node, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Shakes the rotation around where it was, fading out, `vibrato` shakes a second; `randomness` (degrees,
/// 0..180) is how far each new direction may stray from the reverse of the last. Draws from
/// engine::Rng(), so replays repeat.
Tween ShakeRotation(Node& node, float duration, glm::vec3 strengthDegrees, int vibrato = 10, float randomness = 90);

/// Moves to `to` in `jumps` hops of height `power` on the y axis.
Tween LocalJump(Node& node, glm::vec3 to, float power, int jumps, float duration, bool snapping = false);

} // namespace engine::anim
