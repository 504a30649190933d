#pragma once

#include "engine/time/date_time.h"

#include <string>
#include <vector>

/// The dungeon passes are currencies that the backend recharges: the local count learns of a recharge only
/// from an inventory read. These steps tell when the cached recharge record says a pass has come back since
/// that read, and copy the read balances of the passes into the local records.
class DungeonPassRefill {
public:
    /// Whether one of `passes` (currency master ids) may have recharged since the cached inventory was read:
    /// the cache was never read, or a pass below its maximum has reached its recharge time, or was spent here
    /// after a read that found it full.
    static bool Due(const std::vector<std::string>& passes, const engine::DateTime& serverNow);
    /// Makes the local count of each of `passes` the cached inventory's balance.
    static void StoreCachedBalances(const std::vector<std::string>& passes);
};
