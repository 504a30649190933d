#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::functions {

struct CheckApplicationVersionArguments {
    /// "Maintenance" asks whether the game is open, "CMD" whether `Version` is still accepted.
    std::string Type;
    std::string Version;
};
BOOST_DESCRIBE_STRUCT(CheckApplicationVersionArguments, (), (Type, Version))

struct CheckApplicationVersionResult {
    /// True when the game is open, or when the version is accepted.
    bool Flag = false;
};
BOOST_DESCRIBE_STRUCT(CheckApplicationVersionResult, (), (Flag))

/// Asks whether the game is open, or whether this client version may play; answers during maintenance too.
struct CheckApplicationVersion : Function<CheckApplicationVersionArguments, CheckApplicationVersionResult> {
    static constexpr std::string_view name = "CheckApplicationVersion";
};

/// The answer of the start-up record checks.
struct RecordCheckResult {
    /// Whether the player's record exists after the check.
    bool Updated = false;
};
BOOST_DESCRIBE_STRUCT(RecordCheckResult, (), (Updated))

/// Creates the player's codex record when it is missing.
struct CheckCodexUpdate : Function<Nothing, RecordCheckResult> {
    static constexpr std::string_view name = "CheckCodexUpdate";
};

/// Says whether the player has a campaign record yet.
struct CheckCampaignUpdates : Function<Nothing, RecordCheckResult> {
    static constexpr std::string_view name = "CheckCampaignUpdates";
};

/// The server's clock as UTC text, "2024-05-01T12:00:00Z".
struct GetServerTime : Function<Nothing, std::string> {
    static constexpr std::string_view name = "GetServerTime";
};

struct GetRandomIndexArguments {
    /// One past the largest index.
    std::int64_t Max = 0;
    std::int64_t Min = 0;
    /// How many indices to draw; they may repeat.
    std::int64_t Quantity = 0;
};
BOOST_DESCRIBE_STRUCT(GetRandomIndexArguments, (), (Max, Min, Quantity))

/// Draws `Quantity` indices, each uniform from `Min` up to but not including `Max`.
struct GetRandomIndex : Function<GetRandomIndexArguments, std::vector<std::int64_t>> {
    static constexpr std::string_view name = "GetRandomIndex";
};

/// Grants the starter items and balances, once per account; answers the granted instances as the inventory
/// lists them.
struct GrantInitialItems : Function<Nothing, std::vector<boost::json::object>> {
    static constexpr std::string_view name = "GrantInitialItems";
};

} // namespace tavorin::protocol::functions
