#pragma once

#include "protocol/function.h"
#include "protocol/record.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The login-bonus packages.

namespace tavorin::protocol::functions {

/// One owned login-bonus package and the state of its current login day.
struct LilyPackageRecord {
    std::string PackageInstanceId;
    /// The package's catalog id until its first day's gift is opened, its ticket's id from then on.
    std::string PackageId;
    std::int64_t LoginCount = 0;
    /// The instance id of the day's gift container.
    std::string DailyGiftId;
    bool IsGranted = false;
    bool IsClaimed = false;
    /// The current login day, from 1.
    std::int64_t LoginIndex = 0;
};
BOOST_DESCRIBE_STRUCT(LilyPackageRecord, (),
                      (PackageInstanceId, PackageId, LoginCount, DailyGiftId, IsGranted, IsClaimed, LoginIndex))

/// Moves every owned package to the player's login day, granting that day's gift container once, and answers the
/// packages the player owns.
struct RetrieveLilyPackage : Function<Nothing, std::vector<LilyPackageRecord>> {
    static constexpr std::string_view name = "RetrieveLilyPackage";
};

} // namespace tavorin::protocol::functions
