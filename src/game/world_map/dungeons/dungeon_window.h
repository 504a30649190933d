#pragma once

namespace engine {
class Node;
}

/// A screen that lists dungeons: the day-of-week dungeons screen and the base's dungeon window.
/// Its entries and details panel ask the window they are in, whichever of the two it is.
class DungeonWindow {
public:
    virtual ~DungeonWindow() = default;
    /// The dungeons' day has ended: entries no longer open.
    virtual bool DungeonDayEnded() const = 0;
    /// The list view, shown again when the details close.
    virtual engine::Node* DungeonMainPanel() const = 0;
};
