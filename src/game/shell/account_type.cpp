/*
 * Translates login kinds between enum values, stored numbers and names, with one table serving
 * both UserOrigination lookups and a switch serving AccountType.
 */
#include "game/shell/account_type.h"

#include <array>
#include <string>
#include <utility>

namespace Brelvik::Social::Account {

namespace {

// The views point at string literals, so a returned name stays valid for the whole run.
constexpr std::array<std::pair<UserOrigination, std::string_view>, 6> names = {{
    {UserOrigination::Google, "Google"},
    {UserOrigination::Facebook, "Facebook"},
    {UserOrigination::IOS, "IOS"},
    {UserOrigination::Android, "Android"},
    {UserOrigination::GameCenter, "GameCenter"},
    {UserOrigination::CustomId, "CustomId"},
}};

} // namespace

std::string_view OriginationName(UserOrigination origination)
{
    for (const auto& [code, name] : names)
        if (code == origination)
            return name;
    return {};
}

std::optional<UserOrigination> OriginationFromCode(std::int32_t value)
{
    // Only listed codes pass: 8 gives IOS, while 3 gives none although AccountType has a 3, so the
    // two numberings can't be swapped.
    for (const auto& [code, name] : names)
        if (static_cast<std::int32_t>(code) == value)
            return code;
    return std::nullopt;
}

std::string AccountTypeName(AccountType type)
{
    switch (type) {
    case AccountType::Custom:
        return "Custom";
    case AccountType::Ios:
        return "Ios";
    case AccountType::Android:
        return "Android";
    case AccountType::Facebook:
        return "Facebook";
    case AccountType::Google:
        return "Google";
    case AccountType::GameCenter:
        return "GameCenter";
    }
    // Reached only by a value cast from outside the list, so 9 gives "9".
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace Brelvik::Social::Account
