#pragma once

#include "engine/scene/component.h"

namespace Brelvik {

/// A spinner that turns every frame while its object is visible.
class LoadingIndicator : public engine::Component {
public:
    /// The node that turns.
    engine::Ref<engine::Node> target;
    /// Degrees per frame, clockwise.
    float speed = 15;

    bool IsVisible() const;
    void SetIsVisible(bool value);
    /// Shows or hides the turning picture only.
    void EnableIndicatorSprite(bool value);

protected:
    void Update() override;
};

} // namespace Brelvik

namespace HalvernCore::UI {

/// A spinner started and stopped by its owner.
class LoadingIndicator : public engine::Component {
public:
    /// Degrees per frame, clockwise.
    float animationSpeed = 1;
    engine::Ref<engine::Node> target;

    /// Starts spinning; an error when it already spins.
    void PlayAnimation();
    /// Stops spinning; an error when it is idle.
    void StopAnimation();
    void ToggleAnimation();
    bool Animating() const { return animating; }

protected:
    /// Deactivation ends the spin, and forgets it, so PlayAnimation works again afterwards.
    void OnDisable() override;

private:
    engine::Routine Spin();

    engine::RoutineHandle animateTask;
    bool animating = false;
};

} // namespace HalvernCore::UI

namespace HalvernCore::Dialogue::UI {
/// The dialogue's spinner behaves exactly like the core one.
using LoadingIndicator = HalvernCore::UI::LoadingIndicator;
} // namespace HalvernCore::Dialogue::UI
