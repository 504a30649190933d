#include "game/battle/module.h"

#include "engine/assets/definition_loader.h"
#include "game/battle/skill_object.h"
#include "game/battle/status_conditional_object.h"
#include "game/battle/status_effect_object.h"
#include "game/battle/units/match_damage_formula.h"
#include "game/data/definitions/tile_type.h"

namespace game {

namespace {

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
}

} // namespace

Module BattleModule()
{
    return {.name = "battle", .registerDefinitions = RegisterDefinitions};
}

} // namespace game
