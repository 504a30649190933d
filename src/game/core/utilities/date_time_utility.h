#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

#include <cstdint>
#include <string>

/// A tool for working out stored dates: starts at the device's UTC now and moves by whole
/// seconds, minutes, hours or days from `ticks`, keeping both fields in step.
class DateTimeUtility : public engine::Component {
public:
    engine::DateTime dateTime;
    std::int64_t ticks = 0;
    int seconds = 0;
    int minutes = 0;
    int hours = 0;
    int days = 0;

    std::string display() const { return dateTime.ToString(); }

    void AddSeconds() { Set(engine::DateTime(ticks).AddSeconds(seconds)); }
    void AddMinutes() { Set(engine::DateTime(ticks).AddMinutes(minutes)); }
    void AddHours() { Set(engine::DateTime(ticks).AddHours(hours)); }
    void AddDays() { Set(engine::DateTime(ticks).AddDays(days)); }

protected:
    void Awake() override;

private:
    void Set(engine::DateTime value)
    {
        dateTime = value;
        ticks = value.Ticks();
    }
};
