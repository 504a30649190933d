#pragma once

#include "engine/assets/data_asset.h"
#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/battle/status_effect_instance.h"
#include "game/core/audio/sound_data.h"
#include "game/data/definitions/character_object.h"

#include <string>
#include <vector>

/// A named list of status-effect instructions, applied in array order.
struct Skill {
    /// The skill's shown title.
    std::string debugName;
    engine::assets::PictureKey displayIcon;
    std::string desription;
    std::vector<StatusEffectInstance_Executable> _effects;

    const std::vector<StatusEffectInstance_Executable>& effects() const { return _effects; }
    /// At least one instruction, and none without an effect; a skill that fails this is never fired.
    bool isSkillEffectsValid() const;

    BOOST_DESCRIBE_CLASS(Skill, (), (debugName, displayIcon, desription, _effects), (), ())
};

/// The skill a hero fires from its portrait when its side has `requiredPoints` mana.
struct ActiveSkill : Skill {
    bool shakeCam = true;
    std::int32_t _requiredPoints = 0;
    /// Effect templates shown in the world and over the interface.
    std::string _worldVFX;
    std::string uiVFX;
    ActiveSkillSoundData skillSFXData;

    std::int32_t requiredPoints() const { return _requiredPoints; }
    void SetRequiredPoints(std::int32_t value) { _requiredPoints = value; }
    const std::string& worldVFX() const { return _worldVFX; }
    /// Any instruction is hostile.
    bool hasHostileEffect() const;

    /// Raised whenever any hero fires an active skill.
    static engine::Event<>& OnUsed() { return *onUsed; }
    static void OnSkillUsed() { onUsed->Raise(); }
    /// The copy each battle unit keeps: the same instructions, texts, icon, world effect and cost;
    /// the camera shakes, and the interface effect and sounds stay empty.
    static ActiveSkill CopyForUnit(const ActiveSkill& source);

    BOOST_DESCRIBE_CLASS(ActiveSkill, (Skill), (shakeCam, _requiredPoints, _worldVFX, uiVFX, skillSFXData), (), ())

private:
    inline static engine::Static<engine::Event<>> onUsed;
};

/// Applied when the hero enters the battle (or, as a leader skill, for the party leader); its
/// ApplyOnLoadout attribute instructions also add to the hero's loadout attack and life.
struct PassiveSkill : Skill {
    BOOST_DESCRIBE_CLASS(PassiveSkill, (Skill), (), (), ())
};

/// A team skill that counts party members with given tags. The battle lists these; nothing
/// applies them.
struct TribalPassiveSkill : PassiveSkill {
    std::vector<CharacterTags::CharacterTag> tagData;
    std::int32_t minimumTrigger = 1;
    bool triggersForEach = false;
    float intensityMultiplier = 0;

    BOOST_DESCRIBE_CLASS(TribalPassiveSkill, (PassiveSkill),
                         (tagData, minimumTrigger, triggersForEach, intensityMultiplier), (), ())
};
