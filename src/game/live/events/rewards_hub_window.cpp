/*
 * Shows what the next rewarded video pays and has it granted once the video is watched. OpenPopup
 * hides the texts and buttons and asks for a preview; the answer passes through ShowPreview, which
 * loads the definitions it names, to FillPreview, which builds the entries and reveals the window.
 * WatchReward leads to FinishedWatching, which closes the window, grants the reward and opens the
 * message box. The two halves meet in previewed: FillPreview stores the list there and
 * FinishedWatching takes the icons from it.
 */
#include "game/live/events/rewards_hub_window.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/feature_window.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/shell/ads_manager.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::RewardsHub {

namespace {

/// What an entry names: an item by its master id, a currency by its display name.
const RPGObjectData* Definition(const std::string& name)
{
    // Master ids are tried first; only a name without an asset reference is compared with the
    // currencies' display names.
    if (MasterIDManager::FindAssetReference(name) != nullptr)
        return MasterIDManager::GetObject(name);
    const auto& defaults = MasterIDManager::DefaultResources();
    for (const CurrencyObject* currency :
         {defaults.gold.Get(), defaults.gem.Get(), defaults.ruridozo.Get(), defaults.energy.Get()})
        if (currency != nullptr && currency->displayName() == name)
            return currency;
    return nullptr;
}

std::optional<engine::render::Sprite> Picture(const RPGObjectData* definition)
{
    // No definition or an empty picture reference gives no sprite, and RewardContent then hides
    // its image.
    if (definition == nullptr || definition->displaySprite().Empty())
        return std::nullopt;
    return engine::render::Textures::Sprite(definition->displaySprite().key);
}

} // namespace

void RewardContent::SetInfo(const std::optional<engine::render::Sprite>& sprite, int count)
{
    if (sprite && imageSprite)
        imageSprite->SetSprite(*sprite);
    if (imageSprite)
        imageSprite->Node().SetActive(sprite.has_value());
    if (textCount) {
        textCount->Node().SetActive(count != 0);
        textCount->SetText(std::to_string(count));
    }
}

void RewardsHubWindow::Awake()
{
    listenEventIDList = {events};
}

void RewardsHubWindow::OnDestroy()
{
    // Gives back the references that ReplaceHeldReferences was handed held for.
    MasterIDManager::UnloadAddressableReferences(held);
    held.clear();
}

void RewardsHubWindow::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "CloseButton")
        ClosePopup();
}

void RewardsHubWindow::OpenPopup()
{
    SetFeatureWindowOpen(*this, true);
    // Opening again while open must not add a second listener: one tap shows one video.
    if (watchAdRewardButton && !listening) {
        watchAdRewardButton->onClick.Add(this, &RewardsHubWindow::WatchReward);
        listening = true;
    }
    // Both the old entries and previewed are emptied before asking, so an earlier reward is not
    // listed while the new one is on its way.
    ClearEntries();
    PreviewReward();
}

void RewardsHubWindow::ClosePopup()
{
    SetFeatureWindowOpen(*this, false);
    // The flag keeps the removal paired with OpenPopup's Add, so closing a window that is not open
    // removes nothing, and the next opening adds the listener again.
    if (watchAdRewardButton && listening)
        watchAdRewardButton->onClick.Remove(this, &RewardsHubWindow::WatchReward);
    listening = false;
}

void RewardsHubWindow::ClearEntries()
{
    for (auto& entry : contentList)
        if (entry)
            entry->Node().Destroy();
    contentList.clear();
    previewed.clear();
}

void RewardsHubWindow::UISwitch(bool revealed)
{
    if (auto* icon = waitingIcon.Get())
        icon->SetActive(!revealed);
    for (auto* text : {text1.Get(), text2.Get()})
        if (text != nullptr)
            text->Node().SetActive(revealed);
    if (auto* panel = buttonPanel.Get())
        panel->SetActive(revealed);
}

void RewardsHubWindow::PreviewReward()
{
    UISwitch(false);
    previewRoutine.Restart(this, AskPreview());
}

engine::Routine RewardsHubWindow::AskPreview()
{
    const engine::Ref<RewardsHubWindow> self(this);
    AdRewardEditor::PreviewReward([self](const std::vector<RewardItem>& items) {
        if (self)
            self->ShowPreview(items);
    });
    // The answer comes through the callback, not the routine; this co_await is what makes the
    // function a coroutine at all.
    co_await engine::NextFrame();
}

void RewardsHubWindow::ShowPreview(std::vector<RewardItem> items)
{
    // Only names with an asset reference need loading; currencies come from the default resources.
    // The names are gathered before items is moved into the callback, which leaves it empty.
    std::vector<std::string> named;
    for (const auto& item : items)
        if (MasterIDManager::FindAssetReference(item.name) != nullptr)
            named.push_back(item.name);
    const engine::Ref<RewardsHubWindow> self(this);
    MasterIDManager::ReplaceHeldReferences(held, std::move(named), this, [self, items = std::move(items)] {
        if (self)
            self->FillPreview(items);
    });
}

void RewardsHubWindow::FillPreview(const std::vector<RewardItem>& items)
{
    // ClearEntries also empties previewed, so items must not be that same list; here it is the
    // callback's own copy.
    ClearEntries();
    for (const auto& item : items) {
        spdlog::info("Item Name: {} Count: {}", item.name, item.itemCount);
        if (!contentParent)
            continue;
        engine::Node& copy = engine::World::Current().Instantiate(content, contentParent.Get());
        auto* entry = copy.Get<RewardContent>();
        if (entry == nullptr)
            continue;
        const RPGObjectData* definition = Definition(item.name);
        entry->SetInfo(Picture(definition), item.itemCount);
        // A name without a definition is shown as the backend sent it.
        if (entry->textName)
            entry->textName->SetText(definition ? definition->displayName() : item.name);
        copy.SetActive(true);
        contentList.emplace_back(entry);
    }
    previewed = items;
    spdlog::info("Reveal UI");
    UISwitch(true);
    // With the day's watches spent the backend draws nothing: there is nothing to watch for.
    if (items.empty()) {
        // Has to come after UISwitch(true), which has just switched this panel on.
        if (auto* panel = buttonPanel.Get())
            panel->SetActive(false);
        if (text1)
            text1->SetText("You have collected every supply of the day.");
        if (text2)
            text2->SetText("Come back tomorrow for more.");
    }
}

void RewardsHubWindow::WatchReward()
{
    spdlog::info("Watch Reward Ad");
    const engine::Ref<RewardsHubWindow> self(this);
    AdsManager::Instance().ShowRewardedVideoAd(
        [self] {
            if (self)
                self->FinishedWatching();
        },
        [] {});
}

void RewardsHubWindow::FinishedWatching()
{
    std::vector<MessageBoxPopup::IconData> icons;
    // The icons are gathered before the window closes; a count of 0 gets an empty text and a count
    // of 3 gets 3.
    for (const auto& item : previewed)
        icons.push_back({Picture(Definition(item.name)), item.itemCount != 0 ? std::to_string(item.itemCount) : ""});
    ClosePopup();
    AdRewardEditor::GrantHubReward();
    spdlog::info("Ads Watched");
    auto& box = MessageBoxPopup::CreateOk("REWARDS", "Congratulations!", "Ok");
    if (!icons.empty())
        box.AddIcon(icons);
    box.AddCallbacks({},
                     [](MessageBoxPopup::ButtonType answer) {
                         // Ok logs both lines, another answer only the second.
                         if (answer == MessageBoxPopup::ButtonType::Yes_Ok)
                             spdlog::info("Congrats");
                         spdlog::info("Popup Closed");
                     },
                     {});
    box.Show();
}

} // namespace Brelvik::Tavorin::RewardsHub
