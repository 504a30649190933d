#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol {
struct Error;
}

namespace Brelvik::Tavorin::Settings {

/// One item a redeemed coupon granted, as the reward list shows it.
struct CouponGrantedItem {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string DisplayName;
    /// Absent for items that are not counted.
    std::optional<int> RemainingUses;
    /// How many the coupon added; a stack the player had already holds more than that.
    std::optional<int> UsesIncrementedBy;
};

/// The player's local switches. They live in the device's preferences only; none is sent to the
/// backend. Reading never fails: an absent preference counts as on.
class SettingsAPI {
public:
    /// Kept for the layouts that name a mixer bus; nothing reads it.
    static constexpr std::string_view SOUND_BUS_KEY = "";
    static constexpr std::string_view SOUND_PREF_KEY = "sounds_enabled";
    static constexpr std::string_view MUSIC_PREF_KEY = "music_enabled";

    /// "sounds_enabled" is 1. Setting it mutes or unmutes the effects bus, then stores 1 or 0.
    static bool SoundsEnabled();
    static void SetSoundsEnabled(bool value);
    /// "music_enabled" is 1. Setting it mutes or unmutes the music player, then stores 1 or 0;
    /// the effects keep playing.
    static bool MusicEnabled();
    static void SetMusicEnabled(bool value);

    /// The push choice is stored by the settings screen itself; this hook changes nothing.
    static void TogglePushNotifications(bool isOn);

    using CouponGranted = std::function<void(const std::vector<CouponGrantedItem>&)>;
    /// Redeems `couponCode` on the backend; what it grants joins the account before `onSuccess` runs. Exactly one of
    /// the callbacks runs for codes 1016 (unknown) and 1226 (already redeemed) and for a success; any other error takes
    /// the network-error route, is logged, and then reaches `onOtherError` when given.
    static void CollectCoupon(const std::string& couponCode, CouponGranted onSuccess,
                              std::function<void()> onCouponCodeNotFound, std::function<void()> onCouponAlreadyRedeemed,
                              std::function<void()> onOtherError = {});

    /// Logs a backend error with its name, number and message.
    static void OnPlayFabError(const tavorin::protocol::Error& error);
};

} // namespace Brelvik::Tavorin::Settings
