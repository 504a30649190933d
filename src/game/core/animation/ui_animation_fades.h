#pragma once

#include "engine/math/color.h"
#include "game/core/animation/generic_animation.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
} // namespace engine::ui

/// Fades a canvas group from one opacity to another. It never raises onEndAnim, so an animator
/// holding it never reports completion.
class UIAnimation_CanvasGroup : public UIAnimation {
public:
    engine::Ref<engine::ui::CanvasGroup> _cg;
    float _targetOpacity = 1;
    float _startOpacity = 0;

    void PlayAnim(float delay = 0) override;
    /// Also halts the fade where it is.
    void StopAnim() override;

private:
    engine::Routine Fade();

    engine::RoutineSlot _cgFadeCoroutine;
};

/// Blends a graphic's colour from a start to an end colour, then raises onEndAnim.
class UIAnimation_Color : public UIAnimation {
public:
    engine::Ref<engine::ui::Graphic> _targetImage;
    engine::Color _startColor = engine::Color::White();
    engine::Color _endColor = engine::Color::White();
    /// Starts from the colour the graphic shows when played, mid-run or not.
    bool _useBaseColor = false;

    void PlayAnim(float delay = 0) override;

private:
    engine::Routine Blend();
};

namespace engine::ui {
class Outline;
}

struct OutlineAnimData {
    float duration = 1;
};
struct OutlineColorAnimData : OutlineAnimData {
    engine::Color startColor = engine::Color::Clear();
    engine::Color endColor = engine::Color::Black();
};
struct OutlineWidthAnimData : OutlineAnimData {
    /// The outline's offset distance, canvas units.
    glm::vec2 startWidth{0};
    glm::vec2 endWidth{2, -2};
};

/// Grows an outline's width and blends its colour, each over its own duration. It never raises
/// onEndAnim; stopping it lands both on their end values.
class UIAnimation_Outline : public UIAnimation {
public:
    engine::Ref<engine::ui::Outline> _targetOutline;
    OutlineWidthAnimData _widthAnimData;
    OutlineColorAnimData _colorAnimData;

    void PlayAnim(float delay = 0) override;
    void StopAnim() override;

private:
    engine::Routine Width();
    engine::Routine Colour();

    engine::RoutineSlot _outlineWidthCoroutine;
    engine::RoutineSlot _outlineColorCoroutine;
};
