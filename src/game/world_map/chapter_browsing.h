#pragma once

class ChapterData;
class NodeLayoutData;

/// The chapter the world map is browsing: the chapter select and the chapter popup set it, the level
/// screens read it. Process-wide; it starts empty in every world.
struct ChapterBrowsing {
    const ChapterData* activeChapterData = nullptr;

    /// The node layout of the active chapter; none without one.
    const NodeLayoutData* activeLevelLayoutData() const;

    static ChapterBrowsing& Current();
};
