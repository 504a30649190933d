/*
 * Fills skill and status-effect rows, either from values an owner passes in or from the hero that
 * a followed viewer announces. Start subscribes the handler that fits the row's skill type, the
 * handler looks up the skill and passes its texts to InitValues, and OnDestroy unsubscribes. Both
 * InitValues forms end in the one that takes the mana cost as text.
 */
#include "game/heroes/skill_ui_info.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/battle/skill_object.h"
#include "game/battle/status/displayed_status_effect.h"
#include "game/data/definitions/character_object.h"
#include "game/data/save/saveable_character_data.h"

std::string TagStringReplacer::ReplaceString(std::string text, const DisplayedStatusEffect& effect)
{
    const std::string turns = std::to_string(effect.turnsUntilExpiry());
    // The search resumes behind the inserted number: with 3 turns, "[turn]/[turn]" becomes
    // "3/[turn]", the next search starts at 1, and the result is "3/3".
    for (std::size_t at = text.find(TAG_TURN); at != std::string::npos; at = text.find(TAG_TURN, at + turns.size()))
        text.replace(at, TAG_TURN.size(), turns);
    return text;
}

SkillUIInfo& SkillUIInfo::InitValues(const engine::assets::PictureKey& iconKey, std::string type, std::string name,
                                     std::string text, int manaCost, const DisplayedStatusEffect* effect)
{
    // Must come before the call below, which reads the container's state back and restores it.
    if (manaContainer)
        manaContainer->SetActive(manaCost > 0);
    return InitValues(iconKey, std::move(type), std::move(name), std::move(text), std::to_string(manaCost), effect);
}

SkillUIInfo& SkillUIInfo::InitValues(const engine::assets::PictureKey& iconKey, std::string type, std::string name,
                                     std::string text, std::string manaCostDisplay, const DisplayedStatusEffect* effect)
{
    // Read before the base call, which would otherwise overwrite the state to be kept.
    const bool showMana = !manaContainer || manaContainer->ActiveSelf();
    if (effect)
        text = TagStringReplacer::ReplaceString(std::move(text), *effect);
    InfoUIBody::InitValues(iconKey, std::move(type), std::move(name), std::move(text), 0);
    // The base hides the mana for a cost of 0; this form keeps whatever the caller set.
    if (manaContainer)
        manaContainer->SetActive(showMana);
    // Written after the base call, which was given 0, so the caller's text is the one that stays.
    if (manaCost)
        manaCost->SetText(std::move(manaCostDisplay));
    return *this;
}

ICardViewer* SkillUIInfo::Viewer() const
{
    // The reference holds a plain component; one that is no ICardViewer gives null, and the row
    // then follows nothing.
    return _cardViewer ? dynamic_cast<ICardViewer*>(_cardViewer.Get()) : nullptr;
}

void SkillUIInfo::Start()
{
    ICardViewer* viewer = Viewer();
    if (!viewer)
        return;
    auto& assigned = viewer->EventSaveableCharacterDataAssigned();
    if (_skillType == SkillInfoType::Active)
        assigned.Add(this, &SkillUIInfo::OnCharacterWasAssigned);
    else if (_skillType == SkillInfoType::Leader)
        assigned.Add(this, &SkillUIInfo::OnCharacterLeaderSkillAssigned);
}

void SkillUIInfo::OnDestroy()
{
    // Removes the row's handler whichever of the two Start added; a Passive row has none to
    // remove.
    if (ICardViewer* viewer = Viewer())
        viewer->EventSaveableCharacterDataAssigned().RemoveAll(this);
}

void SkillUIInfo::OnCharacterWasAssigned(const std::shared_ptr<SaveableCharacterData>& hero)
{
    const CharacterObject* definition = hero ? hero->CharacterObject() : nullptr;
    const ActiveSkillObject* skill = definition ? definition->character.skills.activeSkill.Get() : nullptr;
    // A missing hero, definition or skill ends here alike and hides the whole row.
    if (!skill) {
        Node().SetActive(false);
        return;
    }
    const ActiveSkill& data = skill->activeSkillData;
    // The number 0 selects the int form, which hides the mana container; without an effect the
    // description keeps its tags as written.
    InitValues(data.displayIcon, "Active Skill", data.debugName, data.desription, 0, nullptr);
}

void SkillUIInfo::OnCharacterLeaderSkillAssigned(const std::shared_ptr<SaveableCharacterData>& hero)
{
    const CharacterObject* definition = hero ? hero->CharacterObject() : nullptr;
    // The leader skill depends on the hero's awaken value, so the same hero may show another one
    // later. `hero` is not null here, as a definition was found through it.
    const PassiveSkillObject* skill = definition ? definition->character.skills.GetLeaderSkill(hero->awaken) : nullptr;
    if (!skill) {
        Node().SetActive(false);
        return;
    }
    const PassiveSkill& data = skill->passiveSkillData;
    InitValues(data.displayIcon, "Leader Skill", data.debugName, data.desription, 0, nullptr);
}
