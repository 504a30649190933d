#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brelvik::Social::Account {

/// The kind of identity that a login or link uses.
enum class AccountType : std::int32_t {
    Custom = 0,
    Ios = 1,
    Android = 2,
    Facebook = 3,
    Google = 4,
    GameCenter = 5,
};

/// The backend's numbering of login kinds. The number is what "lastLogin" stores; the name is what the
/// player-data record "linkedAccounts" lists.
enum class UserOrigination : std::int32_t {
    Google = 2,
    Facebook = 4,
    IOS = 8,
    Android = 10,
    GameCenter = 12,
    CustomId = 13,
};

/// "Google", "Facebook", "IOS", "Android", "GameCenter" or "CustomId"; empty for any other value.
std::string_view OriginationName(UserOrigination origination);
/// The login-origin code of `value`, or none when it is not one.
std::optional<UserOrigination> OriginationFromCode(std::int32_t value);
/// The account type's name as declared ("Facebook"); the number for a value outside the list.
std::string AccountTypeName(AccountType type);

} // namespace Brelvik::Social::Account
