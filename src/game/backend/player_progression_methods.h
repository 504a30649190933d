#pragma once

#include "rules/progression.h"

#include <functional>

namespace Brelvik::Tavorin {

/// The player's level and energy cap from the total experience that the backend keeps as a statistic.
class PlayerProgressionMethods {
public:
    static constexpr const char* XP_KEY = "xpTotalKey";
    static constexpr int NRG_PER_LEVEL = 2;
    static constexpr float XP_REQ_SCALE = 1.2f;
    static constexpr int XP_REQ_BASE = 150;

    /// The own "xpTotalKey" (the last entry of that name; 0 without one). A failed read goes to the
    /// error router and calls nothing back.
    static void GetXpStatistic(std::function<void(int)> onFetch);
    static void FetchLevel(std::function<void(int)> onFetch);
    static void FetchMaxEnergy(std::function<void(int)> onFetch);

    /// 0 below 0 experience, 1 from 0 to 149, 2 from 150, 3 from 480, … (the account curve).
    static int XpToLevel(int xp);
    /// The energy cap of a level: 10 at level 1 and 2 more a level, as the loaded energy curve says
    /// (the same numbers the server caps recharging at); no clamping, so level 0 gives 8.
    static int LevelToMaxEnergy(int level);

private:
    static constexpr tavorin::rules::AccountCurve curve{XP_REQ_BASE, XP_REQ_SCALE};
};

} // namespace Brelvik::Tavorin
