/*
 * Settles arena fights and gym scores and reports a player's arena standing, with all state kept
 * as named numbers per player in context.statistics. UpdatePlayerArenaMMR works out the new rating
 * from the monthly one through ArenaRatingChange, writes it to the three boards and then brings
 * the tallies and their profile copies up to date. GetUserArenaDetails only reads, while the two
 * updates are refused for anyone but the calling player. RegisterArena puts the three handlers
 * into the call table.
 */
#include "service/functions/competitive/arena.h"

#include "protocol/functions/gym.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace tavorin::service::functions {

namespace wire = protocol::functions;

namespace {

// The three ratings the leaderboards rank; the arena's own tallies beside them.
constexpr std::array<const char*, 3> ratings{"ArenaMMR_Daily", "ArenaMMR_Weekly", "ArenaMMR_Monthly"};
// These strings are the keys under which the values are stored, so a changed one would no longer
// find the rows already written.
constexpr const char* monthly = "ArenaMMR_Monthly";
constexpr const char* weekly = "ArenaMMR_Weekly";
constexpr const char* winStreak = "ArenaWinStreak";
constexpr const char* bestWinStreak = "ArenaWinStreakHistorical";
constexpr const char* battles = "ArenaBattles";
constexpr const char* wins = "ArenaWins";
constexpr const char* losses = "ArenaLosses";
constexpr const char* maxDamage = "ArenaMaxDamage";
// The profile's statistics page shows the same tallies under names of its own.
constexpr std::array<std::pair<const char*, const char*>, 5> profileTallies{{{battles, "pvp_battles"},
                                                                             {wins, "pvp_wins"},
                                                                             {losses, "pvp_losses"},
                                                                             {bestWinStreak, "pvp_streak"},
                                                                             {maxDamage, "pvp_damage_max"}}};
// How far one fight moves a rating at most.
constexpr double ratingStep = 32;

// A missing row gives the fallback and is not created by the read.
std::int64_t Read(Context& context, const std::string& playerId, const std::string& name, std::int64_t fallback = 0)
{
    auto row = context.statistics.Find(playerId, name);
    return row ? row->value : fallback;
}

// The monthly board holds the player's rating: it starts again from the starting rating each month. The daily
// and weekly boards show the latest rating of those who fought in their period, so a week without a fight reads
// the month's.
std::int64_t Rating(Context& context, const std::string& playerId, const std::string& name)
{
    // The monthly value doubles as the fallback for the other boards. With 1240 on the monthly
    // board and no weekly row, the weekly rating reads 1240; with neither row, both read
    // arenaStartingRating.
    const auto season = Read(context, playerId, monthly, arenaStartingRating);
    return name == monthly ? season : Read(context, playerId, name, season);
}

} // namespace

std::int64_t ArenaRatingChange(std::int64_t rating, std::int64_t opponentRating, bool won)
{
    // The Elo expectation, from 0 to 1. Equal ratings give 0.5, so a win moves 16 and a loss -16.
    // Against an opponent 400 points higher it is 1/11, so a win gives 29 and a loss -3.
    const double expected = 1.0 / (1.0 + std::pow(10.0, static_cast<double>(opponentRating - rating) / 400.0));
    const auto change = static_cast<std::int64_t>(std::lround(ratingStep * ((won ? 1.0 : 0.0) - expected)));
    // Keeps a result from rounding to nothing: a win over an opponent 800 points lower works out
    // at 0.3, rounds to 0 and is raised to 1.
    return won ? std::max<std::int64_t>(change, 1) : std::min<std::int64_t>(change, -1);
}

std::optional<wire::ArenaDetails> GetUserArenaDetails(Context& context,
                                                      const wire::GetUserArenaDetailsArguments& arguments)
{
    const auto& playerId = args::Limit("PlayFabId", arguments.PlayFabId, 32);
    if (!context.accounts.Exists(playerId))
        Refuse(protocol::ErrorCode::AccountNotFound, "no such player");
    // The id may be another player's, as nothing compares it with the caller. The rank is the
    // place on the monthly board, and a player without a display name gets an empty one.
    return wire::ArenaDetails{playerId,
                              context.accounts.DisplayName(playerId).value_or(""),
                              Rating(context, playerId, weekly),
                              Rating(context, playerId, monthly),
                              context.statistics.Position(playerId, monthly),
                              Read(context, playerId, winStreak),
                              Read(context, playerId, bestWinStreak)};
}

// The bot is named by the player's own id: it fights at the player's own rating.
std::optional<wire::ArenaUpdateMMRResult> UpdatePlayerArenaMMR(Context& context,
                                                               const wire::UpdatePlayerArenaMMRArguments& arguments)
{
    const auto& playerId = args::Limit("PlayerPlayFabId", arguments.PlayerPlayFabId, 32);
    const auto& opponentId = args::Limit("OpponentPlayFabId", arguments.OpponentPlayFabId, 32);
    const auto damage = args::Range("MaxDamage", arguments.MaxDamage, 0, 100000000);
    if (playerId != context.playerId)
        Refuse(protocol::ErrorCode::InvalidArguments, "a player settles only his own arena fights");
    if (!context.accounts.Exists(opponentId))
        Refuse(protocol::ErrorCode::AccountNotFound, "no such opponent");

    // Both ratings are read before anything is written. Against the bot the two ids are the same,
    // so a write in between would shift the opponent's rating too.
    const auto opponentRating = Rating(context, opponentId, monthly);
    const auto gained = ArenaRatingChange(Rating(context, playerId, monthly), opponentRating, arguments.HasWon);
    // The rating stops at 0, but gained does not: from 5, a loss of 16 leaves 0 and still reports
    // -16.
    const auto rating = std::max<std::int64_t>(0, Rating(context, playerId, monthly) + gained);
    // The three boards get the same number, so a daily or weekly rating that lagged behind catches
    // up with the month's. The opponent's rows stay as they are.
    for (const char* name : ratings)
        context.statistics.Set(playerId, name, rating);

    // A win extends the stored streak by one and a loss sets it to 0; the best streak below can
    // only grow.
    const auto streak = arguments.HasWon ? Read(context, playerId, winStreak) + 1 : 0;
    context.statistics.Set(playerId, winStreak, streak);
    context.statistics.Set(playerId, bestWinStreak, std::max(streak, Read(context, playerId, bestWinStreak)));
    context.statistics.Set(playerId, battles, Read(context, playerId, battles) + 1);
    const char* tally = arguments.HasWon ? wins : losses;
    context.statistics.Set(playerId, tally, Read(context, playerId, tally) + 1);
    context.statistics.Set(playerId, maxDamage, std::max(damage, Read(context, playerId, maxDamage)));
    // Must come after the writes above, because it copies the tallies as they now stand.
    for (const auto& [tally, shown] : profileTallies)
        context.statistics.Set(playerId, shown, Read(context, playerId, tally));

    return wire::ArenaUpdateMMRResult{gained,
                                      rating,
                                      rating,
                                      streak,
                                      Read(context, playerId, bestWinStreak),
                                      Read(context, playerId, battles),
                                      Read(context, playerId, wins),
                                      Read(context, playerId, losses),
                                      Read(context, playerId, maxDamage)};
}

// The gym's rating: the caller's own, moved by the points his fight was worth.
std::optional<wire::UpdateMmrResult> UpdateMmr(Context& context, const wire::UpdateMmrArguments& arguments)
{
    const auto& playerId = args::Limit("PlayFabId", arguments.PlayFabId, 32);
    const auto score = args::Range("Score", arguments.Score, -100, 100);
    if (playerId != context.playerId)
        Refuse(protocol::ErrorCode::InvalidArguments, "a player moves only his own gym rating");
    // The gym rating is a statistic apart from the arena's and also stops at 0: 30 with a score of
    // -50 gives 0. Without a row it starts from gymStartingRating.
    const auto rating = std::max<std::int64_t>(0, Read(context, playerId, "Mmr", gymStartingRating) + score);
    context.statistics.Set(playerId, "Mmr", rating);
    return wire::UpdateMmrResult{rating};
}

void RegisterArena(CallTable& table)
{
    table.Add<wire::UpdateMmr>(UpdateMmr);
    table.Add<wire::GetUserArenaDetails>(GetUserArenaDetails);
    table.Add<wire::UpdatePlayerArenaMMR>(UpdatePlayerArenaMMR);
}

} // namespace tavorin::service::functions
