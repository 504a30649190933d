/*
 * Fills the target-picking prompt from a caster and its definition, and passes a cancel back to
 * the battle. Initialize stores the caster that OnCancel later hands to RPGGameManager, so it has
 * to run first. It changes no visibility, which is left to Show and Hide.
 */
#include "game/battle_view/hud/targeted_skill_prompt.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/skill.h"
#include "game/battle/units/character_instance.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"

void TargetedSkillPrompt::Initialize(CharacterInstance& unit)
{
    _lastActiveCharacterInstance = &unit;
    const CharacterObject* definition = unit.characterObject();
    if (_casterSprite && definition)
        _casterSprite->SetSprite(
            engine::render::Textures::Sprite(definition->character.displayStats.portraitSprite.key));
    // The plate keeps its former colour when the unit has no definition or no element.
    if (_bg && definition)
        if (const CharacterElement* element = definition->Element())
            _bg->SetColor(element->hpBGColor.ToColor());
    const ActiveSkill* skill = unit.activeSkill();
    // Without an active skill both texts are blanked, so those of the previous caster do not
    // linger.
    if (_targetedSkillTitle)
        _targetedSkillTitle->SetText(skill ? skill->debugName : std::string());
    if (_targetedSkillDescription)
        _targetedSkillDescription->SetText(skill ? skill->desription : std::string());
}

CharacterInstance* TargetedSkillPrompt::LastActiveCharacterInstance() const
{
    return _lastActiveCharacterInstance.Get();
}

void TargetedSkillPrompt::Show()
{
    Node().SetActive(true);
}

void TargetedSkillPrompt::Hide()
{
    Node().SetActive(false);
}

void TargetedSkillPrompt::OnCancel()
{
    // Closing is left to the battle; without one the button does nothing.
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->HideTargetedSkillInterface(_lastActiveCharacterInstance.Get());
}
