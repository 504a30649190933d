#pragma once

#include "engine/assets/data_asset.h"
#include "game/battle/skill.h"
#include "game/battle/status_enums.h"
#include "game/data/definitions/character_element.h"

#include <string>

/// A skill definition.
class SkillObject : public engine::assets::DataAsset {
public:
    std::string skillID;

    /// The icon of the skill's data.
    virtual engine::assets::PictureKey DisplayIcon() const { return {}; }

    BOOST_DESCRIBE_CLASS(SkillObject, (engine::assets::DataAsset), (skillID), (), ())
};

class ActiveSkillObject : public SkillObject {
public:
    ActiveSkill activeSkillData;

    engine::assets::PictureKey DisplayIcon() const override { return activeSkillData.displayIcon; }

    BOOST_DESCRIBE_CLASS(ActiveSkillObject, (SkillObject), (activeSkillData), (), ())
};

class PassiveSkillObject : public SkillObject {
public:
    PassiveSkill passiveSkillData;

    engine::assets::PictureKey DisplayIcon() const override { return passiveSkillData.displayIcon; }

    /// What the skill adds to a loadout value of `targetCharacterAttribute`: the sum of its
    /// attribute instructions at ApplyOnLoadout that aim at that attribute, a multiplier adding
    /// multiplier × `baseValue` and a flat override its value, each cut toward zero before it is
    /// added. 0 without a skill. The element does not change the result.
    static int ApplyAdditionalLoadoutStats(const PassiveSkillObject* passiveSkillObject, int baseValue,
                                           CharacterElement::ElementType elementType,
                                           StatusEnums::TargetCharacterAttribute targetCharacterAttribute);

    BOOST_DESCRIBE_CLASS(PassiveSkillObject, (SkillObject), (passiveSkillData), (), ())
};

class TribalPassiveSkillObject : public SkillObject {
public:
    TribalPassiveSkill tribalPassiveSkill;

    engine::assets::PictureKey DisplayIcon() const override { return tribalPassiveSkill.displayIcon; }

    BOOST_DESCRIBE_CLASS(TribalPassiveSkillObject, (SkillObject), (tribalPassiveSkill), (), ())
};
