#pragma once

#include "engine/scene/trackable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
class World;
} // namespace engine

namespace drive {

/// One showing of a box on screen: a pooled box shown again is another showing.
struct BoxShowing {
    engine::Ref<engine::Node> box;
    std::uint64_t showing = 0;
    /// The error text it showed.
    std::string text;

    bool operator==(const BoxShowing& other) const;
};

/// The box (a popup box or popup screen, else the root) that holds a node.
BoxShowing BoxOf(engine::Node& node, std::string text = {});

/// The boxes on screen that show one of `errorTexts` (the whole text, or as part of it).
std::vector<BoxShowing> ErrorBoxesShown(engine::World& world, const std::vector<std::string>& errorTexts);

} // namespace drive
