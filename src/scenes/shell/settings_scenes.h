#pragma once

#include <string_view>

namespace engine {
class Node;
}
namespace Brelvik::Tavorin {
class AudioPreferencesHandler;
}
class SettingsCanvas;

namespace scenes {

/// The sound and music switches ("SFXToggle", "BGMToggle") and the language choice of a settings page: one
/// toggle a language where several are offered ("LanguageEn", ...), else the one language's name.
Brelvik::Tavorin::AudioPreferencesHandler& BuildSoundAndLanguage(engine::Node& page, std::string_view events);

/// The in-scene settings popup under `popupParent` and the round gear button ("SettingsPopupButton") at the top
/// right of `gearParent` that opens it.
SettingsCanvas& BuildSettingsPopup(engine::Node& popupParent, engine::Node& gearParent);

/// The support page, its sections and the in-scene settings popup.
void RegisterSettingsTemplates();

} // namespace scenes
