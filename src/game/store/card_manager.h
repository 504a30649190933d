#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/core/utilities/singleton.h"
#include "game/store/server_purchase_results.h"

#include <string>

/// Counts opened cards: every recruitment result refreshes the inventory, writes "CARD_UNPACKED" player
/// events and raises OnPackOpened once per counted card (the recruit challenge counts them). A single pack
/// counts only its first card. The start-up scene makes it; it lives for the whole run.
class CardManager : public HalvernCore::Utilities::Singleton::Singleton<CardManager> {
public:
    /// Raised once per counted card, after OnOpenCard.
    static engine::Event<const HalvernCore::Models::Response::ItemInstanceData&>& OnPackOpened();
    engine::Event<> OnOpenCard;

    /// The next pack is a single pack unless its class is "multipack".
    bool isSolo = true;
    std::string containerID;

    void ShowPack(const std::string& itemId, const std::string& itemClass);
    void OpenPackListener(const HalvernCore::Models::Result::PurchaseGacha& result);
    void SendEvent(const std::string& cardItemId);
    void OpenPack() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
};
