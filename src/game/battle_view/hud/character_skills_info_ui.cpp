/*
 * Lists a unit's leader, active and passive skills as rows taken from a pool. Show hides every row
 * and resets the counter, then GetUnusedBody hands out rows in order, creating one only when its
 * slot is empty or new. The panel opens only if at least one row was filled. Rows are kept between
 * units, so the counter, not the size of the pool, tells how many are in use.
 */
#include "game/battle_view/hud/character_skills_info_ui.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/battle/skill.h"
#include "game/battle/skill_object.h"
#include "game/battle/units/character_instance.h"
#include "game/data/definitions/character_object.h"
#include "game/heroes/info_ui_body.h"

namespace {
engine::Static<engine::Ref<CharacterSkillsInfoUI>> skillsPanel;
} // namespace

CharacterSkillsInfoUI* CharacterSkillsInfoUI::Instance()
{
    return skillsPanel->Get();
}

void CharacterSkillsInfoUI::Awake()
{
    *skillsPanel = this;
    // The panel wakes with its info panel, the first time that opens: after this list was shown
    // for it, so a shown list stays.
    if (_currentState == State::Hidden)
        Node().SetActive(false);
}

InfoUIBody& CharacterSkillsInfoUI::GetUnusedBody()
{
    // The counter doubles as the next slot. It starts at 0 in Show and each call fills one slot,
    // so it never runs past the end of the list by more than one.
    const auto index = static_cast<std::size_t>(_usedBodyCount++);
    if (index < bodyList.size() && bodyList[index])
        return *bodyList[index];
    engine::Node& row = engine::World::Current().Instantiate(bodyPref, bodyParent ? bodyParent.Get() : &Node());
    auto* body = row.Get<InfoUIBody>();
    if (!body)
        body = &row.Add<InfoUIBody>();
    // A slot whose row has gone is refilled in place, which keeps the later rows at their indexes;
    // otherwise the list grows by one.
    if (index < bodyList.size())
        bodyList[index] = body;
    else
        bodyList.emplace_back(body);
    return *body;
}

void CharacterSkillsInfoUI::Show(CharacterInstance& data)
{
    // After a unit with three skills, one with a single skill reuses row 0, and rows 1 and 2 must
    // not stay visible.
    for (auto& body : bodyList)
        if (body)
            body->Node().SetActive(false);
    _usedBodyCount = 0;
    const CharacterObject* object = data.characterObject();
    if (object) {
        const CharacterSkills& skills = object->character.skills;
        const PartySlotCharacter* record = data.CharacterData();
        // The leader skill depends on the awakening in the party record; a unit without a record
        // is looked up with 0.
        if (const PassiveSkillObject* leader = skills.GetLeaderSkill(record ? record->awaken : 0)) {
            const PassiveSkill& skill = leader->passiveSkillData;
            GetUnusedBody().InitValues(skill.displayIcon, "Leader Skill", skill.debugName, skill.desription, 0);
        }
        // Needs both the definition and the unit's own skill: the icon comes from the definition,
        // the texts and cost from the skill the unit holds in battle.
        if (const ActiveSkillObject* definition = skills.activeSkill.Get(); definition && data.activeSkill()) {
            const ActiveSkill& skill = *data.activeSkill();
            GetUnusedBody().InitValues(definition->activeSkillData.displayIcon, "Active Skill", skill.debugName,
                                       skill.desription, skill.requiredPoints());
        }
        if (const PassiveSkillObject* definition = skills.passiveSkill.Get();
            definition && data.skills().passiveSkill()) {
            const PassiveSkill& skill = *data.skills().passiveSkill();
            GetUnusedBody().InitValues(definition->passiveSkillData.displayIcon, "Passive Skill", skill.debugName,
                                       skill.desription, 0);
        }
    }
    // A unit with nothing to list leaves a hidden panel hidden.
    if (_usedBodyCount > 0)
        CharacterGameInfoUI::Show(data);
}

void CharacterSkillsInfoUI::Hide(float delay, std::function<void()> onHideAction)
{
    // The enclosing panel calls this even when the list never opened; in that case nothing happens
    // and onHideAction is not run.
    if (_currentState != State::Hidden)
        CharacterGameInfoUI::Hide(delay, std::move(onHideAction));
}
