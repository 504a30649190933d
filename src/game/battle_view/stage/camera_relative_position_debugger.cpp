/*
 * Recomputes the point on every update, so live edits show through offsetPos().
 */
#include "game/battle_view/stage/camera_relative_position_debugger.h"

#include "engine/scene/node.h"

void CameraRelativePositionDebugger::Update()
{
    _offsetPos = _camRelPos.offsetPosition(&Node(), Node().Position());
}
