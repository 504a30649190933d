#include "game/shell/settings_api.h"

#include "engine/audio/sound_system.h"
#include "engine/device/preferences.h"

namespace Brelvik::Tavorin::Settings {
namespace {

constexpr const char* soundsKey = "sounds_enabled";
constexpr const char* musicKey = "music_enabled";

} // namespace

bool SettingsAPI::SoundsEnabled()
{
    return engine::Prefs().GetInt(soundsKey, 1) == 1;
}

void SettingsAPI::SetSoundsEnabled(bool value)
{
    if (auto* sound = engine::audio::SoundSystem::Find())
        sound->Mixer().SetMuted(engine::audio::Bus::Sfx, !value);
    engine::Prefs().SetInt(soundsKey, value ? 1 : 0);
}

bool SettingsAPI::MusicEnabled()
{
    return engine::Prefs().GetInt(musicKey, 1) == 1;
}

void SettingsAPI::SetMusicEnabled(bool value)
{
    if (auto* sound = engine::audio::SoundSystem::Find())
        sound->Playlists().SetMuted(!value);
    engine::Prefs().SetInt(musicKey, value ? 1 : 0);
}

} // namespace Brelvik::Tavorin::Settings
