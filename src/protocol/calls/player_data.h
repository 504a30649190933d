#pragma once

#include "protocol/function.h"
#include "protocol/record.h"

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

struct GetPlayerDataArguments {
    /// The keys to read; every key when left out.
    std::optional<std::vector<std::string>> Keys;
    /// Another player whose readable keys to read; the caller's own when left out.
    std::optional<std::string> PlayerId;
};
BOOST_DESCRIBE_STRUCT(GetPlayerDataArguments, (), (Keys, PlayerId))

/// One stored key of a player.
struct PlayerDataEntry {
    std::string Value;
    std::string LastUpdated;
    std::string Permission;
};
BOOST_DESCRIBE_STRUCT(PlayerDataEntry, (), (Value, LastUpdated, Permission))

struct GetPlayerDataResult {
    /// The keys found, in the order asked (by key when all were asked for).
    OrderedMap<PlayerDataEntry> Data;
};
BOOST_DESCRIBE_STRUCT(GetPlayerDataResult, (), (Data))

struct GetPlayerData : Call<GetPlayerDataArguments, GetPlayerDataResult> {
    static constexpr std::string_view name = "GetPlayerData";
};

struct UpdatePlayerDataArguments {
    /// Texts to store by key; keys starting with "_" belong to the server.
    std::optional<OrderedMap<std::string>> Data;
    std::optional<std::vector<std::string>> KeysToRemove;
};
BOOST_DESCRIBE_STRUCT(UpdatePlayerDataArguments, (), (Data, KeysToRemove))

struct UpdatePlayerData : Call<UpdatePlayerDataArguments, Nothing> {
    static constexpr std::string_view name = "UpdatePlayerData";
};

struct GetTitleDataArguments {
    /// The keys to read; every key when left out.
    std::optional<std::vector<std::string>> Keys;
};
BOOST_DESCRIBE_STRUCT(GetTitleDataArguments, (), (Keys))

struct GetTitleDataResult {
    /// The keys found, in the title data's own order.
    OrderedMap<std::string> Data;
};
BOOST_DESCRIBE_STRUCT(GetTitleDataResult, (), (Data))

struct GetTitleData : Call<GetTitleDataArguments, GetTitleDataResult> {
    static constexpr std::string_view name = "GetTitleData";
};

} // namespace tavorin::protocol::calls
