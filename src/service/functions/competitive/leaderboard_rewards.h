#pragma once

#include "service/api/context.h"
#include "service/content/title_content.h"

#include <cstdint>
#include <string>

namespace tavorin::service::functions {

/// Reads the title data "leaderboardRewards": every entry names a statistic that resets, and every tier a gift of
/// the catalog (tagged "InboxGift") that pays the tier's shown value.
void LoadLeaderboardRewards(TitleContent& content);

/// Pays every leaderboard period that has ended since the last settlement: each player in a reward tier by his
/// final position gets the tier's gift in his inbox, with a line saying where he finished. A period is paid once
/// per player, whichever server or call gets there first.
void SettleLeaderboards(Context& context);

/// The gift's line for a final position (from 0): "2nd place on the daily Blitz Raid board of 29 Dec 2026."
std::string RewardMessage(const StatisticDefinition& statistic, std::int64_t version, std::int64_t position);

} // namespace tavorin::service::functions
