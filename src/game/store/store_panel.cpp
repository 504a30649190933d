/*
 * Builds a panel of store displays from the store configuration and the purchase limits, and
 * builds it again on request or when a limit period ends. GetItem asks for the limits; OnLimits
 * stores them, lets the derived panel fill the stores it shows, and then asks for the server's
 * time to learn the next reset. Update waits for that moment and calls OnLimitPeriodEnded, which
 * runs Reset unless overridden. Answers remember the build they were asked for, and those of an
 * older build are dropped.
 */
#include "game/store/store_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/time/device_clock.h"
#include "game/backend/cloud_data_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/currency_display_group.h"
#include "game/store/display_info.h"
#include "game/store/playfab_store.h"
#include "rules/leaderboard_periods.h"

#include <spdlog/spdlog.h>

namespace {

using HalvernCore::HVPlayFab::CatalogItem;
using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::HVPlayFab::StoreItem;

} // namespace

void StorePanel::GetItem(std::function<void()> onBuilt)
{
    if (auto* spinner = loadingSprite.Get())
        spinner->SetActive(true);
    const PlayFabStore* store = PlayFabStore::Instance();
    spdlog::info("Is shop Ready {}", store != nullptr && store->IsShopReady());
    // onBuilt is not kept for later: when the store is not ready, no build starts and the caller
    // has to ask again.
    if (store == nullptr || !store->IsShopReady() || store->config == nullptr)
        return;
    // The answer may come after the panel is gone or after another GetItem. The reference covers
    // the first case and the number the second: if build 3 starts while build 2 still waits, the
    // answer for 2 finds 3 and does nothing.
    const engine::Ref<StorePanel> self(this);
    const int thisBuild = ++build;
    ShopUtility::GetPurchaseLimit(
        [self, thisBuild, onBuilt](const std::vector<HalvernCore::Models::Result::LimitInfo>& limits) {
            if (self && self->build == thisBuild)
                self->OnLimits(limits, onBuilt, thisBuild);
        },
        [](const backend::BackendError& error) { spdlog::error("Purchase limits: {}", error.message); });
}

void StorePanel::OnLimits(const std::vector<HalvernCore::Models::Result::LimitInfo>& limits,
                          const std::function<void()>& onBuilt, int thisBuild)
{
    // An id that is already present keeps its old entry, so fresh tallies get in because Reset
    // clears the map before it builds again.
    for (const auto& limit : limits)
        limitInfoDictionary.try_emplace(limit.ItemId, limit);
    // Looked up again, as the store may have changed between the request and this answer.
    const PlayFabStore* store = PlayFabStore::Instance();
    if (store == nullptr || store->config == nullptr)
        return;
    for (const auto& group : store->config->StoreConfigs)
        for (const auto& def : group.StoresDef)
            if (Shows(def))
                PopulateTab(def);
    if (auto* spinner = loadingSprite.Get())
        spinner->SetActive(false);
    WatchLimitPeriods(thisBuild);
    if (onBuilt)
        onBuilt();
}

void StorePanel::WatchLimitPeriods(int thisBuild)
{
    // Dropped first, so that Update cannot act on an earlier reset while the server's time is
    // awaited. Without limits there is nothing to wait for and the server is not asked.
    nextLimitReset.reset();
    if (limitInfoDictionary.empty())
        return;
    const engine::Ref<StorePanel> self(this);
    HalvernCore::CloudDataUtility::CloudDataUtility::GetServerTime([self, thisBuild](const engine::DateTime& time) {
        if (self && self->build == thisBuild)
            self->NoteNextLimitReset(time);
    });
}

void StorePanel::NoteNextLimitReset(const engine::DateTime& serverTime)
{
    // Periods follow the server's calendar; the wait until then is measured on the device's clock, which goes
    // on while the game sleeps.
    const std::int64_t now = serverTime.ToUniversalTime().ToUnixSeconds();
    std::optional<std::int64_t> soonest;
    // Limits whose type names no period, or whose period has no next reset, are passed over. If
    // that leaves none, nextLimitReset stays empty and Update does nothing.
    for (const auto& [id, limit] : limitInfoDictionary)
        if (const auto period = tavorin::rules::ResetPeriodNamed(limit.Type))
            if (const auto reset = tavorin::rules::NextReset(*period, now); reset && (!soonest || *reset < *soonest))
                soonest = reset;
    // Just the span is taken from the server. With server time 1000 and resets at 4600 and 8200,
    // the soonest is 4600 and the wait is 3600 seconds from the device's present time, even if the
    // two clocks disagree.
    if (soonest)
        nextLimitReset = engine::DeviceClock::UtcNow().AddSeconds(static_cast<double>(*soonest - now));
}

void StorePanel::Update()
{
    if (nextLimitReset && engine::DeviceClock::UtcNow() >= *nextLimitReset) {
        // Cleared before the handler runs, because the handler may start a build that notes a new
        // time. It also keeps an override that does not rebuild from being called again on the
        // next update.
        nextLimitReset.reset();
        OnLimitPeriodEnded();
    }
}

void StorePanel::Reset()
{
    spdlog::info("----- Reset -----");
    limitInfoDictionary.clear();
    nextLimitReset.reset();
    for (auto& display : disposableObject)
        if (auto* node = display.Get())
            node->Destroy();
    disposableObject.clear();
    // Runs without a callback, so an onBuilt given to an earlier GetItem is not called for this
    // build.
    GetItem();
}

engine::Node& StorePanel::NewDisplay(const std::string& storeId)
{
    // Needs a live store, as the instance is used untested. OnLimits has checked it before it
    // calls PopulateTab.
    const std::string& displayName = PlayFabStore::Instance()->GetStoreDisplayName(storeId);
    engine::Node& display = engine::World::Current().Instantiate(storeBundleTemplate, contentHolder.Get());
    display.SetName(storeId);
    if (auto* header = display.Get<DisplayInfo>()) {
        header->SetTitle(displayName);
        if (auto sprite = spriteShopData.OrDefault(displayName))
            header->SetShopImage(*sprite);
    }
    // Recorded so that the next Reset destroys it; a display left out of this list would stay
    // beside its successor.
    disposableObject.emplace_back(&display);
    return display;
}

StorePanel::Price StorePanel::GetStoreItemPrice(const CatalogItem& item, const StoreItem* storeItem)
{
    const PlayFabStore& store = *PlayFabStore::Instance();
    if (store.IsIAPItem(item.ItemId))
        return {store.GetItemPrice(item.ItemId), "RM"};
    // Stands when the item is not sold for real money and there is no store item or it has no
    // price.
    Price price{"0", "RM"};
    if (storeItem != nullptr)
        for (const auto& [code, amount] : storeItem->VirtualCurrencyPrices)
            price = {engine::Format("{0:N0}", static_cast<int>(amount)), code};
    return price;
}

std::string StorePanel::GetVCMasterID(const std::string& code, const std::string& fallback)
{
    if (code == "EM")
        return "Rerozode";
    if (code == "GO")
        return "Gold";
    if (code == "GM")
        return "Gems";
    if (code == "EN")
        return "Energy";
    return fallback;
}

void StorePanel::LoadingPopup()
{
    loading.Show();
}

void StorePanel::HideLoading()
{
    loading.Hide();
}

void StorePanel::RefreshHeader()
{
    if (CurrencyDisplayGroup* group = CurrencyDisplayGroup::Instance())
        group->UpdateCurrencyDisplays();
}
