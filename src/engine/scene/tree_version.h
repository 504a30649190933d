#pragma once

#include <cstdint>

namespace engine {

/// Changes whenever any tree changes shape: a node made, destroyed, re-parented or moved among its siblings, or a
/// component added or removed. Caches of what a tree holds compare it to know they still hold.
std::uint64_t TreeVersion();
/// Called by the scene whenever a tree changes shape.
void MarkTreeChanged();

} // namespace engine
