/*
 * Counts one star for each turn limit that the given turn count meets.
 */
#include "game/data/definitions/level_star_requirement.h"

int LevelStarRequirement::GetStarCount(int turnsTaken)
{
    if (turnsTaken == -1)
        return -1;
    int stars = 0;
    for (int limit : _starTurnCountList)
        if (turnsTaken <= limit)
            ++stars;
    return stars;
}
