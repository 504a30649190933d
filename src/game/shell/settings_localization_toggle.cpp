#include "game/shell/settings_localization_toggle.h"

#include "engine/device/preferences.h"
#include "engine/text/localization.h"
#include "engine/ui/toggle.h"

namespace Brelvik::Tavorin::Settings {

namespace {

std::string StoredLanguage()
{
    return engine::Prefs().GetString(SettingsLocalizationToggle::LANGUAGE_CODE_PREFS_KEY, "en");
}

} // namespace

void SettingsLocalizationToggle::Start()
{
    if (!toggle)
        return;
    if (languageCode == StoredLanguage())
        toggle->SetIsOn(true, false);
    toggle->onValueChanged.Add(this, &SettingsLocalizationToggle::OnValueChanged);
}

void SettingsLocalizationToggle::OnValueChanged(bool isOn)
{
    if (!isOn)
        return;
    engine::Localizer().SetLanguageCode(languageCode);
    engine::Prefs().SetString(LANGUAGE_CODE_PREFS_KEY, languageCode);
}

void LanguagePrefs::Start()
{
    engine::Localizer().SetLanguageCode(StoredLanguage());
}

} // namespace Brelvik::Tavorin::Settings
