/*
 * Turns the object every frame by a step scaled with delta time, keeping the speed independent of
 * frame rate.
 */
#include "game/core/animation/auto_rotate.h"

#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

void AutoRotate::Update()
{
    engine::Node& node = Node();
    node.SetLocalRotation(node.LocalRotation() * engine::mathf::Euler(_rotationVec * engine::Time().DeltaTime()));
}
