#pragma once

#include "engine/assets/data_asset.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// How well and how fast the automatic player plays one of its five levels.
class AutoMatchSetting : public engine::assets::DataAsset {
public:
    enum class AutoMatchSettingType { Level1 = 0, Level2 = 1, Level3 = 2, Level4 = 3, Level5 = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(AutoMatchSettingType, Level1, Level2, Level3, Level4, Level5)

    AutoMatchSettingType settingType = AutoMatchSettingType::Level1;
    /// Shortest and longest wait before a move, in seconds.
    float matchSpeedMin = 0.2f;
    float matchSpeedMax = 0.5f;
    /// Chance (0..1) of taking a known possible move rather than a random swap.
    float chanceForCorrectMatch = 0.5f;
    /// How much of the move list, from its best moves, a known move is drawn from (0..1).
    float highestCountPriority = 0;
    /// The first moves of each turn, up to this count, are known moves whenever one exists.
    int minMatchesPerTurn = 1;

    /// A uniform draw in [0, 1] of at most `chanceForCorrectMatch`.
    bool didGetCorrectMatch() const;

    BOOST_DESCRIBE_CLASS(AutoMatchSetting, (engine::assets::DataAsset),
                         (settingType, matchSpeedMin, matchSpeedMax, chanceForCorrectMatch, highestCountPriority,
                          minMatchesPerTurn),
                         (), ())
};
