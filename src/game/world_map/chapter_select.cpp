/*
 * Runs the chapter selection: button names step an index through the master list or start the
 * chapter at that index, and the card is then redrawn from the index. Whether a chapter is
 * playable is worked out from level completion at each redraw. Starting one publishes it through
 * ChapterBrowsing, starts the camera flight and requests the next scene.
 */
#include "game/world_map/chapter_select.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/scene_transition.h"
#include "game/world_map/chapter_browsing.h"

#include <algorithm>

void ChapterSelectUI::UpdateUI(const ChapterData* data, bool isChapterPlayable)
{
    const std::string title = data ? data->ChapterTitle() : std::string();
    if (_chapterTitleLabel)
        _chapterTitleLabel->SetText(isChapterPlayable ? title : title + lockedTitleText);
    if (_chapterDescLabel)
        _chapterDescLabel->SetText(isChapterPlayable && data ? data->ChapterDescription() : lockedDescText);
    if (_chapterStartButtonLabel)
        _chapterStartButtonLabel->SetText(isChapterPlayable ? "Start" : lockedStartText);
    // Both are needed: without a chapter there is nothing to start, whatever the flag says.
    ToggleStartButton(isChapterPlayable && data);
}

void ChapterSelectUI::ToggleStartButton(bool val)
{
    if (_startChapterButton)
        _startChapterButton->SetInteractable(val);
}

glm::vec3 ChapterSelectCamera::lerpPos() const
{
    // Without a start node both ends are the origin, so the camera is placed there throughout.
    const glm::vec3 start = startTransform ? startTransform->Position() : glm::vec3(0);
    return start + (glm::vec3(0) - start) * std::clamp(lerpVal, 0.0f, 1.0f);
}

void ChapterSelectCamera::Zoom()
{
    zoom.Restart(this, IncreaseLerpValCoroutine());
}

engine::Routine ChapterSelectCamera::IncreaseLerpValCoroutine()
{
    float elapsed = 0;
    while (elapsed < lerpDuration) {
        // The last step may overshoot: with a duration of 1 and frames of 0.4, lerpVal runs 0.4,
        // 0.8, 1.2. lerpPos clamps 1.2 to 1, so the flight ends exactly at the origin.
        elapsed += engine::Time().DeltaTime();
        lerpVal = elapsed / lerpDuration;
        Node().SetPosition(lerpPos());
        co_await engine::NextFrame{};
    }
}

void ChapterSelectMain::Awake()
{
    listenEventIDList = {events};
    // A list assigned beforehand is kept; otherwise the first one among the definitions is used.
    if (!_masterData)
        _masterData = GameDefinitions::First<ChapterDataMasterList>();
}

void ChapterSelectMain::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "NextChapterButton")
        IncrementIndex();
    else if (buttonName == "PreviousChapterButton")
        DecrementIndex();
    else if (buttonName == "StartChapterButton")
        LoadActiveLevel();
    else
        return;
    // Unknown buttons have returned by now, so only the three handled ones redraw the card.
    UpdateUI();
}

const ChapterData* ChapterSelectMain::activeChapterData() const
{
    return _masterData ? _masterData->GetByIndex(_chapterIndex) : nullptr;
}

int ChapterSelectMain::maxChpaterIndex() const
{
    // An absent list gives -1, the same as an empty one.
    return _masterData ? _masterData->ChapterDataCount() - 1 : -1;
}

bool ChapterSelectMain::IsChapterPlayable(int index) const
{
    if (!_masterData || !_masterData->GetByIndex(index))
        return false;
    // For index 2 every level of chapters 0 and 1 must be completed; for index 0 the loop does not
    // run, so an existing first chapter is open.
    for (int i = 0; i < index; ++i)
        for (const auto& level : _masterData->GetByIndex(i)->LevelDataList())
            if (!RPGGameData::IsLevelCompleted(level.Get()))
                return false;
    return true;
}

void ChapterSelectMain::LoadActiveLevel()
{
    // Set before the scene load is requested, so the next scene's screens find the chapter in
    // place.
    ChapterBrowsing::Current().activeChapterData = activeChapterData();
    if (_chapterSelectCamera)
        _chapterSelectCamera->Zoom();
    if (!nextScene.empty())
        SceneTransition::LoadScene(nextScene, engine::LoadMode::Single, 0.5f);
}

void ChapterSelectMain::IncrementIndex()
{
    ++_chapterIndex;
    // With three chapters, 2 steps to 3, which exceeds the maximum of 2 and becomes 0. With no
    // chapters the maximum is -1, so the index also returns to 0.
    if (_chapterIndex > maxChpaterIndex())
        _chapterIndex = 0;
}

void ChapterSelectMain::DecrementIndex()
{
    _chapterIndex = std::max(_chapterIndex - 1, lowestChapterIndex());
}

void ChapterSelectMain::UpdateUI()
{
    if (_chapterSelectUI)
        _chapterSelectUI->UpdateUI(activeChapterData(), IsChapterPlayable(_chapterIndex));
}
