/*
 * Runs fades and colour blends as routines that write one step to their target, then wait for
 * FrameStep. The canvas group and the outline keep their routines in slots of their own, each
 * timed by a local clock, while the colour blend goes through PlayAnimCoroutine and SumStep. The
 * delay argument is ignored by each PlayAnim here.
 */
#include "game/core/animation/ui_animation_fades.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh_effect.h"
#include "game/core/animation/lerp_routine_data.h"

using animation_math::Lerp;

void UIAnimation_CanvasGroup::PlayAnim(float /*delay*/)
{
    _cgFadeCoroutine.Restart(this, Fade());
}

void UIAnimation_CanvasGroup::StopAnim()
{
    GenericAnimation::StopAnim();
    // The fade runs in its own slot, so it is stopped here in addition to the inherited stop.
    _cgFadeCoroutine.Stop();
}

engine::Routine UIAnimation_CanvasGroup::Fade()
{
    LerpRoutineData clock{_animDuration};
    while (clock.lerpStep < 1) {
        clock.UpdateValues();
        if (_cg)
            _cg->SetAlpha(Lerp(_startOpacity, _targetOpacity, clock.lerpStep));
        co_await FrameStep();
    }
}

void UIAnimation_Color::PlayAnim(float /*delay*/)
{
    // This overwrites the configured start colour, which stays replaced for later plays.
    if (_useBaseColor && _targetImage)
        _startColor = _targetImage->GetColor();
    onStartAnim.Raise();
    PlayAnimCoroutine(Blend());
}

engine::Routine UIAnimation_Color::Blend()
{
    float animTime = 0;
    for (;;) {
        animTime += engine::Time().DeltaTime();
        const float lerpVal = SumStep(animTime);
        if (_targetImage)
            _targetImage->SetColor(Lerp(_startColor, _endColor, lerpVal));
        co_await FrameStep();
        // Tested after the wait, so the final colour has its frame step before onEndAnim is
        // raised.
        if (lerpVal >= 1)
            break;
    }
    onEndAnim.Raise();
}

void UIAnimation_Outline::PlayAnim(float /*delay*/)
{
    _outlineWidthCoroutine.Restart(this, Width());
    _outlineColorCoroutine.Restart(this, Colour());
}

void UIAnimation_Outline::StopAnim()
{
    // Both routines stop before the end values are written, so neither can put an in-between value
    // over them.
    _outlineWidthCoroutine.Stop();
    _outlineColorCoroutine.Stop();
    if (_targetOutline) {
        _targetOutline->SetEffectColor(_colorAnimData.endColor);
        _targetOutline->SetEffectDistance(_widthAnimData.endWidth);
    }
}

engine::Routine UIAnimation_Outline::Width()
{
    // Width and colour have separate clocks, so one may finish well before the other.
    LerpRoutineData clock{_widthAnimData.duration};
    while (clock.lerpStep < 1) {
        clock.UpdateValues();
        if (_targetOutline)
            _targetOutline->SetEffectDistance(Lerp(_widthAnimData.startWidth, _widthAnimData.endWidth, clock.lerpStep));
        co_await FrameStep();
    }
}

engine::Routine UIAnimation_Outline::Colour()
{
    LerpRoutineData clock{_colorAnimData.duration};
    while (clock.lerpStep < 1) {
        clock.UpdateValues();
        if (_targetOutline)
            _targetOutline->SetEffectColor(Lerp(_colorAnimData.startColor, _colorAnimData.endColor, clock.lerpStep));
        co_await FrameStep();
    }
}
