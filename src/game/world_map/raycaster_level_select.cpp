/*
 * Casts through the orthographic camera, chosen in Awake(), and passes clicks and holds to the
 * active object's IRaycastObject, dropping them when there is no object or no such component.
 */
#include "game/world_map/raycaster_level_select.h"

#include "engine/scene/node.h"
#include "game/world_map/level_select_node.h"

void Raycaster_LevelSelect::Awake()
{
    _raycastCamera = m_RaycastCameraOrtho;
}

void Raycaster_LevelSelect::Trigger_OnClick()
{
    if (engine::Node* object = ActiveObject())
        if (auto* target = object->Get<IRaycastObject>())
            target->OnRaycastClick();
}

void Raycaster_LevelSelect::Trigger_OnHeld()
{
    if (engine::Node* object = ActiveObject())
        if (auto* target = object->Get<IRaycastObject>())
            target->OnRaycastHold();
}
