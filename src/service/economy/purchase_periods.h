#pragma once

#include <cstdint>
#include <string_view>

namespace tavorin::service {

/// The start, in Unix seconds (UTC), of the period of a purchase limit type ("Daily", "Weekly" from Monday,
/// "Monthly", "Once") that holds `now`. Tallies of an earlier period no longer count.
std::int64_t PeriodStart(std::string_view type, std::int64_t now);

} // namespace tavorin::service
