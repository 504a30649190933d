#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// The backend's two-letter currency codes and the currencies' master ids.
struct VirtualCurrencyCode {
    std::string_view code;
    std::string_view masterId;
};

inline constexpr VirtualCurrencyCode virtualCurrencyCodes[] = {
    {"EN", "Energy"},
    {"EM", "Rerozode"},
    {"GM", "Gems"},
    {"GO", "Gold"},
    {"DE", "DarkRerozode"},
    {"AP", "AffinityMissionPass"},
    {"EP", "ExpMissionPass"},
    {"GP", "RuridozoRushMissionPass"},
    {"PE", "PurchasedEnergy"},
};

/// The master id of a currency code; none for an unknown code.
inline std::optional<std::string> KeyToVirtualCurrencyChecker(std::string_view code)
{
    for (const auto& entry : virtualCurrencyCodes)
        if (entry.code == code)
            return std::string(entry.masterId);
    return std::nullopt;
}

/// The code of a currency master id; none for an unknown id.
inline std::optional<std::string> VirtualCurrencyToKeyChecker(std::string_view masterId)
{
    for (const auto& entry : virtualCurrencyCodes)
        if (entry.masterId == masterId)
            return std::string(entry.code);
    return std::nullopt;
}

} // namespace backend
