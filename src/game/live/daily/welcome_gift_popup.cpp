/*
 * Unlocks the gift container on the backend, books what came out into the local account and lists
 * it on the popup. Claim drives this: the unlock reply goes through AddGift, which updates the
 * account and returns ids with counts; the definitions for those ids are then loaded, and Lines
 * turns the list into text with their display names. The account is updated even if the popup is
 * gone when the reply arrives, while the reply handlers touch the texts only after checking that
 * it still exists. OnDestroy releases the loaded definitions.
 */
#include "game/live/daily/welcome_gift_popup.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/live/challenges/challenge_reward_utility.h"
#include "protocol/calls/inventory.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

using KTR::Challenges::ChallengeRewardUtility;
namespace calls = tavorin::protocol::calls;

// Falls back to the id itself when no definition is found, so an unknown id still gives a line to
// read.
std::string NameOf(const std::string& masterId)
{
    const auto* definition = MasterIDManager::GetObject(masterId);
    return definition ? definition->displayName() : masterId;
}

/// What the gift held, by master id and count, in the order it came; repeats count together.
using Contents = std::vector<std::pair<std::string, int>>;

// Searches the list in place instead of using a map, which keeps the order of arrival: with {A, 2}
// and {B, 1} held, counting A with 3 gives {A, 5}, {B, 1}.
void Count(Contents& contents, const std::string& masterId, int count)
{
    auto same = std::ranges::find(contents, masterId, &Contents::value_type::first);
    if (same == contents.end())
        contents.emplace_back(masterId, count);
    else
        same->second += count;
}

/// Adds the gift's items and currencies to the account.
Contents AddGift(const calls::UnlockContainerResult& result)
{
    auto& account = RPGGameData::Instance().AccountData();
    Contents contents;
    for (const auto& granted : result.GrantedItems) {
        const auto item = HalvernCore::Models::Response::ItemInstanceData::FromJson(granted);
        const auto* shownName = granted.if_contains("DisplayName");
        spdlog::info("------ Welcome To Diri Reward: {} ------",
                     shownName && shownName->is_string() ? std::string(shownName->get_string()) : item.ItemId);
        if (item.ItemClass == ChallengeRewardUtility::CONSUMABLE_ITEM_CLASS)
            account.AddResource(item.ItemId, item.ItemInstanceId, item.UsesIncrementedBy, false);
        else
            // A hero or gear has no use count: it joins the account as a record of its kind.
            for (const auto& prize : ChallengeRewardUtility::FetchPrizesFromItemInstances(
                     std::vector<HalvernCore::Models::Response::ItemInstanceData>{item}))
                ChallengeRewardUtility::AddItemToLocalInventory(prize);
        // An item without a use count is shown as one: a UsesIncrementedBy of 5 counts 5, a 0
        // counts 1.
        Count(contents, item.ItemId, item.UsesIncrementedBy > 0 ? item.UsesIncrementedBy : 1);
    }
    for (const auto& [code, amount] : result.VirtualCurrency) {
        spdlog::info("------ Welcome To Diri Reward: {} -----", amount);
        const auto name = WelcomeToDiriPopup::GetVCMasterID(code);
        account.AddVirtualCurrency(name, static_cast<int>(amount), false);
        // An empty name would merge all unlisted codes into one entry, so the code stands in as
        // the key: "XY" with 10 is counted under "XY".
        Count(contents, name.empty() ? code : name, static_cast<int>(amount));
    }
    if (auto* header = CurrencyDisplayGroup::Instance())
        header->UpdateCurrencyDisplays();
    Brelvik::Social::InventoryAPI::SetShouldRefresh(true);
    return contents;
}

// The line break goes before each entry but the first, so the text has no empty line at either
// end: two entries give "Gems x50", a break and "Energy x5".
std::string Lines(const Contents& contents)
{
    std::string text;
    for (const auto& [masterId, count] : contents)
        text += fmt::format("{}{} x{}", text.empty() ? "" : "\n", NameOf(masterId), count);
    return text;
}

} // namespace

WelcomeToDiriPopup& WelcomeToDiriPopup::Instance()
{
    auto& popup = TakeInstance<WelcomeToDiriPopup>(templateName);
    popup.Node().SetLocalPosition({0, 0, 0});
    popup.Node().SetLocalScale({1, 1, 1});
    popup.Show();
    return popup;
}

std::string WelcomeToDiriPopup::GetVCMasterID(std::string_view code)
{
    if (code == "EM")
        return "Rerozode";
    if (code == "GM")
        return "Gems";
    if (code == "EN")
        return "Energy";
    return "";
}

// Pairs with OnDisable, which removes the same handler, so a popup that is enabled again does not
// run Proceed twice for one tap.
void WelcomeToDiriPopup::OnEnable()
{
    if (proceedButton)
        proceedButton->onClick.Add(this, &WelcomeToDiriPopup::Proceed);
}

void WelcomeToDiriPopup::OnDisable()
{
    if (proceedButton)
        proceedButton->onClick.Remove(this, &WelcomeToDiriPopup::Proceed);
}

void WelcomeToDiriPopup::Claim()
{
    if (noteText)
        noteText->SetText("Opening your gift...");
    engine::Ref<WelcomeToDiriPopup> self(this);
    backend::Call<calls::UnlockContainerItem>(
        {containerId},
        [self](const calls::UnlockContainerResult& result) {
            // Comes before the test of self: the backend has already opened the container, so the
            // account must take in the contents with or without a popup.
            auto contents = AddGift(result);
            if (!self)
                return;
            std::vector<std::string> ids;
            for (const auto& [masterId, count] : contents)
                ids.push_back(masterId);
            // The names come from the definitions, held while the popup shows them.
            self->heldDefinitions = ids;
            // The handler takes its own copy of contents, as the local one may be gone when
            // loading finishes, and tests self again because the popup can be destroyed in the
            // meantime.
            MasterIDManager::LoadAddressableReferences(ids, self.Get(), [self, contents] {
                if (!self)
                    return;
                if (self->noteText)
                    self->noteText->SetText("You receive:");
                if (self->contentsText)
                    self->contentsText->SetText(Lines(contents));
            });
        },
        [self](const backend::BackendError& error) {
            spdlog::error("{}", error.message);
            if (self && self->noteText)
                self->noteText->SetText("Your gift could not be opened. It waits for your next visit.");
        });
}

void WelcomeToDiriPopup::OnDestroy()
{
    // Stays empty until an unlock has succeeded, so a popup that opened no gift releases nothing.
    if (!heldDefinitions.empty())
        MasterIDManager::UnloadAddressableReferences(heldDefinitions);
}
