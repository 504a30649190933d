#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavorin::protocol::functions {

struct UpdateMmrArguments {
    std::string PlayFabId;
    /// Signed points to add to the gym rating.
    std::int64_t Score = 0;
    bool HasWon = false;
};
BOOST_DESCRIBE_STRUCT(UpdateMmrArguments, (), (PlayFabId, Score, HasWon))

struct UpdateMmrResult {
    std::int64_t Mmr = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateMmrResult, (), (Mmr))

/// Adds a gym fight's points to the caller's gym rating ("Mmr", from 100, never below 0).
struct UpdateMmr : Function<UpdateMmrArguments, UpdateMmrResult> {
    static constexpr std::string_view name = "UpdateMmr";
};

} // namespace tavorin::protocol::functions
