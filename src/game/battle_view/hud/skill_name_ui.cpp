/*
 * Shows banners with a skill's name and its caster's portrait. The manager spawns a banner, lists
 * it, hooks its finish callback and starts it. The banner steps through its phases by
 * _animationPhaseIndex: a phase's finish event moves the index on, and NextPhase either starts the
 * next delay or ends the run. Ending calls onFinishAnimation, through which the manager drops the
 * banner from its list and destroys it.
 */
#include "game/battle_view/hud/skill_name_ui.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/skill.h"
#include "game/battle/units/character_instance.h"
#include "game/data/definitions/character_object.h"

namespace {

std::string SkillName(const CharacterInstance& ci)
{
    const ActiveSkill* skill = ci.activeSkill();
    return skill ? skill->debugName : std::string();
}

engine::render::Sprite Portrait(const CharacterInstance& ci)
{
    const CharacterObject* object = ci.characterObject();
    // A missing definition or portrait gives an empty sprite, which is still set on the banner.
    if (!object || object->character.displayStats.portraitSprite.Empty())
        return {};
    return engine::render::Textures::Sprite(object->character.displayStats.portraitSprite.key);
}

} // namespace

bool SkillNameUIInstance::isAnimPhaseComplete() const
{
    return _animationPhaseIndex + 1 == static_cast<int>(_animationPhases.size());
}

AnimationPhase* SkillNameUIInstance::activePhase()
{
    if (_animationPhaseIndex < 0 || _animationPhaseIndex >= static_cast<int>(_animationPhases.size()))
        return nullptr;
    return &_animationPhases[static_cast<std::size_t>(_animationPhaseIndex)];
}

void SkillNameUIInstance::Initialize(const CharacterInstance& ci)
{
    Initialize(SkillName(ci), Portrait(ci));
}

void SkillNameUIInstance::Initialize(const std::string& skillName, const engine::render::Sprite& portraitSprite)
{
    Node().SetActive(true);
    if (_characterSprite)
        _characterSprite->SetSprite(portraitSprite);
    if (_skillNameLabel)
        _skillNameLabel->SetText(skillName);
    // A banner shown again plays from its first phase, with its phases hooked once.
    _animationPhaseIndex = 0;
    // A delay left over from an earlier showing could otherwise play a phase in the new run.
    _phaseCoroutine.Stop();
    InitPhaseCallbacks();
    for (AnimationPhase& phase : _animationPhases)
        phase.Refresh();
    NextPhase();
}

void SkillNameUIInstance::InitPhaseCallbacks()
{
    // A second hook could move the index twice for one finished phase.
    if (phasesHooked)
        return;
    phasesHooked = true;
    for (AnimationPhase& phase : _animationPhases) {
        phase.Init();
        phase.onPhaseFinished.Add(this, &SkillNameUIInstance::OnFinishPhase);
    }
}

void SkillNameUIInstance::NextPhase()
{
    if (isAnimPhaseComplete() || _animationPhases.empty())
        Finish();
    else
        NewPhase();
}

void SkillNameUIInstance::NewPhase()
{
    _phaseCoroutine.Restart(this, PhaseRoutine());
}

engine::Routine SkillNameUIInstance::PhaseRoutine()
{
    if (AnimationPhase* phase = activePhase())
        co_await engine::Seconds{phase->delay};
    // Looked up again after the wait instead of holding a pointer across it.
    if (AnimationPhase* phase = activePhase())
        phase->Play();
}

void SkillNameUIInstance::OnFinishPhase()
{
    ++_animationPhaseIndex;
    NextPhase();
}

void SkillNameUIInstance::Finish()
{
    // The handler may destroy this banner, so a copy of the callback is called rather than the
    // member that could go with it.
    if (auto finish = onFinishAnimation)
        finish(*this);
}

void SkillNameUIManager::SpawnNewSkill(const CharacterInstance& caster, bool isPlayer)
{
    SpawnNewSkill(SkillName(caster), Portrait(caster), isPlayer);
}

void SkillNameUIManager::SpawnNewSkill(const std::string& skillName, const engine::render::Sprite& portraitSprite,
                                       bool isPlayer)
{
    engine::Node* parent = _parent ? _parent.Get() : &Node();
    engine::Node& node = engine::World::Current().Instantiate(isPlayer ? _prefab_player : _prefab_enemy, parent);
    auto* banner = node.Get<SkillNameUIInstance>();
    if (!banner) {
        node.Destroy();
        return;
    }
    node.SetActive(true);
    node.SetLocalScale(1);
    _instances.emplace_back(banner);
    // Hooked before the banner starts, so one that finishes at once is still removed.
    engine::Ref<SkillNameUIManager> self(this);
    // Holds a Ref rather than a bare pointer, so a banner that outlasts the manager calls nothing.
    banner->onFinishAnimation = [self](SkillNameUIInstance& finished) {
        if (self)
            self->OnInstanceExpired(finished);
    };
    // The banner may finish and be destroyed within this call, so it must not be used afterwards.
    banner->Initialize(skillName, portraitSprite);
}

void SkillNameUIManager::OnInstanceExpired(SkillNameUIInstance& instance)
{
    // Also drops entries whose banner has already gone.
    std::erase_if(_instances, [&](const auto& live) { return !live || live.Get() == &instance; });
    instance.Node().Destroy();
}
