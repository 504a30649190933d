/*
 * Turns an experience total into a bar fraction: 150 between 100 and 300 gives 0.25.
 */
#include "game/battle_view/results/level_range.h"

#include <algorithm>

float LevelRange::Fill(int xp, int start, int end)
{
    if (end <= start)
        return 1;
    return std::clamp(static_cast<float>(xp - start) / static_cast<float>(end - start), 0.0f, 1.0f);
}
