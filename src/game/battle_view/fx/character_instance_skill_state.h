#pragma once

#include "engine/scene/component.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class CharacterElement;

/// The skill indicator over a hero: its cost, tinted by the hero's element, and a shine with a
/// "SkillReady" animation while the skill can be fired.
class CharacterInstanceSkillState : public engine::Component {
public:
    enum class SkillState { NotReady = 0, Ready = 1 };
    static constexpr const char* ANIM_STATE_SKILL_READY = "SkillReady";
    static constexpr const char* ANIM_STATE_SKILL_NOTREADY = "SkillNotReady";

    engine::Ref<engine::anim::Animator> _animator;
    engine::Ref<engine::ui::Image> _bg, _movingShine, _shineOverlay;
    engine::Ref<engine::ui::Text> _skillCostLabel;

    SkillState CurrentState() const { return _currentState; }
    /// Shows the skill's cost.
    void Init(int skillCost);
    /// Background and overlay take the element's bar background at 0.75, the moving shine its
    /// bar fill at 1.1 (every channel multiplied).
    void SetColors(const CharacterElement& element);
    /// Nothing when already in `state`.
    void SetState(SkillState state);
    void ForceSetState(SkillState state);

private:
    SkillState _currentState = SkillState::NotReady;
};

/// The skill-ready shine on a hero's portrait.
class CharacterInstanceSkillUIState : public engine::Component {
public:
    enum class SkillState { NotReady = 0, Ready = 1 };

    engine::Ref<engine::ui::Image> _shineOverlay;

    SkillState CurrentState() const { return _currentState; }
    /// Ready shows the portrait's indicator and the shine; NotReady hides only the shine.
    void SetState(SkillState state);

private:
    SkillState _currentState = SkillState::NotReady;
};
