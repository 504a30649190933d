#include "game/world_map/interaction_handler.h"

#include "game/world_map/level_select_camera_ortho.h"
#include "game/world_map/level_select_chapter_selection.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_mastery_popup.h"

void InteractionHandler::Start()
{
    if (_chapterSelectionInstance)
        _chapterSelectionInstance->EventChapterSelectShown.Add(this, &InteractionHandler::OnChapterSelectionShown);
    if (_levelSelectManager)
        _levelSelectManager->EventNodesShown.Add(this, &InteractionHandler::OnNodesShown);
    if (_levelSelectMasteryPopup)
        _levelSelectMasteryPopup->EventPopupShown.Add(this, &InteractionHandler::OnMasterPopupShown);
}

void InteractionHandler::OnDestroy()
{
    if (_chapterSelectionInstance)
        _chapterSelectionInstance->EventChapterSelectShown.Remove(this, &InteractionHandler::OnChapterSelectionShown);
    if (_levelSelectManager)
        _levelSelectManager->EventNodesShown.Remove(this, &InteractionHandler::OnNodesShown);
    if (_levelSelectMasteryPopup)
        _levelSelectMasteryPopup->EventPopupShown.Remove(this, &InteractionHandler::OnMasterPopupShown);
}

void InteractionHandler::OnNodesShown(bool isNodesShown)
{
    SetCameraInteractable(isNodesShown);
}

void InteractionHandler::OnChapterSelectionShown(bool isShown)
{
    SetCameraInteractable(!isShown);
}

void InteractionHandler::SetCameraInteractable(bool interactable)
{
    if (m_LevelSelectCameraOrtho)
        m_LevelSelectCameraOrtho->SetInteractable(interactable);
}
