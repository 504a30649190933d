/*
 * Runs a two-flag state machine each frame: one first wait, then sweeps and pauses in turn.
 * Enabling the component again starts over from the first wait.
 */
#include "game/core/animation/ui_shing.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

void UIShing::OnEnable()
{
    willShing = isShinging = false;
    startDelayTimer = delayTimer = 0;
}

void UIShing::PlaceAtStart()
{
    if (!shingImage)
        return;
    glm::vec3 p = shingImage->LocalPosition();
    p.x = startPos;
    shingImage->SetLocalPosition(p);
}

void UIShing::Update()
{
    const float dt = engine::Time().DeltaTime();
    if (!willShing) {
        startDelayTimer += dt;
        if (startDelayTimer > startDelay) {
            willShing = isShinging = true;
            PlaceAtStart();
        }
        return;
    }
    // The pause timer stands still during a sweep, so `delay` counts from the sweep's end.
    if (isShinging) {
        if (!shingImage)
            return;
        shingImage->SetPosition(shingImage->Position() + shingImage->Right() * (dt * speed));
        // The end test is strict: at exactly endPos the sweep goes on.
        if (shingImage->LocalPosition().x > endPos)
            isShinging = false;
        return;
    }
    delayTimer += dt;
    if (delayTimer > delay) {
        PlaceAtStart();
        isShinging = true;
        delayTimer = 0;
    }
}
