/*
 * Fills the header's labels from the chapter ChapterBrowsing holds as active at the moment of the
 * call. Nothing is cached here, so a change of chapter shows only once Initialize runs again.
 */
#include "game/world_map/level_select_chapter_data.h"

#include "engine/ui/text.h"
#include "game/data/definitions/node_data.h"
#include "game/data/definitions/region_data.h"
#include "game/world_map/chapter_browsing.h"

std::string LevelSelectChapterData::activeChapterNumber() const
{
    const ChapterData* chapter = ChapterBrowsing::Current().activeChapterData;
    return chapter ? chapter->ChapterSubtitle() : std::string();
}

std::string LevelSelectChapterData::activeChapterDisplay() const
{
    const ChapterData* chapter = ChapterBrowsing::Current().activeChapterData;
    return chapter ? chapter->ChapterTitle() : std::string();
}

std::string LevelSelectChapterData::activeLevelDisplay() const
{
    const NodeLayoutData* layout = ChapterBrowsing::Current().activeLevelLayoutData();
    return layout ? layout->DisplayNumberString() : std::string();
}

// Without an active chapter both labels are set to empty text, which clears what an earlier
// chapter left. A label that is not assigned is skipped.
void LevelSelectChapterData::Initialize(const LevelSelectNode* /*node*/)
{
    if (_chapterLabel_Number)
        _chapterLabel_Number->SetText(activeChapterNumber());
    if (_chapterLabel_DisplayName)
        _chapterLabel_DisplayName->SetText(activeChapterDisplay());
}
