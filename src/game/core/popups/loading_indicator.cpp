/*
 * Two separate indicator classes spin a target node through the shared Turn helper. One turns it
 * in every Update, the other from a routine that PlayAnimation starts and StopAnimation or
 * disabling ends.
 */
#include "game/core/popups/loading_indicator.h"

#include "engine/scene/node.h"

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

namespace {
// Clockwise as the viewer sees it: negative about the local z axis.
void Turn(engine::Node& node, float degrees)
{
    // The step is per call, not per second: a speed of 3 turns the node 3 degrees each frame.
    node.SetLocalRotation(node.LocalRotation() * glm::angleAxis(glm::radians(-degrees), glm::vec3(0, 0, 1)));
}
} // namespace

namespace Brelvik {

bool LoadingIndicator::IsVisible() const
{
    return Node().ActiveInHierarchy();
}

void LoadingIndicator::SetIsVisible(bool value)
{
    Node().SetActive(value);
}

void LoadingIndicator::EnableIndicatorSprite(bool value)
{
    if (target)
        target->SetActive(value);
}

void LoadingIndicator::Update()
{
    if (target)
        Turn(*target, speed);
}

} // namespace Brelvik

namespace HalvernCore::UI {

void LoadingIndicator::PlayAnimation()
{
    if (animating) {
        spdlog::error("Already animating the loading indicator.");
        return;
    }
    animating = true;
    animateTask = StartRoutine(Spin());
}

void LoadingIndicator::StopAnimation()
{
    if (!animating) {
        spdlog::error("Attempting to stop an already idle loading indicator.");
        return;
    }
    animateTask.Stop();
    animating = false;
}

void LoadingIndicator::ToggleAnimation()
{
    if (animating)
        StopAnimation();
    else
        PlayAnimation();
}

void LoadingIndicator::OnDisable()
{
    // Bypasses StopAnimation, which would log an error whenever an idle indicator is disabled.
    animateTask.Stop();
    animating = false;
}

engine::Routine LoadingIndicator::Spin()
{
    while (true) {
        if (target)
            Turn(*target, animationSpeed);
        // Hands control back until the next frame; without it the endless loop would never return.
        co_await engine::NextFrame{};
    }
}

} // namespace HalvernCore::UI
