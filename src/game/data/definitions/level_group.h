#pragma once

#include <string>

/// One level's span of an experience curve: the level, the totals where it starts and ends, and
/// the total that is filling it. The experience bars read `completionPercent`.
struct LevelGroup {
    int level = 0;
    int rawVal_Start = 0;
    int rawVal_End = 0;
    int rawVal_Current = 0;

    int rawGap_StartEnd() const { return rawVal_End - rawVal_Start; }
    int rawProgress_StartCurrent() const { return rawVal_Current - rawVal_Start; }
    /// The share of the span filled, in 32-bit floats; a span of no width gives a non-finite value.
    float completionPercent() const;
    bool isComplete() const { return completionPercent() >= 1.0f; }
    /// "50%" for half a span.
    std::string completionPercentString() const;
    /// "[Level Group 3] 100 to 200 , Actual XP Val: 150 (50%)".
    std::string ToString() const;

    friend bool operator==(const LevelGroup&, const LevelGroup&) = default;
};
