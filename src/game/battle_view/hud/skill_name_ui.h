#pragma once

#include "engine/render/textures.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/core/animation/animation_phase_set.h"

#include <functional>
#include <string>
#include <vector>

class CharacterInstance;

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// The banner that names a skill beside its caster's portrait. Its phases play in order, each
/// after its delay; the banner is finished when the next-to-last phase has ended, so the last
/// phase is its resting pose and never plays. Each showing starts again at the first phase.
class SkillNameUIInstance : public engine::Component {
public:
    std::function<void(SkillNameUIInstance&)> onFinishAnimation;
    engine::Ref<engine::ui::Text> _skillNameLabel;
    engine::Ref<engine::ui::Image> _characterSprite;
    std::vector<AnimationPhase> _animationPhases;

    int animationPhaseIndex() const { return _animationPhaseIndex; }
    bool isAnimPhaseComplete() const;
    AnimationPhase* activePhase();

    /// The unit's active skill name and its portrait.
    void Initialize(const CharacterInstance& ci);
    void Initialize(const std::string& skillName, const engine::render::Sprite& portraitSprite);
    void PlayEffect() { NextPhase(); }
    void NextPhase();

private:
    void InitPhaseCallbacks();
    void NewPhase();
    void OnFinishPhase();
    void Finish();
    engine::Routine PhaseRoutine();

    int _animationPhaseIndex = 0;
    bool phasesHooked = false;
    engine::RoutineSlot _phaseCoroutine;
};

/// Makes a fresh banner per use from a hero or an enemy template and destroys each one when it
/// has finished.
class SkillNameUIManager : public engine::Component {
public:
    std::string _prefab_player = "SkillBannerHero";
    std::string _prefab_enemy = "SkillBannerEnemy";
    engine::Ref<engine::Node> _parent;

    const std::vector<engine::Ref<SkillNameUIInstance>>& instances() const { return _instances; }

    void SpawnNewSkill(const CharacterInstance& caster, bool isPlayer);
    void SpawnNewSkill(const std::string& skillName, const engine::render::Sprite& portraitSprite, bool isPlayer);
    void OnInstanceExpired(SkillNameUIInstance& instance);

private:
    std::vector<engine::Ref<SkillNameUIInstance>> _instances;
};
