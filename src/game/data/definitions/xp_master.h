#pragma once

#include "engine/assets/data_asset.h"

#include <vector>

/// Experience needed per level within one experience tier.
struct XPTier {
    enum class XPTierLevel { Tier1, Tier2, Tier3, Tier4, Tier5 };
    BOOST_DESCRIBE_NESTED_ENUM(XPTierLevel, Tier1, Tier2, Tier3, Tier4, Tier5)

    XPTierLevel _xpTierLevel = XPTierLevel::Tier1;
    int _baseXPRequirement = 0;
    int _baseXPPerLevel = 0;
    /// Authored; the requirement does not use it.
    float _baseXPMultiplierPerLevel = 0;

    /// _baseXPRequirement + currentLevel × _baseXPPerLevel², saturating.
    int GetNextLevelXP(int currentLevel) const;

    BOOST_DESCRIBE_CLASS(XPTier, (), (_xpTierLevel, _baseXPRequirement, _baseXPPerLevel, _baseXPMultiplierPerLevel), (),
                         ())
};

/// The experience tiers.
class XPMaster : public engine::assets::DataAsset {
public:
    std::vector<XPTier> xPTiers;

    BOOST_DESCRIBE_CLASS(XPMaster, (engine::assets::DataAsset), (xPTiers), (), ())
};
