#pragma once

// The reward boosts that the game's badges announce and the service pays: a running event's multiplier of
// experience or of rerozode, and boost items that add half again to their kind while the player owns one.
// Both sides include this header, so the badges and the grants name the same items and add the same share.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tavorin::rules {

/// The wallet code of rerozode, the currency that rerozode boosts raise.
inline constexpr std::string_view ruridozoCurrency = "EM";

/// Owning any of these items raises granted rerozode.
inline constexpr std::array<std::string_view, 1> ruridozoBoostItems{"effect_ruridozo_boost"};
/// Owning any of these items raises granted experience.
inline constexpr std::array<std::string_view, 1> experienceBoostItems{"effect_xp_boost"};

/// The share that an owned boost item adds to its kind of reward.
inline constexpr double itemBoostShare = 0.5;

/// What a reward of one kind is multiplied by: the running event's multiplier, never below 1, plus the item's
/// share while a boost item of that kind is owned. The shares add up: an event of 1.5 and an item pay double.
inline double BoostMultiplier(double eventMultiplier, bool ownsBoostItem)
{
    return std::max(1.0, eventMultiplier) + (ownsBoostItem ? itemBoostShare : 0.0);
}

/// A granted amount after its multiplier, rounded to the nearest whole, within a 32-bit balance.
inline std::int64_t Boosted(std::int64_t amount, double multiplier)
{
    if (amount <= 0)
        return amount;
    const double boosted = std::round(static_cast<double>(amount) * multiplier);
    return static_cast<std::int64_t>(std::min(boosted, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

} // namespace tavorin::rules
