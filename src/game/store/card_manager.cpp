/*
 * Reacts to each pack result by refreshing the inventory, sending analytics and raising the card
 * events. ShowPack has to run before the result arrives, because it decides whether one card or
 * all of them count. Results are heard only between OnEnable and OnDisable.
 */
#include "game/store/card_manager.h"

#include "game/backend/data_caches.h"
#include "game/shell/analytics_manager.h"
#include "game/store/gacha_manager.h"
#include "game/store/inventory_handler.h"

#include <boost/json/object.hpp>
#include <spdlog/spdlog.h>

namespace {

// Static, so listeners can subscribe without a CardManager instance.
engine::Static<engine::Event<const HalvernCore::Models::Response::ItemInstanceData&>> s_packOpened;

void Logged(bool sent)
{
    spdlog::info("[Cards] CARD_UNPACKED {}", sent ? "sent" : "not sent");
}

} // namespace

engine::Event<const HalvernCore::Models::Response::ItemInstanceData&>& CardManager::OnPackOpened()
{
    return *s_packOpened;
}

void CardManager::Awake()
{
    Initialize();
}

void CardManager::OnApplicationQuit()
{
    Dispose();
}

void CardManager::OnEnable()
{
    HalvernCore::HVPlayFab::GachaManager::OpenPackResultListener().Add(this, &CardManager::OpenPackListener);
}

void CardManager::OnDisable()
{
    HalvernCore::HVPlayFab::GachaManager::OpenPackResultListener().Remove(this, &CardManager::OpenPackListener);
}

void CardManager::ShowPack(const std::string& itemId, const std::string& itemClass)
{
    // Holds until the next ShowPack, so every result in between is counted by the pack shown last.
    isSolo = itemClass != "multipack";
    containerID = itemId;
}

void CardManager::OpenPackListener(const HalvernCore::Models::Result::PurchaseGacha& result)
{
    Brelvik::Social::InventoryAPI::SetShouldRefresh(true);
    Brelvik::Social::InventoryAPI::FetchInventory({});
    InventoryHandler::Instance().GetInventory();
    // Sent once per result, on top of the event for each counted card. A result with ten cards
    // therefore writes 2 events for a single pack and 11 for a multipack; this one has the key
    // "card", the others "Card".
    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent("CARD_UNPACKED", boost::json::object{{"card", "cardo"}},
                                                              Logged);
    for (const auto& card : result.GachaItems) {
        SendEvent(card.ItemId);
        OnOpenCard.Raise();
        if (OnPackOpened().HasListeners())
            OnPackOpened().Raise(card);
        // Tested after the events, so a single pack still counts its first card. An empty result
        // counts none.
        if (isSolo)
            break;
    }
}

void CardManager::SendEvent(const std::string& cardItemId)
{
    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent("CARD_UNPACKED",
                                                              boost::json::object{{"Card", cardItemId}}, Logged);
}
