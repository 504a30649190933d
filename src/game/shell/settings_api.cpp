#include "game/shell/settings_api.h"

#include "engine/audio/sound_system.h"
#include "engine/device/preferences.h"
#include "protocol/error.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Settings {

bool SettingsAPI::SoundsEnabled()
{
    return engine::Prefs().GetInt(SOUND_PREF_KEY, 1) == 1;
}

void SettingsAPI::SetSoundsEnabled(bool value)
{
    if (auto* sound = engine::audio::SoundSystem::Find())
        sound->Mixer().SetMuted(engine::audio::Bus::Sfx, !value);
    engine::Prefs().SetInt(SOUND_PREF_KEY, value ? 1 : 0);
}

bool SettingsAPI::MusicEnabled()
{
    return engine::Prefs().GetInt(MUSIC_PREF_KEY, 1) == 1;
}

void SettingsAPI::SetMusicEnabled(bool value)
{
    if (auto* sound = engine::audio::SoundSystem::Find())
        sound->Playlists().SetMuted(!value);
    engine::Prefs().SetInt(MUSIC_PREF_KEY, value ? 1 : 0);
}

void SettingsAPI::TogglePushNotifications(bool /*isOn*/) {}

void SettingsAPI::OnPlayFabError(const tavorin::protocol::Error& error)
{
    spdlog::error("{} ({}): {}", error.name, error.code, error.message);
}

} // namespace Brelvik::Tavorin::Settings
