#pragma once

#include "protocol/function.h"
#include "protocol/functions/backend.h"
#include "protocol/functions/world_map.h"
#include "protocol/record.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The testers' functions: free currency and items, the dungeons' weekday and the challenge statistics. The service
// refuses every one of them unless its settings turn the developer functions on.

namespace tavorin::protocol::functions {

struct RuridozoRequest {
    std::int64_t qty = 0;
};
BOOST_DESCRIBE_STRUCT(RuridozoRequest, (), (qty))

/// Adds `qty` rerozode to the caller's balance.
struct AddRuridozo : Function<RuridozoRequest, CurrencyChange> {
    static constexpr std::string_view name = "AddRuridozo";
};

/// Grants a stack of every material of the catalog (no fragments, containers or tickets).
struct AddGMConsumableMaterials : Function<Nothing, std::vector<ItemInstance>> {
    static constexpr std::string_view name = "AddGMConsumableMaterials";
};

struct GMFragmentsRequest {
    /// The skin family, from 0 (the heroes' own looks) to 4.
    std::int64_t Type = 0;
};
BOOST_DESCRIBE_STRUCT(GMFragmentsRequest, (), (Type))

/// Grants a stack of the fragments of every hero in one skin family.
struct AddGMFragments : Function<GMFragmentsRequest, std::vector<ItemInstance>> {
    static constexpr std::string_view name = "AddGMFragments";
};

/// Grants one of every accessory of the catalog.
struct AddAllAccessories : Function<Nothing, std::vector<ItemInstance>> {
    static constexpr std::string_view name = "AddAllAccessories";
};

/// Grants one of every weapon of the catalog.
struct AddAllWeapons : Function<Nothing, std::vector<ItemInstance>> {
    static constexpr std::string_view name = "AddAllWeapons";
};

struct UpdateDailyMissionRequest {
    /// "Monday" .. "Sunday".
    std::string Day;
};
BOOST_DESCRIBE_STRUCT(UpdateDailyMissionRequest, (), (Day))

/// Makes the caller's dungeons those of another weekday, until it is set again; answers them.
struct UpdateCurrentDungeon : Function<UpdateDailyMissionRequest, TodaysDungeons> {
    static constexpr std::string_view name = "UpdateCurrentDungeon";
};

struct ChallengeKeyRequest {
    std::string secretKey;
};
BOOST_DESCRIBE_STRUCT(ChallengeKeyRequest, (), (secretKey))

/// How many challenge statistics a finish or reset wrote.
struct ChallengeStatisticsChanged {
    std::int64_t Statistics = 0;
};
BOOST_DESCRIBE_STRUCT(ChallengeStatisticsChanged, (), (Statistics))

/// Brings every challenge and achievement of the running periods to its target.
struct FinishAllChallengesAndAchievements : Function<ChallengeKeyRequest, ChallengeStatisticsChanged> {
    static constexpr std::string_view name = "FinishAllChallengesAndAchievements";
};

/// Sets the progress of every challenge and achievement of the running periods back to nothing.
struct ResetAllChallengesAndAchievements : Function<ChallengeKeyRequest, ChallengeStatisticsChanged> {
    static constexpr std::string_view name = "ResetAllChallengesAndAchievements";
};

} // namespace tavorin::protocol::functions
