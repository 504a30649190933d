/*
 * Builds the list of languages on offer and ties the stored language code to the toggles and the
 * localizer. The toggles and the scene's start-up code read the same preference, with English as
 * the default.
 */
#include "game/shell/settings_localization_toggle.h"

#include "engine/device/preferences.h"
#include "engine/text/localization.h"
#include "engine/ui/toggle.h"

#include <algorithm>

namespace Brelvik::Tavorin::Settings {

namespace {

constexpr const char* sourceLanguage = "en";

std::string StoredLanguage()
{
    return engine::Prefs().GetString(SettingsLocalizationToggle::LANGUAGE_CODE_PREFS_KEY, sourceLanguage);
}

} // namespace

std::vector<OfferedLanguage> OfferedLanguages()
{
    std::vector<OfferedLanguage> offered{{sourceLanguage, "English"}};
    // English is already first in the list, so its own file is skipped to avoid a duplicate. A
    // file "de" with 120 terms and no name is listed as "de"; one with 0 terms is left out.
    for (const auto& file : engine::Localization::LanguageFiles())
        if (file.code != sourceLanguage && file.terms > 0)
            offered.push_back({file.code, file.name.empty() ? file.code : file.name});
    return offered;
}

void SettingsLocalizationToggle::Start()
{
    if (!toggle)
        return;
    if (languageCode == StoredLanguage())
        toggle->SetIsOn(true, false);
    // Added after the initial state is set, so showing the stored choice does not store it again.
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
    std::string code = StoredLanguage();
    const auto offered = OfferedLanguages();
    if (std::ranges::none_of(offered, [&](const OfferedLanguage& language) { return language.code == code; })) {
        // The preference is corrected too, so a toggle that starts afterwards finds English
        // stored.
        code = sourceLanguage;
        engine::Prefs().SetString(SettingsLocalizationToggle::LANGUAGE_CODE_PREFS_KEY, code);
    }
    engine::Localizer().SetLanguageCode(code);
}

} // namespace Brelvik::Tavorin::Settings
