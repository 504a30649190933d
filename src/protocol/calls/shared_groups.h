#pragma once

#include "protocol/function.h"
#include "protocol/record.h"

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

struct GetSharedGroupDataArguments {
    std::string SharedGroupId;
    /// The keys to read; every key when left out.
    std::optional<std::vector<std::string>> Keys;
    std::optional<bool> GetMembers;
};
BOOST_DESCRIBE_STRUCT(GetSharedGroupDataArguments, (), (SharedGroupId, Keys, GetMembers))

/// One stored key of a shared group.
struct SharedGroupEntry {
    std::string Value;
    std::string LastUpdated;
    std::string LastUpdatedBy;
};
BOOST_DESCRIBE_STRUCT(SharedGroupEntry, (), (Value, LastUpdated, LastUpdatedBy))

struct GetSharedGroupDataResult {
    /// The keys found, in the order they were first written.
    OrderedMap<SharedGroupEntry> Data;
    /// The members' player ids, when asked for.
    std::vector<std::string> Members;
};
BOOST_DESCRIBE_STRUCT(GetSharedGroupDataResult, (), (Data, Members))

/// Reads a shared group the caller belongs to. A group that does not exist, or one the caller is not a member of,
/// is refused with ContainerNotOwned.
struct GetSharedGroupData : Call<GetSharedGroupDataArguments, GetSharedGroupDataResult> {
    static constexpr std::string_view name = "GetSharedGroupData";
};

} // namespace tavorin::protocol::calls
