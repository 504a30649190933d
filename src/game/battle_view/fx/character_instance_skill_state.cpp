/*
 * Shows whether a hero's skill is ready by switching shine images on and off. In both classes
 * SetState compares with the remembered state and acts only on a change. The first class also
 * writes the cost, tints its images and offers ForceSetState, which applies a state
 * unconditionally.
 */
#include "game/battle_view/fx/character_instance_skill_state.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/definitions/character_element.h"

#include <spdlog/spdlog.h>
#include <string>

namespace {
// Alpha is scaled as well and nothing is clamped: at 1.1 a full channel becomes 1.1.
engine::Color Scaled(engine::Color c, float f)
{
    return {c.r * f, c.g * f, c.b * f, c.a * f};
}
void SetShown(const engine::Ref<engine::ui::Image>& image, bool shown)
{
    if (image)
        image->Node().SetActive(shown);
}
} // namespace

void CharacterInstanceSkillState::Init(int skillCost)
{
    spdlog::info("CharacterInstanceSkillState Init @ {}", skillCost);
    if (_skillCostLabel)
        _skillCostLabel->SetText(std::to_string(skillCost));
}

void CharacterInstanceSkillState::SetColors(const CharacterElement& element)
{
    const engine::Color background = Scaled(element.hpBGColor.ToColor(), 0.75f);
    if (_bg)
        _bg->SetColor(background);
    if (_shineOverlay)
        _shineOverlay->SetColor(background);
    if (_movingShine)
        _movingShine->SetColor(Scaled(element.hpFillColor.ToColor(), 1.1f));
}

void CharacterInstanceSkillState::SetState(SkillState state)
{
    // The state begins as NotReady, so a first call with NotReady changes nothing; ForceSetState
    // is the way to hide shines that start out visible.
    if (state != _currentState)
        ForceSetState(state);
}

void CharacterInstanceSkillState::ForceSetState(SkillState state)
{
    const bool ready = state == SkillState::Ready;
    SetShown(_shineOverlay, ready);
    SetShown(_movingShine, ready);
    // Only readiness plays an animation; leaving it just hides the two shines.
    if (ready && _animator)
        _animator->Play(ANIM_STATE_SKILL_READY);
    _currentState = state;
}

void CharacterInstanceSkillUIState::SetState(SkillState state)
{
    if (state == _currentState)
        return;
    if (state == SkillState::Ready) {
        // The node is switched on here and stays on when the skill is no longer ready.
        Node().SetActive(true);
        SetShown(_shineOverlay, true);
    } else {
        SetShown(_shineOverlay, false);
    }
    _currentState = state;
}
