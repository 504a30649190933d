#include "game/shell/settings_api.h"

#include "engine/assets/json.h"
#include "engine/audio/sound_system.h"
#include "engine/device/preferences.h"
#include "game/backend/backend_client.h"
#include "game/backend/network_methods.h"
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

namespace {

std::vector<CouponGrantedItem> ReadGrantedItems(const boost::json::value& answer)
{
    std::vector<CouponGrantedItem> items;
    const auto* object = answer.if_object();
    const auto* granted = object ? object->if_contains("GrantedItems") : nullptr;
    if (granted == nullptr || !granted->is_array())
        return items;
    for (const auto& entry : granted->get_array()) {
        CouponGrantedItem item{
            engine::json::String(entry, "ItemId"), engine::json::String(entry, "ItemInstanceId"),
            engine::json::String(entry, "DisplayName"),
            engine::json::GetInt(entry.is_object() ? entry.get_object().if_contains("RemainingUses") : nullptr)};
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

void SettingsAPI::CollectCoupon(const std::string& couponCode, CouponGranted onSuccess,
                                std::function<void()> onCouponCodeNotFound,
                                std::function<void()> onCouponAlreadyRedeemed, std::function<void()> onOtherError)
{
    boost::json::object arguments{{"CouponCode", couponCode}};
    backend::BackendClient::Send("RedeemCoupon", std::move(arguments),
                                 [onSuccess = std::move(onSuccess), notFound = std::move(onCouponCodeNotFound),
                                  used = std::move(onCouponAlreadyRedeemed),
                                  other = std::move(onOtherError)](const tavorin::protocol::Answer& answer) {
                                     if (answer.Ok()) {
                                         if (onSuccess)
                                             onSuccess(ReadGrantedItems(answer.Value()));
                                         return;
                                     }
                                     const auto& error = answer.Error();
                                     Brelvik::Social::PlayFabExtensions::HandleError(error,
                                                                                     [error, other] {
                                                                                         OnPlayFabError(error);
                                                                                         if (other)
                                                                                             other();
                                                                                     },
                                                                                     {{1016,
                                                                                       [notFound] {
                                                                                           if (notFound)
                                                                                               notFound();
                                                                                       }},
                                                                                      {1226, [used] {
                                                                                           if (used)
                                                                                               used();
                                                                                       }}});
                                 });
}

void SettingsAPI::OnPlayFabError(const tavorin::protocol::Error& error)
{
    spdlog::error("{} ({}): {}", error.name, error.code, error.message);
}

} // namespace Brelvik::Tavorin::Settings
