/*
 * Passes the music and sound switches straight through to SettingsAPI and keeps no copy here.
 * SyncPrefs goes the other way as well, bringing the toggles into line with the stored values.
 */
#include "game/core/audio/audio_preferences_handler.h"

#include "engine/ui/toggle.h"
#include "game/shell/settings_api.h"

namespace Brelvik::Tavorin {

using Settings::SettingsAPI;

bool AudioPreferencesHandler::MusicEnabled() const
{
    return SettingsAPI::MusicEnabled();
}

void AudioPreferencesHandler::SetMusicEnabled(bool value)
{
    SettingsAPI::SetMusicEnabled(value);
}

bool AudioPreferencesHandler::SoundsEnabled() const
{
    return SettingsAPI::SoundsEnabled();
}

void AudioPreferencesHandler::SetSoundsEnabled(bool value)
{
    SettingsAPI::SetSoundsEnabled(value);
}

void AudioPreferencesHandler::SyncPrefs()
{
    const bool music = SettingsAPI::MusicEnabled();
    const bool sounds = SettingsAPI::SoundsEnabled();
    SettingsAPI::SetMusicEnabled(music);
    SettingsAPI::SetSoundsEnabled(sounds);
    // Each toggle is optional; without one, its switch has still been applied above.
    if (musicToggle)
        musicToggle->SetIsOn(music, false);
    if (soundsToggle)
        soundsToggle->SetIsOn(sounds, false);
}

} // namespace Brelvik::Tavorin
