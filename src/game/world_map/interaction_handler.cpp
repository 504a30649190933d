/*
 * Turns input to the map's cameras and raycaster on and off in answer to events from the views
 * around it. Initialize subscribes to them and OnDestroy unsubscribes. The handlers pass through
 * the setters below, which keep no state or count, so the latest event decides. References that
 * are not set are skipped, which lets a scene have only some of these parts.
 */
#include "game/world_map/interaction_handler.h"

#include "game/world_map/level_select_camera_ortho.h"
#include "game/world_map/level_select_camera_perspective.h"
#include "game/world_map/level_select_chapter_selection.h"
#include "game/world_map/level_select_loadout_popup.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/level_select_mastery_popup.h"
#include "game/world_map/raycaster_level_select.h"

void InteractionHandler::Initialize()
{
    if (_chapterSelectionInstance)
        _chapterSelectionInstance->EventChapterSelectShown.Add(this, &InteractionHandler::OnChapterSelectionShown);
    if (_loadOutPopupInstance)
        _loadOutPopupInstance->EventLoadoutShown.Add(this, &InteractionHandler::OnLoadoutShown);
    if (_levelSelectMasteryPopup)
        _levelSelectMasteryPopup->EventPopupShown.Add(this, &InteractionHandler::OnMasterPopupShown);
    if (_levelSelectManager)
        _levelSelectManager->EventNodesShown.Add(this, &InteractionHandler::OnNodesShown);
}

void InteractionHandler::OnDestroy()
{
    // Mirrors Initialize pair by pair: a subscription added there needs its removal here. The
    // references are tested again because a view may be gone by now.
    if (_chapterSelectionInstance)
        _chapterSelectionInstance->EventChapterSelectShown.Remove(this, &InteractionHandler::OnChapterSelectionShown);
    if (_loadOutPopupInstance)
        _loadOutPopupInstance->EventLoadoutShown.Remove(this, &InteractionHandler::OnLoadoutShown);
    if (_levelSelectMasteryPopup)
        _levelSelectMasteryPopup->EventPopupShown.Remove(this, &InteractionHandler::OnMasterPopupShown);
    if (_levelSelectManager)
        _levelSelectManager->EventNodesShown.Remove(this, &InteractionHandler::OnNodesShown);
}

void InteractionHandler::SetWorldInputActive(bool active)
{
    SetCameraInteractable(active);
    SetRaycastInteractable(active);
}

void InteractionHandler::SetCameraInteractable(bool interactable)
{
    // Both kinds of camera are switched, so callers need not know which one the scene uses.
    if (m_LevelSelectCameraOrtho)
        m_LevelSelectCameraOrtho->SetInteractable(interactable);
    if (m_LevelSelectCameraPerspective)
        m_LevelSelectCameraPerspective->SetInteractable(interactable);
}

void InteractionHandler::SetRaycastInteractable(bool interactable)
{
    if (m_LevelSelectRaycast)
        m_LevelSelectRaycast->SetInteractable(interactable);
}
