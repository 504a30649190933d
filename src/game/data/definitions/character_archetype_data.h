#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/curve_min_max.h"
#include "game/data/definitions/economy_value_data.h"

/// What scrapping a hero pays, in the soft and the premium currency, by level.
class CharacterScrapMasterList : public engine::assets::DataAsset {
public:
    EconomyCurveValueData softScrapData;
    EconomyCurveValueData premiumScrapData;

    BOOST_DESCRIBE_CLASS(CharacterScrapMasterList, (engine::assets::DataAsset), (softScrapData, premiumScrapData), (),
                         ())
};

/// The stat curves one kind of hero starts from when it is authored.
class ArcheTypeCombatStatsPattern : public engine::assets::DataAsset {
public:
    CurveMinMaxByExp_Character lifeTotalCurveData;
    CurveMinMaxByExp_Character offensePowerCurveData;
    CurveMinMaxByExp_Character healingPowerCurveData;
    CurveMinMaxByExp_Character manaContributionCurveData;

    BOOST_DESCRIBE_CLASS(ArcheTypeCombatStatsPattern, (engine::assets::DataAsset),
                         (lifeTotalCurveData, offensePowerCurveData, healingPowerCurveData, manaContributionCurveData),
                         (), ())
};
