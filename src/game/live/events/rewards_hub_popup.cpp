/*
 * Runs the rewards hub from opening to payout inside a scene of its own. Start shows the loading
 * indicator and asks for the purchase limits; OnLimits then either reveals the panel and fills it
 * with the container's currencies or unloads the scene with a notice. A watched video buys the
 * free container, and OnRewardReceived, called through the store's OnRewardHub event, credits and
 * lists the currencies. That last step reads rewardHubItemList, so PopulateRewards has to have
 * filled it before.
 */
#include "game/live/events/rewards_hub_popup.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/live/packages/level_up_package_handler.h"
#include "game/shell/ads_manager.h"
#include "game/shell/app_event_listener.h"
#include "game/store/playfab_store.h"
#include "game/store/shop_utility.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::RewardsHub {

using HalvernCore::HVPlayFab::PlayFabStore;
using HalvernCore::Models::Result::LimitInfo;

namespace {

/// The registry's default currency of a code; none for other codes and missing definitions.
const CurrencyObject* DefaultCurrency(const std::string& code)
{
    const auto& defaults = MasterIDManager::DefaultResources();
    if (code == "EM")
        return defaults.ruridozo.Get();
    if (code == "GO")
        return defaults.gold.Get();
    if (code == "GM")
        return defaults.gem.Get();
    if (code == "EN")
        return defaults.energy.Get();
    return nullptr;
}

} // namespace

// The number is kept beside its formatted text because OnRewardReceived needs both: the text for
// the message box and the number for the account.
void RewardHubItem::SetValues(const engine::render::Sprite& sprite, int amount, std::string currencyCode)
{
    if (amountText)
        amountText->SetText(engine::Format("{0:n0}", amount));
    if (itemImage)
        itemImage->SetSprite(sprite);
    CurrencyID = std::move(currencyCode);
    ItemAmount = amount;
}

std::optional<engine::render::Sprite> RewardHubItem::GetCurrentSprite() const
{
    if (!itemImage || !itemImage->HasSprite())
        return std::nullopt;
    return itemImage->GetSprite();
}

std::string RewardHubItem::GetCurrentStringValue() const
{
    return amountText ? amountText->GetText() : std::string();
}

void RewardsHubPopup::Open()
{
    auto& world = engine::World::Current();
    // A hub that is already loaded is not loaded a second time.
    if (world.FindScene(sceneName) == nullptr)
        world.LoadScene(sceneName, engine::LoadMode::Additive);
}

void RewardsHubPopup::Start()
{
    // The back key closes the hub as its Later button does.
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [] { engine::World::Current().UnloadScene(sceneName); });
    SetPopupShown(false);
    SetLoading(true);
    // The ads service wakes on first use and needs a moment to ready an advert: the limits take longer.
    AdsManager::Instance();
    CheckLimits();
}

void RewardsHubPopup::OnDestroy()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    // The purchase answer can still be pending when the scene unloads, so the listener added in
    // OnAdWatched is dropped here too.
    PlayFabStore::OnRewardHub().RemoveAll(this);
}

void RewardsHubPopup::SetLoading(bool shown)
{
    if (auto* indicator = loadingIndicator.Get())
        indicator->SetActive(shown);
}

void RewardsHubPopup::SetPopupShown(bool shown)
{
    if (auto* panel = popup.Get())
        panel->SetActive(shown);
}

void RewardsHubPopup::CheckLimits()
{
    // The scene may be unloaded before the limits arrive; the Ref is then empty and the answer is
    // ignored.
    const engine::Ref<RewardsHubPopup> self(this);
    ShopUtility::GetPurchaseLimit(
        [self](const std::vector<LimitInfo>& limits) {
            if (self)
                self->OnLimits(limits);
        },
        {});
}

void RewardsHubPopup::OnLimits(const std::vector<LimitInfo>& limits)
{
    for (const auto& limit : limits) {
        if (limit.ItemId != containerId)
            continue;
        SetLoading(false);
        // A tally of 2 with a limit of 5 shows Watch 2/5; at 5 of 5 the test fails and the hub
        // closes with the notice.
        if (limit.CurrentTally < limit.MaxLimit) {
            SetPopupShown(true);
            if (watchButtonTextMesh)
                watchButtonTextMesh->SetText("Watch " + std::to_string(limit.CurrentTally) + "/" +
                                             std::to_string(limit.MaxLimit));
            PopulateRewards();
        } else {
            engine::World::Current().UnloadScene(sceneName);
            MessageBoxPopup::CreateOk("Notice", "You've reached the watch limit! Come again tomorrow.", "Ok").Show();
            return;
        }
    }
}

void RewardsHubPopup::PopulateRewards()
{
    // Entries from an earlier call go first, so filling again does not double the list and with it
    // the credited amounts.
    for (auto& item : rewardHubItemList)
        if (item)
            item->Node().Destroy();
    rewardHubItemList.clear();
    const PlayFabStore* store = PlayFabStore::Instance();
    // The catalog is checked for the container before GetCatalogItem is asked for it; on a miss
    // the list stays empty.
    if (store == nullptr || !store->GetCatalogList().contains(containerId) || !rewardsParentTransform)
        return;
    const auto& catalogItem = store->GetCatalogItem(containerId);
    if (!catalogItem.Container)
        return;
    for (const auto& [code, amount] : catalogItem.Container->VirtualCurrencyContents) {
        const CurrencyObject* currency = DefaultCurrency(code);
        // A code without a currency definition gets no entry, so OnRewardReceived neither lists
        // nor credits it.
        if (currency == nullptr)
            continue;
        engine::Node& node = engine::World::Current().Instantiate(rewardTemplate, rewardsParentTransform.Get());
        node.SetActive(true);
        auto* item = node.Get<RewardHubItem>();
        if (item == nullptr)
            continue;
        item->SetValues(engine::render::Textures::Sprite(currency->displaySprite().key), static_cast<int>(amount),
                        code);
        rewardHubItemList.emplace_back(item);
    }
}

void RewardsHubPopup::OnWatchVideo()
{
    const engine::Ref<RewardsHubPopup> self(this);
    // A failed advert is only logged: the panel stays as it is, so the player can tap again.
    AdsManager::Instance().ShowRewardedVideoAd(
        [self] {
            if (self)
                self->OnAdWatched();
        },
        [] { spdlog::error("Ad was not shown"); });
}

void RewardsHubPopup::OnAdWatched()
{
    // The hub goes back to its waiting look until the store reports the reward.
    SetLoading(true);
    SetPopupShown(false);
    PlayFabStore::PurchaseWithLimits(containerId, HalvernCore::Models::Request::PurchaseLimitType::Free);
    PlayFabStore::OnRewardHub().Add(this, &RewardsHubPopup::OnRewardReceived);
}

void RewardsHubPopup::OnRewardReceived()
{
    SetLoading(false);
    std::vector<MessageBoxPopup::IconData> icons;
    auto& account = RPGGameData::Instance().AccountData();
    for (const auto& item : rewardHubItemList) {
        if (!item)
            continue;
        // Picture and text are taken out of the entry here, so the message box does not have to
        // read the hub's nodes.
        icons.push_back({item->GetCurrentSprite(), item->GetCurrentStringValue()});
        const std::string masterName = Feature::LevelRewards::GetVCMasterID(item->CurrencyID);
        if (!masterName.empty())
            account.AddVirtualCurrency(masterName, item->ItemAmount, false);
    }
    MessageBoxPopup::CreateOk("Notice", "The following items have been sent to your inventory. ", "Ok")
        .AddIcon(icons)
        .AddCallbacks({}, {}, [] { engine::World::Current().UnloadScene(sceneName); })
        .Show();
    // Pairs with the Add in OnAdWatched; a listener left in place would credit a second time after
    // the next purchase.
    PlayFabStore::OnRewardHub().Remove(this, &RewardsHubPopup::OnRewardReceived);
}

} // namespace Brelvik::Tavorin::RewardsHub
