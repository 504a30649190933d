/*
 * Drives the level-up pass screen: it fetches the reward track, builds a row for each step the
 * catalog knows, and lets the player open earned containers or buy the premium pass. The inventory
 * is fetched before the track, because the rows look up their claimable containers in it. A
 * successful claim or purchase ends in an OK box whose callback fetches both again, so rows are
 * rebuilt rather than edited in place. Answers can arrive after the screen is gone, so callbacks
 * hold a reference to the handler and test it first. One tracked loading box covers the waits.
 */
#include "game/live/packages/level_up_package_handler.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/data_caches.h"
#include "game/backend/granted_item_records.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/shell/analytics_manager.h"
#include "game/store/playfab_store.h"
#include "game/store/shop_handler.h"
#include "game/store/store_panel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <spdlog/spdlog.h>

namespace Feature::LevelRewards {

using HalvernCore::HVPlayFab::CatalogItem;
using HalvernCore::HVPlayFab::PlayFabStore;
using Models::Result::FetchLevelRewards;
using Models::Result::UnlockContainerItemResult;

namespace {

constexpr const char* boxTitle = "Level Up Package";

// Gives the log lines "True" and "False", where fmt would print a bool in lower case.
const char* Bool(bool value)
{
    return value ? "True" : "False";
}

/// The icon of the currency a row counts: the container's last currency.
void ShowCurrencyIcon(const engine::Ref<engine::ui::Image>& icon, const CatalogItem* item)
{
    if (!icon || item == nullptr || !item->Container || item->Container->VirtualCurrencyContents.empty())
        return;
    // The last entry is taken here and in LastAmount, so picture and number describe the same
    // currency: if it is "GO" with 100, the row shows the gold icon and 100. A code not listed
    // below gets the gem icon.
    const std::string& code = item->Container->VirtualCurrencyContents.rbegin()->first;
    const char* art = code == "GO"   ? "art/icons/gold"
                      : code == "EM" ? "art/icons/rerozode"
                      : code == "EN" ? "art/icons/energy"
                                     : "art/icons/gem";
    icon->SetSprite(engine::render::Textures::Sprite(art));
}

std::string LastAmount(const CatalogItem* item)
{
    // Without a currency the count reads "0", while ShowCurrencyIcon leaves the picture as it was.
    if (item == nullptr || !item->Container || item->Container->VirtualCurrencyContents.empty())
        return "0";
    return std::to_string(item->Container->VirtualCurrencyContents.rbegin()->second);
}

// Null means either that there is no store or that the catalog lacks the id. The pointer leads
// into the store's own list, so use it at once and do not keep it.
const CatalogItem* FindCatalogItem(const std::string& itemId)
{
    const PlayFabStore* store = PlayFabStore::Instance();
    if (store == nullptr)
        return nullptr;
    const auto& list = store->GetCatalogList();
    auto found = list.find(itemId);
    return found == list.end() ? nullptr : &found->second;
}

void SetShown(const engine::Ref<engine::Node>& node, bool shown)
{
    if (auto* live = node.Get())
        live->SetActive(shown);
}

} // namespace

std::string GetVCMasterID(const std::string& code)
{
    return StorePanel::GetVCMasterID(code, "");
}

void LevelRewardContent::CheckLevelStatusNormal(bool reached, bool claimed)
{
    // The toggle follows the level alone, so it stays on after the claim; the button also needs
    // the reward to be unclaimed.
    if (checkToggle)
        checkToggle->SetIsOn(reached, false);
    if (normalItemButton)
        normalItemButton->SetInteractable(reached && !claimed);
}

void LevelRewardContent::CheckLevelStatusPremium(bool reached, bool premiumOwned, bool claimed)
{
    // All three conditions must hold for a claim, but the lock below depends on the pass alone. An
    // owner at level 3 therefore sees the level 5 reward unlocked, yet cannot press it.
    if (premiumItemButton)
        premiumItemButton->SetInteractable(reached && premiumOwned && !claimed);
    SetShown(lockIcon, !premiumOwned);
}

void LevelRewardContent::SetLevel(int level)
{
    if (levelText)
        levelText->SetText("Level " + std::to_string(level));
}

void LevelRewardContent::RewarValueSetup(const CatalogItem* normal, const CatalogItem* premium)
{
    if (normalitemCount)
        normalitemCount->SetText(LastAmount(normal));
    if (premiumItemCount)
        premiumItemCount->SetText(LastAmount(premium));
    ShowCurrencyIcon(normalItemIcon, normal);
    ShowCurrencyIcon(premiumItemIcon, premium);
}

void LevelRewardContent::CheckClaimedItems(const Models::Result::LevelRewardItem& normal,
                                           const Models::Result::LevelRewardItem& premium)
{
    SetShown(normalItemCheckMark, normal.IsClaimed);
    SetShown(premiumItemCheckMark, premium.IsClaimed);
}

void LevelUpPackageHandler::OnEnable()
{
    // The price is written only when the store lists the pass as a real-money item; otherwise the
    // text keeps what it had.
    if (const PlayFabStore* store = PlayFabStore::Instance(); store && store->IsIAPItem(LEVEL_UP_REWARDS_KEY))
        if (priceText)
            priceText->SetText(store->GetItemPrice(LEVEL_UP_REWARDS_KEY));
    const engine::Ref<LevelUpPackageHandler> self(this);
    Brelvik::Social::InventoryAPI::FetchInventory([self] {
        if (self)
            self->FetchSteps();
    });
    if (buyButton)
        buyButton->onClick.Add(this, &LevelUpPackageHandler::ConfirmPurchase);
    // The outcome of a purchase comes back through these events and not from the purchase call
    // itself, so they must be connected before ConfirmPurchase can start one.
    PlayFabStore::OnIAPPurchaseSuccess().Add(this, &LevelUpPackageHandler::OnIAPSuccess);
    PlayFabStore::OnVCPurchaseSuccess().Add(this, &LevelUpPackageHandler::OnVCSuccess);
    PlayFabStore::OnIAPPurchaseFailed().Add(this, &LevelUpPackageHandler::OnIAPFailed);
    PlayFabStore::OnVCPurchaseFail().Add(this, &LevelUpPackageHandler::OnVCFailed);
    PlayFabStore::OnIAPPurchaseValidationError().Add(this, &LevelUpPackageHandler::OnValidationError);
}

void LevelUpPackageHandler::OnDisable()
{
    DestroyRows();
    if (buyButton)
        buyButton->onClick.RemoveAll(this);
    // Each subscription made in OnEnable is dropped here by owner. If one stayed, the next enable
    // would add a second and a single purchase would be handled twice.
    PlayFabStore::OnIAPPurchaseSuccess().RemoveAll(this);
    PlayFabStore::OnVCPurchaseSuccess().RemoveAll(this);
    PlayFabStore::OnIAPPurchaseFailed().RemoveAll(this);
    PlayFabStore::OnVCPurchaseFail().RemoveAll(this);
    PlayFabStore::OnIAPPurchaseValidationError().RemoveAll(this);
}

void LevelUpPackageHandler::DestroyRows()
{
    // A row's node may already have been destroyed elsewhere, so each reference is tested before
    // its node is used.
    for (auto& row : contentList)
        if (row)
            row->Node().Destroy();
    contentList.clear();
}

void LevelUpPackageHandler::FetchSteps()
{
    // The spinner stays on until BuildRows finishes or the fetch fails. The old rows go at once,
    // so nobody can press a claim from the previous track while the new one loads.
    SetShown(spinner, true);
    DestroyRows();
    spdlog::info("----- Fetch Level Rewards -----");
    const engine::Ref<LevelUpPackageHandler> self(this);
    LevelRewardsUtility::FetchLevelRewards(
        [self](const FetchLevelRewards& track) {
            if (!self)
                return;
            // The fetch itself grants the containers of levels reached since the last one: the rows look for
            // them in a fresh inventory.
            const bool missing = std::ranges::any_of(track.Rewards, [](const auto& step) {
                // An item that is granted, unclaimed and absent from the inventory shows that the
                // cached inventory is older than the grant. Claimed items are left out, because
                // their container has been opened and its absence proves nothing. One such item is
                // enough to fetch the inventory again.
                return std::ranges::any_of(std::array{&step.NormalItem, &step.PremiumItem}, [](const auto* item) {
                    return item->IsGranted && !item->IsClaimed &&
                           Brelvik::Social::InventoryAPI::GetItemsViaItemId(item->ItemId).empty();
                });
            });
            if (!missing) {
                self->BuildRows(track);
                return;
            }
            Brelvik::Social::InventoryAPI::SetShouldRefresh(true);
            // The track is copied into the callback, since the reference it came by need not
            // outlive the outer one. BuildRows then runs whatever this fetch brings, so a
            // container that is still absent cannot start a loop; its button just gets no click
            // handler.
            Brelvik::Social::InventoryAPI::FetchInventory([self, track] {
                if (self)
                    self->BuildRows(track);
            });
        },
        [self](const backend::BackendError& error) {
            spdlog::error("{}", error.message);
            // The track could not be read: the spinner gives way so the screen does not seem to wait forever.
            if (self)
                SetShown(self->spinner, false);
        });
}

void LevelUpPackageHandler::BuildRows(const FetchLevelRewards& track)
{
    // FetchSteps cleared the rows already, but two fetches can overlap, and without this the later
    // answer would add its rows below those of the earlier one.
    DestroyRows();
    // Once the premium pass is owned there is nothing left to sell, so the buy button goes away.
    if (buyButton)
        buyButton->Node().SetActive(!track.IsPremium);
    const int level = RPGGameData::Instance().currentLevel();
    for (const auto& step : track.Rewards) {
        spdlog::info("Normal Level: {} Rewarded: {} Claimed: {}", step.Requirement, Bool(step.NormalItem.IsGranted),
                     Bool(step.NormalItem.IsClaimed));
        spdlog::info("Premium Level: {} Rewarded: {} Claimed: {}", step.Requirement, Bool(step.PremiumItem.IsGranted),
                     Bool(step.PremiumItem.IsClaimed));
        const CatalogItem* normal = FindCatalogItem(step.NormalItem.ItemId);
        const CatalogItem* premium = FindCatalogItem(step.PremiumItem.ItemId);
        // A step whose containers the catalog lacks has nothing to show.
        if (normal == nullptr || premium == nullptr || !contentParent) {
            spdlog::warn("Level reward {} names an item the catalog lacks", step.Requirement);
            continue;
        }
        engine::Node& node = engine::World::Current().Instantiate(rewardContent, contentParent.Get());
        node.SetActive(true);
        auto* row = node.Get<LevelRewardContent>();
        if (row == nullptr)
            continue;
        // The step's own level counts as reached: at level 5, requirement 5 is open and
        // requirement 6 is not.
        const bool reached = level >= step.Requirement;
        row->CheckLevelStatusNormal(reached, step.NormalItem.IsClaimed);
        row->CheckLevelStatusPremium(reached, track.IsPremium, step.PremiumItem.IsClaimed);
        row->SetLevel(step.Requirement);
        row->RewarValueSetup(normal, premium);
        row->CheckClaimedItems(step.NormalItem, step.PremiumItem);
        // Gives a button its claim only if the inventory holds an instance of the item. Whether
        // the button can be pressed was settled separately by the status calls above.
        auto wire = [&](const Models::Result::LevelRewardItem& item, const engine::Ref<engine::ui::Button>& button,
                        const char* label) {
            const auto owned = Brelvik::Social::InventoryAPI::GetItemsViaItemId(item.ItemId);
            if (owned.empty() || !button)
                return;
            spdlog::info("{} Level: {} Value:{}", label, step.Requirement, owned.size());
            // With several copies of the container the last one listed is opened; the others wait
            // for later claims, after the rows have been rebuilt.
            const auto* instance = owned.back().if_contains("ItemInstanceId");
            std::string instanceId = instance && instance->is_string() ? std::string(instance->get_string()) : "";
            // The ids are copied into the handler because the item belongs to the track, which may
            // be gone by the time of the click.
            button->onClick.Add(row,
                                [self = engine::Ref<LevelUpPackageHandler>(this), instanceId, itemId = item.ItemId] {
                                    if (self)
                                        self->Claim(instanceId, itemId);
                                });
        };
        wire(step.NormalItem, row->normalItemButton, "Normal");
        wire(step.PremiumItem, row->premiumItemButton, "Premium");
        // DestroyRows removes only what this list holds, so a row has to be entered here to
        // disappear at the next rebuild.
        contentList.emplace_back(row);
    }
    // This runs even if every step was skipped, so an empty track also ends the wait.
    SetShown(spinner, false);
}

void LevelUpPackageHandler::ShowLoading()
{
    // An earlier loading box is hidden first; otherwise its reference would be overwritten below
    // and nothing here could close it any more.
    HideLoading();
    auto& box = MessageBoxPopup::CreateLoading(boxTitle, "Loading");
    if (canvasParent)
        box.AttachToCanvas(*canvasParent);
    box.Show();
    loading = engine::Ref<MessageBoxPopup>(&box);
}

void LevelUpPackageHandler::HideLoading()
{
    if (auto* box = loading.Get())
        box->Hide();
    // The reference is dropped even when the box is already gone, so calling this twice does no
    // harm.
    loading = {};
}

void LevelUpPackageHandler::Claim(std::string instanceId, std::string itemId)
{
    // The wait box stays up until ShowClaimBox replaces it on success or the error branch hides
    // it.
    ShowLoading();
    const engine::Ref<LevelUpPackageHandler> self(this);
    LevelRewardsUtility::ClaimLevelRewards(
        instanceId, itemId,
        [self](const UnlockContainerItemResult& result) {
            if (self)
                self->OnClaimed(result);
        },
        [self](const backend::BackendError& error) {
            spdlog::error("{}", error.message);
            if (self)
                self->HideLoading();
        });
}

void LevelUpPackageHandler::OnClaimed(const UnlockContainerItemResult& result)
{
    auto& account = RPGGameData::Instance().AccountData();
    for (const auto& item : result.GrantedItems) {
        spdlog::info("-- Item: {} Item Class: {} --", item.ItemId, item.ItemClass);
        // The class decides where a grant lands in the local account: stackable things add their
        // use count, while weapons, accessories and characters become saved records. An item of
        // any other class is only logged.
        if (item.ItemClass == "consumable" || item.ItemClass == "virtual_currency") {
            account.AddResource(item.ItemId, item.ItemInstanceId, item.UsesIncrementedBy, false);
        } else if (item.ItemClass == "weapon" || item.ItemClass == "accessory") {
            account.inventorySaveData.AddNewSaveableEquipable(GearRecord(item), false);
        } else if (item.ItemClass == "character") {
            account.inventorySaveData.AddNewSaveableCharacter(HeroRecord(item), false);
        }
    }
    bool boxShown = false;
    for (const auto& [code, amount] : result.VirtualCurrency) {
        const std::string masterName = GetVCMasterID(code);
        const auto* currency = GameDefinitions::Set().Find<CurrencyObject>(masterName);
        // A code without a master id or a currency definition is neither credited nor announced.
        // For "GO" with 100, the gold entry grows by 100 and the box reads "You obtain 100"
        // followed by the currency's display name.
        if (masterName.empty() || currency == nullptr)
            continue;
        account.AddVirtualCurrency(masterName, amount, false);
        spdlog::info("---- Currency: {}: {}", masterName, amount);
        ShowClaimBox("You obtain " + std::to_string(amount) + " " + currency->displayName());
        boxShown = true;
    }
    // A container of items alone still closes its wait box and reloads the rows.
    if (!boxShown)
        ShowClaimBox("You obtain " + std::to_string(result.GrantedItems.size()) + " items");
    // The display is updated after the loop, when the new amounts have been credited.
    if (auto* displays = CurrencyDisplayGroup::Instance())
        displays->UpdateDiamondDisplay();
}

void LevelUpPackageHandler::ShowClaimBox(const std::string& body)
{
    HideLoading();
    auto& box = MessageBoxPopup::CreateOk(boxTitle, body, "Ok");
    if (canvasParent)
        box.AttachToCanvas(*canvasParent);
    const engine::Ref<LevelUpPackageHandler> self(this);
    // The reload hangs on the box's callback, so the rows stay as they are while the message is
    // being read.
    box.AddCallbacks({}, {},
                     [self] {
                         if (self)
                             self->Reload();
                     })
        .Show();
}

void LevelUpPackageHandler::Reload()
{
    // The flag is raised before the fetch, and the track is asked for only after it, so the rows
    // are matched against the inventory as it stands after the claim.
    Brelvik::Social::InventoryAPI::SetShouldRefresh(true);
    const engine::Ref<LevelUpPackageHandler> self(this);
    Brelvik::Social::InventoryAPI::FetchInventory([self] {
        if (self)
            self->FetchSteps();
    });
}

void LevelUpPackageHandler::ConfirmPurchase()
{
    auto& box =
        MessageBoxPopup::CreateYesNo("NOTICE", "Are you sure you want to purchase Level Up Rewards?", "Yes", "No");
    if (canvasParent)
        box.AttachToCanvas(*canvasParent);
    const engine::Ref<LevelUpPackageHandler> self(this);
    box.AddCallbacks({},
                     [self](MessageBoxPopup::ButtonType answer) {
                         // The store is looked up when the answer comes, not when the box opens,
                         // because it may be gone by then. Any answer but yes ends here without a
                         // purchase.
                         PlayFabStore* store = PlayFabStore::Instance();
                         if (!self || store == nullptr || answer != MessageBoxPopup::ButtonType::Yes_Ok)
                             return;
                         store->PurchaseItem(LEVEL_UP_SHOP, LEVEL_UP_REWARDS_KEY, false);
                         self->ShowLoading();
                     },
                     {})
        .Show();
}

void LevelUpPackageHandler::OnIAPSuccess(const std::string& itemId)
{
    std::string upper = itemId;
    // The cast to unsigned char matters, since toupper is undefined for negative char values. The
    // id "effect_level_up_rewards" gives the event "SHOP_PURCHASED_RC_EFFECT_LEVEL_UP_REWARDS".
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent("SHOP_PURCHASED_RC_" + upper);
    RecordPass();
}

void LevelUpPackageHandler::OnVCSuccess(const std::string& /*itemId*/, const std::string& /*currency*/, int /*cost*/)
{
    RecordPass();
}

// Both kinds of payment meet here: the store has taken the money, and this call records the pass
// with the backend. The returned track is not used, because closing the claim box fetches it again
// and the rebuilt rows then show the pass as owned.
void LevelUpPackageHandler::RecordPass()
{
    const engine::Ref<LevelUpPackageHandler> self(this);
    LevelRewardsUtility::PurchaseLevelRewards(
        [self](const FetchLevelRewards&) {
            spdlog::info("Purchased Premium");
            if (self)
                self->ShowClaimBox("You obtain Level Up Rewards");
        },
        [self](const backend::BackendError& error) {
            spdlog::error("{}", error.message);
            if (self)
                self->ShowFailure(error.message);
        });
}

void LevelUpPackageHandler::OnIAPFailed(const engine::device::Product&, engine::device::PurchaseFailureReason reason)
{
    // The store reports a reason code here, which is turned into readable text; the other failure
    // events already carry a message.
    ShowFailure(ShopHandler::FailureText(reason));
}

void LevelUpPackageHandler::OnVCFailed(const std::string& message, const std::string& /*currency*/)
{
    ShowFailure(message);
}

void LevelUpPackageHandler::OnValidationError(const backend::BackendError& error)
{
    ShowFailure(error.message);
}

void LevelUpPackageHandler::ShowFailure(const std::string& message)
{
    // A purchase leaves the loading box up, so it has to go before the message appears. Unlike
    // ShowClaimBox, this box has no reload callback, and the rows remain as they were.
    HideLoading();
    auto& box = MessageBoxPopup::CreateOk("Failed", message, "Ok");
    if (canvasParent)
        box.AttachToCanvas(*canvasParent);
    box.Show();
}

} // namespace Feature::LevelRewards
