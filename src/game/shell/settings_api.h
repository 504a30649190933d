#pragma once

#include <string_view>

namespace tavorin::protocol {
struct Error;
}

namespace Brelvik::Tavorin::Settings {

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

    /// Logs a backend error with its name, number and message.
    static void OnPlayFabError(const tavorin::protocol::Error& error);
};

} // namespace Brelvik::Tavorin::Settings
