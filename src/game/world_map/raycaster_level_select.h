#pragma once

#include "game/core/input/raycaster.h"

/// The map's world taps: a tap or hold on an object that reacts to the ray caster reaches it.
class Raycaster_LevelSelect : public Raycaster {
public:
    engine::Ref<engine::render::Camera> m_RaycastCameraOrtho;
    engine::Ref<engine::render::Camera> m_RaycastCameraPerspective;

protected:
    void Awake() override;
    void Trigger_OnClick() override;
    void Trigger_OnHeld() override;
};
