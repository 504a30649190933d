#pragma once

#include "rules/progression.h"

#include <array>

/// The star rule every level shares: the most turns that still earn one, two and three stars.
class LevelStarRequirement {
public:
    static constexpr std::array<int, 3> _starTurnCountList = tavorin::rules::starTurnCounts;

    static const std::array<int, 3>& StarTurnCountList() { return _starTurnCountList; }
    static int OneStarTurnCount() { return _starTurnCountList[0]; }
    static int TwoStarTurnCount() { return _starTurnCountList[1]; }
    static int ThreeStarTurnCount() { return _starTurnCountList[2]; }

    /// Stars for a best turn count: −1 (never cleared) gives −1, otherwise 1 to 3.
    static int GetStarCount(int turnsTaken);
};
