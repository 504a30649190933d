/*
 * Gives the battle folder its Module: a name plus a callback that tells a definition loader which
 * C++ type belongs to each definition type name. BattleModule only hands over the function; no
 * type is registered until the holder of the Module calls it with a loader.
 */
#include "game/battle/module.h"

#include "engine/assets/definition_loader.h"
#include "game/battle/skill_object.h"
#include "game/battle/status_conditional_object.h"
#include "game/battle/status_effect_object.h"
#include "game/battle/units/match_damage_formula.h"
#include "game/data/definitions/character_animation_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/rpg_object_overview.h"
#include "game/data/definitions/tile_type.h"

namespace game {

namespace {

// The string is written out apart from the template argument, so renaming a class does not rename
// the type the loader knows. Here the two match on every line, and a new definition type needs
// both parts added.
void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<SkillObject>("SkillObject");
    loader.Register<ActiveSkillObject>("ActiveSkillObject");
    loader.Register<PassiveSkillObject>("PassiveSkillObject");
    loader.Register<TribalPassiveSkillObject>("TribalPassiveSkillObject");
    loader.Register<MatchDamageFormula>("MatchDamageFormula");
    loader.Register<StatusEffectObject>("StatusEffectObject");
    loader.Register<StatusEffect_BinaryObject>("StatusEffect_BinaryObject");
    loader.Register<StatusEffect_TargetAttributeObject>("StatusEffect_TargetAttributeObject");
    loader.Register<StatusEffect_RemoveOfTagObject>("StatusEffect_RemoveOfTagObject");
    loader.Register<StatusConditionalObject>("StatusConditionalObject");
    // Shared definitions whose members name skills or status effects: the loader checks each such reference
    // against its type, which only this folder sees whole.
    loader.Register<CharacterObject>("CharacterObject");
    loader.Register<EquipableObject>("EquipableObject");
    loader.Register<WeaponObject>("WeaponObject");
    loader.Register<AccessoryObject>("AccessoryObject");
    loader.Register<GadgetObject>("GadgetObject");
    loader.Register<SkillObjectOverview>("SkillObjectOverview");
    loader.Register<StatusEffectObjectOverview>("StatusEffectObjectOverview");
    loader.Register<StatusConditionalObjectOverview>("StatusConditionalObjectOverview");
}

} // namespace

Module BattleModule()
{
    // The callback is stored, not run, so calling BattleModule has no effect on a loader. Members
    // of Module that are not named here keep their defaults.
    return {.name = "battle", .registerDefinitions = RegisterDefinitions};
}

} // namespace game
