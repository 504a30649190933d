#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/backend/text_map.h"

#include <functional>
#include <string>
#include <vector>

/// Loads the player's save records from the backend's player data into the account, once per start of
/// the game: asks the server to bring the stored data up to date, reads the record keys, fills the keys
/// the player lacks from the title-data defaults (the party from the local record) and writes them back,
/// then raises OnFinish and OnPlayerDataFetched. A step that fails raises the network-error event, whose
/// popup retries the start-up, and no finish event.
class PlayerDataController : public engine::Component {
public:
    /// The keys of the six loaded records; each defaults to its own name.
    struct Keys {
        std::string accountStatsKey = "accountStatsKey";
        std::string campaignDataKey = "campaignDataKey";
        std::string partyDataKey = "partyDataKey";
        std::string trainingSlotKey = "trainingSlotKey";
        std::string scriptedSequenceProgressKey = "scriptedSequenceProgressKey";
        std::string blitzRaidKey = "blitzRaidKey";
    };
    Keys keys;

    /// Raised once when the load is complete.
    engine::Event<> OnFinish;
    /// Raised right after OnFinish.
    engine::Event<> OnPlayerDataFetched;
    /// The keys read, in the order above; built when the component wakes.
    std::vector<std::string> accountKeys;
    /// True while the defaults of missing keys are being fetched; a load then raises no finish event.
    bool isEmptyExists = false;

    /// Starts the whole synchronisation.
    void GetPlayerData();
    /// Sends "CheckCodexUpdate"; true when it returned a result, false when the request failed.
    void CheckCodexUpdates(std::function<void(bool)> OnSuccess);
    /// Sends "CheckCampaignUpdates"; true with a result, false with a script error or none. A failed
    /// request goes to the error router only.
    void CheckCampaignUpdates(std::function<void(bool)> OnSuccess);
    /// Loads each record of `result` into the account, then raises the finish events unless defaults are
    /// still coming.
    void LoadData(const backend::TextMap& result);
    /// Fetches the defaults of the missing keys, writes them to the player's data and loads them.
    void RetrieveDefaultData(const std::vector<std::string>& emptyDataKeys);

    /// The records part of LoadData; runs even when the controller that asked is gone.
    static void LoadRecords(const Keys& keys, const backend::TextMap& result);

private:
    void Awake() override;
};
