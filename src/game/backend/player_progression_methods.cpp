#include "game/backend/player_progression_methods.h"

#include "game/backend/backend_client.h"
#include "game/backend/network_methods.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/hub/rpg_game_data.h"

#include <boost/json.hpp>

namespace Brelvik::Tavorin {

namespace json = boost::json;

void PlayerProgressionMethods::GetXpStatistic(std::function<void(int)> onFetch)
{
    backend::BackendClient::Send("GetStatistics", json::object{{"StatisticNames", json::array{XP_KEY}}},
                                 [onFetch = std::move(onFetch)](tavorin::protocol::Answer answer) {
                                     if (!answer.Ok()) {
                                         Brelvik::Social::NetworkMethods::CheckNetworkError(answer.Error());
                                         return;
                                     }
                                     int xp = 0;
                                     const auto* object = answer.Value().if_object();
                                     const auto* list = object ? object->if_contains("Statistics") : nullptr;
                                     if (list && list->is_array())
                                         for (const auto& entry : list->get_array()) {
                                             const auto* row = entry.if_object();
                                             const auto* name = row ? row->if_contains("StatisticName") : nullptr;
                                             const auto* value = row ? row->if_contains("Value") : nullptr;
                                             if (name && name->is_string() && name->get_string() == XP_KEY && value &&
                                                 value->is_int64())
                                                 xp = tavorin::rules::Saturate(value->get_int64());
                                         }
                                     if (onFetch)
                                         onFetch(xp);
                                 });
}

void PlayerProgressionMethods::FetchLevel(std::function<void(int)> onFetch)
{
    GetXpStatistic([onFetch = std::move(onFetch)](int xp) {
        if (onFetch)
            onFetch(XpToLevel(xp));
    });
}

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
    return tavorin::rules::MaxEnergy(10 - NRG_PER_LEVEL, NRG_PER_LEVEL, level);
}

} // namespace Brelvik::Tavorin
