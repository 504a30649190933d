#pragma once

#include "engine/time/date_time.h"
#include "game/data/save/universal_date_time.h"

/// The one time base of the base's stamps (upgrades, harvests, training): the server's time in
/// UTC, or the device's UTC time until the server's has been fetched. Stamps and the progress
/// measured against them therefore never mix a local clock with the server's.
namespace BaseClock {

/// The current time of the base, in UTC.
engine::DateTime Now();
/// Now as a stored stamp.
UniversalDateTime NowStamp();
/// A time as a stored stamp (whole seconds).
UniversalDateTime Stamp(const engine::DateTime& time);
/// A stored stamp as a UTC time; fields outside the calendar are brought into it.
engine::DateTime FromStamp(const UniversalDateTime& stamp);
/// Seconds from `since` to now, with fractions; negative when the stamp lies in the future.
double SecondsSince(const UniversalDateTime& since);
/// The stamp's text in the backend item's custom data, which the inventory sync reads back.
std::string StampText(const UniversalDateTime& stamp);

} // namespace BaseClock
