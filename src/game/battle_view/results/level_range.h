#pragma once

/// One level band of an experience bar: the level reached at its end, how far the bar fills
/// within it (0..1) at the start and at the end of the animation, and the experience totals at
/// which the band starts and ends.
struct LevelRange {
    int level = 0;
    float startVal = 0, endVal = 0;
    int startValRaw = 0, endValRaw = 0;

    LevelRange() = default;
    LevelRange(float start, float end, int rawStart, int rawEnd)
        : startVal(start), endVal(end), startValRaw(rawStart), endValRaw(rawEnd)
    {
    }
    LevelRange(int level, float start, float end, int rawStart, int rawEnd)
        : level(level), startVal(start), endVal(end), startValRaw(rawStart), endValRaw(rawEnd)
    {
    }

    /// The experience the band spans.
    int width() const { return endValRaw - startValRaw; }
    bool completed() const { return endVal >= 1; }
    /// How far `xp` fills a band from `start` to `end`, clamped to 0..1; a band of no width counts
    /// as full, so it never divides by zero.
    static float Fill(int xp, int start, int end);
};
