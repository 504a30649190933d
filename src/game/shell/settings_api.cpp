/*
 * Keeps the sound and music switches as 1 or 0 in the preferences while applying them to the sound
 * system, and redeems coupons. A redeemed coupon's raw answer is read twice: first into inventory
 * items that are added to the game data and saved, then into plain rows for the caller to display.
 * Failures are sorted by their code into the caller's callbacks.
 */
#include "game/shell/settings_api.h"

#include "engine/assets/json.h"
#include "engine/audio/sound_system.h"
#include "engine/device/preferences.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/network_methods.h"
#include "game/battle/rewards/rpg_game_manager_utility.h"
#include "game/data/hub/rpg_game_data.h"
#include "protocol/calls/store.h"
#include "protocol/error.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Settings {

bool SettingsAPI::SoundsEnabled()
{
    // Just the value 1 counts as on; a stored 0 or 2 reads as off.
    return engine::Prefs().GetInt(SOUND_PREF_KEY, 1) == 1;
}

void SettingsAPI::SetSoundsEnabled(bool value)
{
    // Without a sound system the mute step is skipped, but the choice is still stored. The flag is
    // inverted: enabling passes false to SetMuted.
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
    // The mute goes to the playlists and not to a mixer bus, which keeps this switch independent
    // of the effects one.
    if (auto* sound = engine::audio::SoundSystem::Find())
        sound->Playlists().SetMuted(!value);
    engine::Prefs().SetInt(MUSIC_PREF_KEY, value ? 1 : 0);
}

void SettingsAPI::TogglePushNotifications(bool /*isOn*/) {}

namespace {

std::vector<CouponGrantedItem> ReadGrantedItems(const tavorin::protocol::calls::RedeemCouponResult& answer)
{
    std::vector<CouponGrantedItem> items;
    for (const auto& entry : answer.GrantedItems) {
        // The string readers are given a JSON value, so the entry object is wrapped in one. The
        // counts are looked up with if_contains, which yields null for a missing key, so an entry
        // without a count does not throw at the lookup.
        const boost::json::value instance(entry);
        items.push_back({engine::json::String(instance, "ItemId"), engine::json::String(instance, "ItemInstanceId"),
                         engine::json::String(instance, "DisplayName"),
                         engine::json::GetInt(entry.if_contains("RemainingUses")),
                         engine::json::GetInt(entry.if_contains("UsesIncrementedBy"))});
    }
    return items;
}

// The items are the account's from now on: the next upgrade on this device can spend them.
void AddToAccount(const tavorin::protocol::calls::RedeemCouponResult& answer)
{
    std::vector<HalvernCore::Models::Response::ItemInstanceData> granted;
    for (const auto& entry : answer.GrantedItems)
        granted.push_back(HalvernCore::Models::Response::ItemInstanceData::FromJson(boost::json::value(entry)));
    RPGGameManagerUtility::OpenLoots(granted, true);
    // Saving comes after the loots are opened; the other way round, the write would precede the
    // grant.
    RPGGameData::Instance().Save();
}

} // namespace

void SettingsAPI::CollectCoupon(const std::string& couponCode, CouponGranted onSuccess,
                                std::function<void()> onCouponCodeNotFound,
                                std::function<void()> onCouponAlreadyRedeemed, std::function<void()> onOtherError)
{
    backend::Call<tavorin::protocol::calls::RedeemCoupon>(
        {couponCode},
        [onSuccess = std::move(onSuccess)](const tavorin::protocol::calls::RedeemCouponResult& answer) {
            // Runs before the callback and regardless of whether one was given, so the items reach
            // the account even when the caller has nothing to show.
            AddToAccount(answer);
            if (onSuccess)
                onSuccess(ReadGrantedItems(answer));
        },
        [notFound = std::move(onCouponCodeNotFound), used = std::move(onCouponAlreadyRedeemed),
         other = std::move(onOtherError)](const tavorin::protocol::Error& error) {
            // The first handler is the general one, the table picks one by code: 1016 runs
            // `notFound`, 1226 runs `used`, and another code is logged and passed to `other`. The
            // general handler captures the error by value, so it stays valid even if it is run
            // after this callback has returned.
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
