#pragma once

#include "game/data/save/jsonable_data.h"

#include <boost/describe/class.hpp>
#include <chrono>
#include <cstdint>
#include <string>

/// A duration stored as days, hours, minutes and seconds. Authored spans may hold any values
/// (90 minutes); every conversion to a duration normalises them, the compact text form does not.
class UniversalTimeSpan : public JSONableData {
public:
    /// Durations at the platform's resolution of 100 nanoseconds.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr const char* daysKey = "d";
    static constexpr const char* hoursKey = "h";
    static constexpr const char* minutesKey = "mi";
    static constexpr const char* secondsKey = "s";

    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    UniversalTimeSpan() = default;
    /// Whole days, then the remaining hours, minutes and seconds; fractions of a second are
    /// dropped and a negative duration gives non-positive parts.
    explicit UniversalTimeSpan(Ticks baseTimeSpan);

    /// The four parts added together.
    std::chrono::seconds ToTimeSpan() const;
    /// Total seconds of ToTimeSpan, saturated to 32 bits.
    int totalSeconds() const;

    /// "1.02:03:04", "00:05:00", "-00:00:10": days only when there are whole days.
    std::string ToString() const;
    /// The non-zero stored parts as "D:1 H:2 " (trailing blank kept), at most
    /// `maxComponentsToDisplay` of them and at least one.
    std::string ToString(int maxComponentsToDisplay) const;
    /// "2Days, 1Hour, 30Minutes, " from the normalised duration; empty for zero or negative.
    std::string ToSentenceString() const;
    std::string ToString_MS() const;
    std::string ToString_DH() const;

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;

    // Definitions author spans by these four fields ("days", "hours", "minutes", "seconds").
    BOOST_DESCRIBE_CLASS(UniversalTimeSpan, (), (days, hours, minutes, seconds), (), ())
};

/// One labelled part of a span in its compact form ("H:5").
class UniversalTimeComponentString {
public:
    std::string identifierString;
    int val = 0;

    UniversalTimeComponentString(std::string identifierString, int val);
    std::string displayString() const;
};
