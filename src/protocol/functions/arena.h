#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavorin::protocol::functions {

struct GetUserArenaDetailsArguments {
    std::string PlayFabId;
};
BOOST_DESCRIBE_STRUCT(GetUserArenaDetailsArguments, (), (PlayFabId))

/// A player's arena record: the ratings, the place on the monthly ranking (from 0) and the win streaks.
struct ArenaDetails {
    std::string playFabId;
    std::string name;
    std::int64_t mmrWeekly = 0;
    std::int64_t mmrMonthly = 0;
    std::int64_t position = 0;
    std::int64_t winStreak = 0;
    std::int64_t winStreakHistorical = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaDetails, (),
                      (playFabId, name, mmrWeekly, mmrMonthly, position, winStreak, winStreakHistorical))

/// Any player's arena record; one who has never fought stands at the starting rating.
struct GetUserArenaDetails : Function<GetUserArenaDetailsArguments, ArenaDetails> {
    static constexpr std::string_view name = "GetUserArenaDetails";
};

struct UpdatePlayerArenaMMRArguments {
    std::string PlayerPlayFabId;
    /// The player's own id after a fight against the arena's bot.
    std::string OpponentPlayFabId;
    bool HasWon = false;
    std::int64_t MaxDamage = 0;
};
BOOST_DESCRIBE_STRUCT(UpdatePlayerArenaMMRArguments, (), (PlayerPlayFabId, OpponentPlayFabId, HasWon, MaxDamage))

/// The caller's arena record after the fight, with the signed change of the monthly rating it brought.
struct ArenaUpdateMMRResult {
    std::int64_t CurrentGainedMMR = 0;
    std::int64_t CurrentMMRWeekly = 0;
    std::int64_t CurrentMMRMonthly = 0;
    std::int64_t CurrentWinStreak = 0;
    std::int64_t CurrentWinStreakHistorical = 0;
    std::int64_t CurrentBattles = 0;
    std::int64_t CurrentWins = 0;
    std::int64_t CurrentLosses = 0;
    std::int64_t CurrentMaxDamage = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaUpdateMMRResult, (),
                      (CurrentGainedMMR, CurrentMMRWeekly, CurrentMMRMonthly, CurrentWinStreak,
                       CurrentWinStreakHistorical, CurrentBattles, CurrentWins, CurrentLosses, CurrentMaxDamage))

/// Settles one arena fight of the caller against another player (or the bot) and answers the new record.
struct UpdatePlayerArenaMMR : Function<UpdatePlayerArenaMMRArguments, ArenaUpdateMMRResult> {
    static constexpr std::string_view name = "UpdatePlayerArenaMMR";
};

} // namespace tavorin::protocol::functions
