#pragma once

#include "game/data/save/jsonable_data.h"

#include <chrono>
#include <string>

/// A calendar date and time of day as six stored integers, without time zone or fraction of a
/// second. Records hold it shared (`std::shared_ptr`), as the other save records.
class UniversalDateTime : public JSONableData {
public:
    /// A clock reading with no time zone attached; whole seconds.
    using DateTime = std::chrono::local_seconds;

    static constexpr const char* dayKey = "d";
    static constexpr const char* monthkey = "mo";
    static constexpr const char* yearKey = "y";
    static constexpr const char* secondsKey = "s";
    static constexpr const char* minutesKey = "mi";
    static constexpr const char* hoursKey = "h";

    int day = 0;
    int month = 0;
    int year = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    UniversalDateTime() = default;
    explicit UniversalDateTime(DateTime baseDateTime);

    /// The device's local date and time now.
    static UniversalDateTime Now();

    /// The stored fields turned back into a date-time: years, months and days are clamped into the
    /// calendar, hours, minutes and seconds roll over, and the result stays within years 1 to 9999.
    DateTime ToDateTime() const;
    /// start − finish in whole seconds (positive when start is later), saturated to 32 bits.
    static int TotalSecondsElapsed(const UniversalDateTime& start, const UniversalDateTime& finish);

    /// ToDateTime as "MM/dd/yyyy HH:mm:ss".
    std::string displayString() const;
    /// "5/3/2020 , 7:4:9": day/month/year , hours:minutes:seconds without leading zeros.
    std::string ToString() const;
    /// "07:04": minutes and seconds, each padded when 9 or less.
    std::string ToString_MS() const;
    /// "5D 7H".
    std::string ToString_DH() const;

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;

    friend bool operator==(const UniversalDateTime& a, const UniversalDateTime& b)
    {
        return a.day == b.day && a.month == b.month && a.year == b.year && a.hours == b.hours &&
               a.minutes == b.minutes && a.seconds == b.seconds;
    }
};

/// The short "MM:SS" and "DD HH" forms shared by dates and spans.
std::string PaddedPair(int first, int second);
