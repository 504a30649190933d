/*
 * Translates a challenge category from its enum value to the string that the backend calls take.
 */
#include "game/live/challenges/challenge_records.h"

#include <stdexcept>

namespace KTR::Challenges {

std::string ChallengeExtensions::ToCategoryString(ChallengeCategoryEnum category)
{
    switch (category) {
    case ChallengeCategoryEnum::DAILY:
        return ChallengeCategory::DAILY;
    case ChallengeCategoryEnum::WEEKLY:
        return ChallengeCategory::WEEKLY;
    case ChallengeCategoryEnum::MONTHLY:
        return ChallengeCategory::MONTHLY;
    case ChallengeCategoryEnum::ACHIEVEMENT:
        return ChallengeCategory::ACHIEVEMENT;
    }
    // Reached only by a value that no case lists, such as one cast from a stray integer.
    throw std::invalid_argument("Not a valid challenge category!");
}

} // namespace KTR::Challenges
