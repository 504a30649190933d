#include "game/data/definitions/level_group.h"

#include <fmt/format.h>

float LevelGroup::completionPercent() const
{
    // Both differences are taken in integers first, then divided as floats: an empty span gives
    // an infinity or NaN, never a trap.
    return static_cast<float>(rawProgress_StartCurrent()) / static_cast<float>(rawGap_StartEnd());
}

std::string LevelGroup::completionPercentString() const
{
    return fmt::format("{}%", completionPercent() * 100.0f);
}

std::string LevelGroup::ToString() const
{
    return fmt::format("[Level Group {}] {} to {} , Actual XP Val: {} ({})", level, rawVal_Start, rawVal_End,
                       rawVal_Current, completionPercentString());
}
