#pragma once

namespace Brelvik::Tavorin::Settings {

/// The player's local switches. Reading never fails: an absent preference counts as on.
class SettingsAPI {
public:
    /// "sounds_enabled" is 1. Setting it mutes or unmutes the effects bus, then stores 1 or 0.
    static bool SoundsEnabled();
    static void SetSoundsEnabled(bool value);
    /// "music_enabled" is 1. Setting it mutes or unmutes the music player, then stores 1 or 0.
    static bool MusicEnabled();
    static void SetMusicEnabled(bool value);
};

} // namespace Brelvik::Tavorin::Settings
