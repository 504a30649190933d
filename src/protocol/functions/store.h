#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

namespace tavorin::protocol::functions {

struct ConsumeEnergyArguments {
    /// The level's id in decimal.
    std::string LevelKey;
};
BOOST_DESCRIBE_STRUCT(ConsumeEnergyArguments, (), (LevelKey))

struct ConsumeEnergyResult {
    /// False when the player had too little energy; nothing was spent then.
    bool Success = false;
};
BOOST_DESCRIBE_STRUCT(ConsumeEnergyResult, (), (Success))

/// Spends a level's energy cost, from Energy first and PurchasedEnergy for the rest.
struct ConsumeEnergy : Function<ConsumeEnergyArguments, ConsumeEnergyResult> {
    static constexpr std::string_view name = "ConsumeEnergy";
};

} // namespace tavorin::protocol::functions
