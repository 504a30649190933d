/*
 * Reads the player's total experience from the backend statistics and derives level and energy cap
 * from it. The two Fetch methods both go through GetXpStatistic, so each sends its own request and
 * stays silent when that read fails.
 */
#include "game/backend/player_progression_methods.h"

#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/network_methods.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/hub/rpg_game_data.h"
#include "protocol/calls/statistics.h"

#include <boost/json.hpp>

namespace Brelvik::Tavorin {

namespace json = boost::json;

void PlayerProgressionMethods::GetXpStatistic(std::function<void(int)> onFetch)
{
    backend::Call<tavorin::protocol::calls::GetStatistics>(
        {{XP_KEY}},
        [onFetch = std::move(onFetch)](const tavorin::protocol::calls::GetStatisticsResult& result) {
            int xp = 0;
            // The loop does not stop at a match, so a later entry of the same name replaces an
            // earlier one.
            for (const auto& statistic : result.Statistics)
                if (statistic.StatisticName == XP_KEY)
                    xp = tavorin::rules::Saturate(statistic.Value);
            if (onFetch)
                onFetch(xp);
        },
        [](const backend::BackendError& error) { Brelvik::Social::NetworkMethods::CheckNetworkError(error); });
}

void PlayerProgressionMethods::FetchLevel(std::function<void(int)> onFetch)
{
    GetXpStatistic([onFetch = std::move(onFetch)](int xp) {
        if (onFetch)
            onFetch(XpToLevel(xp));
    });
}

// Chains both conversions: 150 experience is level 2, which gives a cap of 12.
void PlayerProgressionMethods::FetchMaxEnergy(std::function<void(int)> onFetch)
{
    GetXpStatistic([onFetch = std::move(onFetch)](int xp) {
        if (onFetch)
            onFetch(LevelToMaxEnergy(XpToLevel(xp)));
    });
}

int PlayerProgressionMethods::XpToLevel(int xp)
{
    return curve.LevelOf(xp);
}

int PlayerProgressionMethods::LevelToMaxEnergy(int level)
{
    // The content's energy curve is the one source; the constants stand in only before it is loaded.
    const auto* energy = RPGGameData::Instance().energyInterpreter;
    if (energy != nullptr)
        return energy->GetEnergyAtLevel(level);
    // The base is the cap at level 0, hence the subtraction: 10 - 2 = 8, so level 1 gives 8 + 2 =
    // 10 and level 3 gives 14.
    return tavorin::rules::MaxEnergy(10 - NRG_PER_LEVEL, NRG_PER_LEVEL, level);
}

} // namespace Brelvik::Tavorin
