#pragma once

#include "engine/assets/data_asset.h"

/// Turns the tile counts of the player turn's matches into the attack multiplier: the first match
/// sets it, each later match adds to it, and every tile beyond three adds its bonus.
class MatchDamageFormula : public engine::assets::DataAsset {
public:
    static constexpr int MIN_MATCH_COUNT = 3;

    struct MatchValueGroup {
        float baseValue = 1;
        float bonusValue = 0;

        BOOST_DESCRIBE_CLASS(MatchValueGroup, (), (baseValue, bonusValue), (), ())
    };

    MatchValueGroup firstMatchValue;
    MatchValueGroup suceedingMatchValue;

    float GetDamage_FirstMatch(int firstMatchCount) const { return Value(firstMatchValue, firstMatchCount); }
    float GetDamage_SucceedingMatches(int otherMatchCount) const { return Value(suceedingMatchValue, otherMatchCount); }

    BOOST_DESCRIBE_CLASS(MatchDamageFormula, (engine::assets::DataAsset), (firstMatchValue, suceedingMatchValue), (),
                         ())

private:
    static float Value(const MatchValueGroup& group, int tileCount);
};
