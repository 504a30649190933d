#pragma once

#include "game/backend/backend_client.h"
#include "game/backend/cloud_inventory_utility.h"

#include <boost/describe/enum.hpp>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The clients of the server functions that upgrade heroes and gear. They change no local record: the screens
// store the answers. Refusals arrive as "Error" log lines (error 1071); an empty answer and a failed call
// reach OnFail as well, after the failed call's network routing.

namespace Feature::PowerUpUtility::Models::Request {
/// What pays for a boost roll; sent by name.
enum class BoostType { Gems = 0, Ads = 1, Normal = 2 };
BOOST_DESCRIBE_ENUM(BoostType, Gems, Ads, Normal)
} // namespace Feature::PowerUpUtility::Models::Request

namespace Feature::PowerUpUtility::Models::Result {
struct PowerUp {
    int BoostIndex = 0; ///< the boost slot the roulette starts from
    int Cost = 0;
    int Exp = 0; ///< the item's total experience after the power-up
};
struct RollBoost {
    int BoostIndex = 0;
    int Exp = 0;
};
struct ClaimBoost {
    int Exp = 0;
};
} // namespace Feature::PowerUpUtility::Models::Result

namespace Feature::RankUpUtility::Models::Result {
struct RankUp {
    int Exp = 0; ///< the hero's total experience after the rank-up
};
} // namespace Feature::RankUpUtility::Models::Result

namespace Feature::AwakenUtility::Models::Result {
struct Awaken {
    std::string AwakenKey; ///< the new awaken level as decimal text
};
} // namespace Feature::AwakenUtility::Models::Result

namespace Feature::UpgradeUtility {
/// Material stack instance id to the count spent from it.
using Requirements = std::map<std::string, int>;
using FailCallback = std::function<void(const backend::BackendError&)>;
} // namespace Feature::UpgradeUtility

namespace Feature::PowerUpUtility {
class PowerUpUtility {
public:
    static void PowerUp(const std::string& itemInstanceId, const UpgradeUtility::Requirements& requirements,
                        std::function<void(const Models::Result::PowerUp&)> OnSuccess,
                        UpgradeUtility::FailCallback OnFail);
    static void RollBoost(Models::Request::BoostType boostType,
                          std::function<void(const Models::Result::RollBoost&)> OnSuccess,
                          UpgradeUtility::FailCallback OnFail);
    /// With an item instance id the backend refuses a pending boost of another item and keeps it.
    static void ClaimBoost(std::function<void(const Models::Result::ClaimBoost&)> OnSuccess,
                           UpgradeUtility::FailCallback OnFail, const std::string& itemInstanceId = {});
};
} // namespace Feature::PowerUpUtility

namespace Feature::RankUpUtility {
class RankUpUtility {
public:
    static void RankUp(const std::string& itemInstanceId, const UpgradeUtility::Requirements& requirements,
                       std::function<void(const Models::Result::RankUp&)> OnSuccess,
                       UpgradeUtility::FailCallback OnFail);
};
} // namespace Feature::RankUpUtility

namespace Feature::AwakenUtility {
class AwakenUtility {
public:
    static void Awaken(const std::string& itemInstanceId, const UpgradeUtility::Requirements& requirements,
                       std::function<void(const Models::Result::Awaken&)> OnSuccess,
                       UpgradeUtility::FailCallback OnFail);
};
} // namespace Feature::AwakenUtility

namespace Feature::Selector {
class SelectorUtility {
public:
    /// The item ids (repeats kept) of the container that the ticket's catalog custom data names under
    /// "ContainerId"; an empty list when the ticket, its data or the container is missing from the cached
    /// catalog.
    static void FetchSelectorItems(const std::string& itemId,
                                   std::function<void(const std::vector<std::string>&)> items);
    /// Refusals and failed calls both reach OnFail.
    static void UseSelectorTicket(const std::string& ticketId, const std::string& selectedItemId,
                                  std::function<void(const HalvernCore::Models::Response::ItemInstanceData&)> OnSuccess,
                                  UpgradeUtility::FailCallback OnFail);
};
} // namespace Feature::Selector

namespace ConvertUtility {
/// Refusals and failed calls go to the inventory error hook, then to OnFail when given; an empty answer to OnFail.
class ConvertUtility {
public:
    static void ConvertToFragments(
        const std::string& itemInstanceId,
        std::function<void(const std::vector<HalvernCore::Models::Response::ItemInstanceData>&)> OnResult,
        Feature::UpgradeUtility::FailCallback OnFail = {});
    /// Makes a hero from the fragment stack (the server function "ConvertToHeroes").
    static void ConvertToCharacter(const std::string& itemInstanceId,
                                   std::function<void(const HalvernCore::Models::Response::ItemInstanceData&)> OnResult,
                                   Feature::UpgradeUtility::FailCallback OnFail = {});
};
} // namespace ConvertUtility
