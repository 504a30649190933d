#pragma once

#include "engine/assets/data_asset.h"

#include <boost/describe/class.hpp>
#include <string>

/// The state names a unit's views play for each battle event. A figure lacking one of them
/// simply keeps what it plays.
struct CharacterAnimationData {
    struct CharacterAnimation {
        std::string animName;
        /// Carried with the clip names for the tools; nothing reads them yet.
        float normalizedInterruptTime = 1;
        float shortenModifier = 1;

        BOOST_DESCRIBE_CLASS(CharacterAnimation, (), (animName, normalizedInterruptTime, shortenModifier), (), ())
    };

    CharacterAnimation _animAttack{"Attack"};
    CharacterAnimation _animHurt{"Hurt"};
    CharacterAnimation _animDeath{"Death"};
    CharacterAnimation _animIdle{"Idle"};
    CharacterAnimation _animRevive{"Revive"};
    CharacterAnimation _animSkill{"Skill"};
    CharacterAnimation _animSpawn{"Spawn"};
    CharacterAnimation _animHealed{"Healed"};
    CharacterAnimation _animBuffed{"Buffed"};
    CharacterAnimation _animDebuffed{"Debuffed"};
    CharacterAnimation _animInvalidTarget{"InvalidTarget"};
    CharacterAnimation _animValidTarget{"ValidTarget"};
    CharacterAnimation _animSkillFailed{"SkillFailed"};
    CharacterAnimation _animMatched{"Matched"};

    const CharacterAnimation& animAttack() const { return _animAttack; }
    const CharacterAnimation& animHurt() const { return _animHurt; }
    const CharacterAnimation& animDeath() const { return _animDeath; }
    const CharacterAnimation& animIdle() const { return _animIdle; }
    const CharacterAnimation& animRevive() const { return _animRevive; }
    const CharacterAnimation& animSkill() const { return _animSkill; }
    const CharacterAnimation& animSpawn() const { return _animSpawn; }
    const CharacterAnimation& animHealed() const { return _animHealed; }
    const CharacterAnimation& animBuffed() const { return _animBuffed; }
    const CharacterAnimation& animDebuffed() const { return _animDebuffed; }
    const CharacterAnimation& animInvalidTarget() const { return _animInvalidTarget; }
    const CharacterAnimation& animValidTarget() const { return _animValidTarget; }
    const CharacterAnimation& animSkillFailed() const { return _animSkillFailed; }
    const CharacterAnimation& animMatched() const { return _animMatched; }

    BOOST_DESCRIBE_CLASS(CharacterAnimationData, (),
                         (_animAttack, _animHurt, _animDeath, _animIdle, _animRevive, _animSkill, _animSpawn,
                          _animHealed, _animBuffed, _animDebuffed, _animInvalidTarget, _animValidTarget,
                          _animSkillFailed, _animMatched),
                         (), ())
};

/// A named set of state names: a unit's (through its display stats), a portrait's preset, or the
/// one a weapon goes with.
class CharacterAnimationDataObject : public engine::assets::DataAsset {
public:
    CharacterAnimationData _data;

    const CharacterAnimationData& data() const { return _data; }

    BOOST_DESCRIBE_CLASS(CharacterAnimationDataObject, (engine::assets::DataAsset), (_data), (), ())
};
