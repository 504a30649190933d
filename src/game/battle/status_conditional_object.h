#pragma once

#include "engine/assets/data_asset.h"
#include "game/battle/conditional_statement.h"

#include <vector>

/// A definition grouping conditional statements. Instructions use one as application conditions
/// (who may receive the effect), activation conditions (when an effect fires at the attack-damage
/// stages) and attribute conditions (when an effect counts towards a unit's stats).
class StatusConditionalObject : public engine::assets::DataAsset {
public:
    std::vector<ConditionalStatement_Player> playerConditionals;
    std::vector<ConditionalStatement_Party> partyConditionals;
    std::vector<ConditionalStatement_Board> boardConditionals;
    std::vector<ConditionalStatement_GameState> gameStateConditional;
    std::vector<ConditionalStatement_LastDamageInstance> lastAttackDamageEventConditional;
    std::vector<ConditionalStatement_LastDamageInstance> lastSkillDamageEventConditional;
    std::vector<ConditionalStatement_EffectOfTag> effectsWithTagConditional;

    BOOST_DESCRIBE_CLASS(StatusConditionalObject, (engine::assets::DataAsset),
                         (playerConditionals, partyConditionals, boardConditionals, gameStateConditional,
                          lastAttackDamageEventConditional, lastSkillDamageEventConditional, effectsWithTagConditional),
                         (), ())
};
