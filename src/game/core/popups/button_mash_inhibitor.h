#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
}

namespace KTR::Tutorials {

/// Makes its button ignore clicks for `duration` seconds after each click.
class ButtonMashInhibitor : public engine::Component {
public:
    static constexpr float DEFAULT_DISABLE_DURATION = 0.8f;

    engine::Ref<engine::ui::Button> button;
    float duration = DEFAULT_DISABLE_DURATION;

    /// How far the pause after the last click has run, 0 to 1.
    float Value() const { return value; }

protected:
    void Awake() override;
    void OnEnable() override;
    /// A pause cut short leaves the button usable.
    void OnDisable() override;

private:
    void OnClicked();
    engine::Routine Pause();

    float value = 1;
    engine::RoutineSlot timer;
};

} // namespace KTR::Tutorials
