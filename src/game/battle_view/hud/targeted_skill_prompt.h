#pragma once

#include "engine/scene/component.h"

class CharacterInstance;
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// The prompt of a skill that waits for the player to pick its target: the caster's portrait on
/// a plate in its element's colour, the skill's name and text, and a cancel button.
class TargetedSkillPrompt : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _targetedSkillTitle;
    engine::Ref<engine::ui::Text> _targetedSkillDescription;
    engine::Ref<engine::ui::Image> _casterSprite;
    engine::Ref<engine::ui::Image> _bg;

    /// Fills the prompt for `unit` and remembers it as the caster.
    void Initialize(CharacterInstance& unit);
    void Show();
    void Hide();
    /// The cancel button: the battle closes the targeted-skill interface of the caster.
    void OnCancel();
    CharacterInstance* LastActiveCharacterInstance() const;

private:
    engine::Ref<CharacterInstance> _lastActiveCharacterInstance;
};
