#pragma once

namespace KTR::Challenges::ChallengeUtility::Constants {

// The texts of the challenge screens' error box, by localisation term.
inline constexpr const char* ERROR_HEADER = "challenges/error.header";
inline constexpr const char* ERROR_MESSAGE_CLAIM = "challenges/error.claim";
inline constexpr const char* ERROR_MESSAGE_FETCH = "challenges/error.fetch";
inline constexpr const char* ERROR_MESSAGE_BUTTON_LABEL = "common/continue";

// The asset paths of the lists the challenge steps share.
inline constexpr const char* CHALLENGE_STATISTIC_ARRAY_ASSET_PATH = "Challenges/Arrays/Statistics/Challenges";
inline constexpr const char* ACHIEVEMENT_STATISTIC_ARRAY_ASSET_PATH = "Challenges/Arrays/Statistics/Achievements";
inline constexpr const char* PRIZE_ARRAY_ASSET_PATH = "Challenges/PrizeArray";
inline constexpr const char* CHALLENGE_CATEGORY_STATUS_NOTIFICATION_ARRAY_ASSET_PATH =
    "Challenges/Arrays/ChallengeCategoryStatusNotification";

} // namespace KTR::Challenges::ChallengeUtility::Constants
