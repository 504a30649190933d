#pragma once

#include "engine/scene/component.h"
#include "game/shell/constants.h"

#include <string>
#include <string_view>

namespace engine::ui {
class Toggle;
}

namespace Brelvik::Tavorin::Settings {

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

/// Applies the stored language when its scene starts.
class LanguagePrefs : public engine::Component {
protected:
    void Start() override;
};

} // namespace Brelvik::Tavorin::Settings
