#pragma once

#include "engine/scene/component.h"
#include "game/shell/constants.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Toggle;
}

namespace Brelvik::Tavorin::Settings {

/// A language the settings offer: its code and its own name.
struct OfferedLanguage {
    std::string code;
    std::string name;
};

/// The languages a player can choose: English, in which the game's texts are written, and every language whose
/// text file translates them. A file without terms would change nothing, so it is not offered.
std::vector<OfferedLanguage> OfferedLanguages();

/// One selectable language of the settings screen: switched on when it is the stored language;
/// turning it on makes it the current language and stores it under "lang-code".
class SettingsLocalizationToggle : public engine::Component {
public:
    static constexpr std::string_view LANGUAGE_CODE_PREFS_KEY = Constants::LANGUAGE_CODE_PREFS_KEY;

    engine::Ref<engine::ui::Toggle> toggle;
    std::string languageCode = "en";

    const std::string& LanguageCode() const { return languageCode; }

protected:
    void Start() override;

private:
    void OnValueChanged(bool isOn);
};

/// Applies the stored language when its scene starts; a stored language that is no longer offered falls back to
/// English.
class LanguagePrefs : public engine::Component {
protected:
    void Start() override;
};

} // namespace Brelvik::Tavorin::Settings
