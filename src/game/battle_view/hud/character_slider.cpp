/*
 * Draws a unit's life bar by moving right anchors: one rectangle is the fill, the other trails
 * behind it after damage. UpdateValue moves the fill first and then notifies the trail component,
 * whose routines read the fill's anchor anew each frame, so a trail heads for the latest life
 * value.
 */
#include "game/battle_view/hud/character_slider.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/definitions/character_element.h"

#include <algorithm>

void HealthBarDamageFX::SetHP()
{
    if (_hP && _hPDmg)
        _hPDmg->SetAnchorMax(_hP->AnchorMax());
}

void HealthBarDamageFX::OnDamaged()
{
    // Counted before the checks, so a hit on a disabled bar still lengthens the wait of the next
    // trail.
    ++_damaged;
    if (!_hP || !_hPDmg || !IsActiveAndEnabled())
        return;
    std::erase_if(trails, [](const engine::RoutineHandle& h) { return !h.Running(); });
    trails.push_back(StartRoutine(Trail()));
}

void HealthBarDamageFX::OnDisable()
{
    for (auto& trail : trails)
        trail.Stop();
    trails.clear();
}

engine::Routine HealthBarDamageFX::Trail()
{
    co_await engine::Seconds{static_cast<float>(_damaged)};
    _damaged = 0;
    co_await engine::Seconds{1};
    float t = 0;
    while (_hP && _hPDmg) {
        t = std::min(t + 5 * engine::Time().DeltaTime(), 1.0f);
        // The start is read again each frame, so t is a share of the distance left. With t at 0.5
        // and then 1, a trail at 1.0 behind a fill at 0.6 moves to 0.8 and then 0.6.
        const glm::vec2 from = _hPDmg->AnchorMax();
        const glm::vec2 to = _hP->AnchorMax();
        _hPDmg->SetAnchorMax(from + (to - from) * t);
        if (t >= 1)
            break;
        co_await engine::NextFrame{};
    }
}

void CharacterSlider::UpdateValue(float val)
{
    _value = std::clamp(val, 0.0f, 1.0f);
    if (slider)
        slider->SetAnchorMax({_value, slider->AnchorMax().y});
    if (!_hPBarFX)
        return;
    if (val < 1 && Node().ActiveSelf())
        _hPBarFX->OnDamaged();
    else
        _hPBarFX->SetHP();
}

void CharacterSlider::SnapValue(float val)
{
    _value = std::clamp(val, 0.0f, 1.0f);
    if (slider)
        slider->SetAnchorMax({_value, slider->AnchorMax().y});
    if (_hPBarFX)
        _hPBarFX->SetHP();
}

void CharacterSlider::UpdateColorsToElement(const CharacterElement& ce)
{
    if (sliderBG)
        sliderBG->SetColor(engine::Color::Black());
    if (sliderFill)
        sliderFill->SetColor(ce.baseColor.ToColor());
    if (sliderBGOutline)
        sliderBGOutline->SetColor(ce.hpBGColor.ToColor());
}

void CharacterAffinityIndicator::SetAffinity(const CharacterElement& ce)
{
    if (_affinitySprite && !ce.affinityIcon.Empty())
        _affinitySprite->SetSprite(engine::render::Textures::Sprite(ce.affinityIcon.key));
}
