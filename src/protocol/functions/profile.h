#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::functions {

struct IsNameValidArguments {
    std::string newName;
};
BOOST_DESCRIBE_STRUCT(IsNameValidArguments, (), (newName))

/// How the server judges a name: a name may be taken only when it is neither profane nor has other characters
/// than letters, digits and single blanks between them.
struct IsNameValidResult {
    bool isProfane = false;
    bool isAlphanumeric = false;
};
BOOST_DESCRIBE_STRUCT(IsNameValidResult, (), (isProfane, isAlphanumeric))

struct IsNameValid : Function<IsNameValidArguments, IsNameValidResult> {
    static constexpr std::string_view name = "IsNameValid";
};

/// What the next change of the display name costs; an amount of 0 is a free change.
struct NameChangeCostResult {
    std::int64_t currencyAmount = 0;
    std::string currencyCode;
};
BOOST_DESCRIBE_STRUCT(NameChangeCostResult, (), (currencyAmount, currencyCode))

struct GetNameChangeCost : Function<Nothing, NameChangeCostResult> {
    static constexpr std::string_view name = "GetNameChangeCost";
};

struct IsNameChangeFreeResult {
    bool isFree = false;
};
BOOST_DESCRIBE_STRUCT(IsNameChangeFreeResult, (), (isFree))

struct IsNameChangeFree : Function<Nothing, IsNameChangeFreeResult> {
    static constexpr std::string_view name = "IsNameChangeFree";
};

/// The ids of the avatars the caller may show.
struct GetUnlockedAvatars : Function<Nothing, std::vector<std::string>> {
    static constexpr std::string_view name = "GetUnlockedAvatars";
};

} // namespace tavorin::protocol::functions
