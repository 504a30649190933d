/*
 * Holds the browsed chapter in one shared object and derives its node layout on demand, so the two
 * cannot disagree.
 */
#include "game/world_map/chapter_browsing.h"

#include "engine/scene/statics.h"
#include "game/data/definitions/region_data.h"

const NodeLayoutData* ChapterBrowsing::activeLevelLayoutData() const
{
    return activeChapterData ? activeChapterData->ChapterLayoutData() : nullptr;
}

ChapterBrowsing& ChapterBrowsing::Current()
{
    static engine::Static<ChapterBrowsing> current;
    return *current;
}
