#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Toggle;
}

namespace Brelvik::Tavorin {

/// Keeps a settings screen's music and sound toggles and the player's stored switches in step.
class AudioPreferencesHandler : public engine::Component {
public:
    engine::Ref<engine::ui::Toggle> musicToggle;
    engine::Ref<engine::ui::Toggle> soundsToggle;

    bool MusicEnabled() const;
    void SetMusicEnabled(bool value);
    bool SoundsEnabled() const;
    void SetSoundsEnabled(bool value);

    /// Re-applies each stored switch (which mutes or unmutes the sound) and shows it on its toggle.
    void SyncPrefs();

protected:
    void OnEnable() override { SyncPrefs(); }
};

} // namespace Brelvik::Tavorin
