/*
 * Brings the player's save records from the backend into the account as a chain of asynchronous
 * steps. GetPlayerData waits for the campaign update, reads the record keys and passes what it
 * finds to LoadData, while keys without data go to RetrieveDefaultData, which ends in a second
 * LoadData. The flag isEmptyExists links the two loads, so that only the one completing the set
 * raises the finish events. The callbacks carry copies of the key names and a checked reference,
 * because the controller may be destroyed while a request is under way.
 */
#include "game/backend/player_data_controller.h"

#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/network_methods.h"
#include "game/base/training_slot_save_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/analytics_manager.h"
#include "game/tutorials/scripted_sequence_progress.h"
#include "protocol/functions/shell.h"

#include <algorithm>
#include <spdlog/spdlog.h>

using HalvernCore::CloudDataUtility::CloudDataUtility;
using tavorin::protocol::ErrorCode;

namespace {

// Common end of the steps that cannot go on: it logs the message and passes the error to the
// network-error handling. No finish event follows from here.
void Stalled(const backend::BackendError& error)
{
    spdlog::error("the player data could not be synchronised: {}", error.message);
    Brelvik::Social::NetworkMethods::RaiseUnlessRouted(error);
}

void Event(const char* name)
{
    HVAnalytics::AnalyticsManager::Instance().SendPlayerEvent(name);
}

} // namespace

void PlayerDataController::Awake()
{
    // Takes copies of the names, so a change to keys after this point does not reach the list of
    // keys that are read.
    accountKeys = {keys.accountStatsKey,
                   keys.campaignDataKey,
                   keys.partyDataKey,
                   keys.trainingSlotKey,
                   keys.scriptedSequenceProgressKey,
                   keys.blitzRaidKey};
}

void PlayerDataController::GetPlayerData()
{
    // Covers a call that comes before the component has woken; without the list there would be no
    // keys to ask for.
    if (accountKeys.empty())
        Awake();
    // Runs beside the rest of the chain: nothing below waits for it, and its failure does not hold
    // up the load.
    CheckCodexUpdates([](bool updated) {
        if (updated)
            Event("CODEX_UPDATE_SUCCESS");
    });
    engine::Ref<PlayerDataController> self(this);
    // Copied so that the records can still be loaded under the right names once the controller is
    // gone.
    const Keys settings = keys;
    const auto readKeys = accountKeys;
    CheckCampaignUpdates([self, settings, readKeys](bool updated) {
        if (!updated) {
            Stalled(backend::BackendError::Make(ErrorCode::InvalidRequest, "the campaign update was refused"));
            return;
        }
        Event("CAMPAIGN_UPDATE_SUCCESS");
        // Sent only after the campaign update has answered, because an earlier read could return
        // the records as they were before the server changed them.
        CloudDataUtility::LoadPlayerCloudData(
            readKeys,
            [self, settings](const backend::TextMap& result) {
                if (self)
                    self->LoadData(result);
                else
                    LoadRecords(settings, result);
            },
            [self](const std::vector<std::string>& emptyDataKeys) {
                // The finish events are held back only if this has set isEmptyExists by the time
                // LoadData tests it.
                if (self)
                    self->RetrieveDefaultData(emptyDataKeys);
            },
            Stalled);
    });
}

void PlayerDataController::CheckCodexUpdates(std::function<void(bool)> OnSuccess)
{
    using tavorin::protocol::functions::CheckCodexUpdate;
    backend::Execute<CheckCodexUpdate>(
        {}, true,
        [OnSuccess](const backend::FunctionAnswer<CheckCodexUpdate>& result) {
            if (result.Result && OnSuccess)
                OnSuccess(true);
        },
        [OnSuccess](const backend::BackendError& error) {
            CloudDataUtility::OnError(error);
            if (OnSuccess)
                OnSuccess(false);
        });
}

// A result answers true even when a script error comes with it, and the error is still reported.
// An error alone, or neither of the two, answers false. A failed request does not call back at
// all.
void PlayerDataController::CheckCampaignUpdates(std::function<void(bool)> OnSuccess)
{
    using tavorin::protocol::functions::CheckCampaignUpdates;
    backend::Execute<CheckCampaignUpdates>(
        {}, true,
        [OnSuccess](const backend::FunctionAnswer<CheckCampaignUpdates>& result) {
            if (result.Result && OnSuccess)
                OnSuccess(true);
            if (result.Error) {
                CloudDataUtility::OnInternalError(result);
                if (!result.Result && OnSuccess)
                    OnSuccess(false);
            } else if (!result.Result) {
                // Nothing to go on with: without this the start-up would wait for ever.
                spdlog::error("CheckCampaignUpdates returned nothing");
                if (OnSuccess)
                    OnSuccess(false);
            }
        },
        [](const backend::BackendError& error) {
            CloudDataUtility::OnError(error);
            // Ends the chain here instead of answering false, since GetPlayerData reacts to false
            // by calling Stalled and the failure would be raised twice.
            Stalled(error);
        });
}

// Sends each text to the record whose key name matches. The names come in as a parameter, which
// hides the member of the same name and lets this run without a controller. A key that matches
// none is skipped and not logged.
void PlayerDataController::LoadRecords(const Keys& keys, const backend::TextMap& result)
{
    auto& account = RPGGameData::Instance().AccountData();
    for (const auto& [key, text] : result) {
        if (key == keys.accountStatsKey)
            account.accountStats.InitFromJSON(text);
        else if (key == keys.campaignDataKey)
            account.campaignData.InitFromJSON(text);
        else if (key == keys.partyDataKey)
            account.partySaveData.InitFromJSON(text);
        else if (key == keys.trainingSlotKey)
            TrainingSlotSaveData::Of(account).InitFromJSON(text);
        else if (key == keys.scriptedSequenceProgressKey) {
            auto& progress = ScriptedSequenceProgress::Of(account);
            progress.ResetCompleted();
            progress.InitFromJSON(text);
        } else if (key == keys.blitzRaidKey)
            account.blitzRaidSaveData.InitFromJSON(text);
        else
            continue;
        spdlog::info("result {} : {} ", key, text);
    }
}

// Runs twice when keys were missing: first with the stored records, where the flag stops it before
// the finish events, then with the defaults, where the flag is already cleared. The analytics
// event is sent both times.
void PlayerDataController::LoadData(const backend::TextMap& result)
{
    LoadRecords(keys, result);
    Event("LOAD_PLAYER_DATA_SUCCESS");
    if (isEmptyExists)
        return;
    OnFinish.Raise();
    OnPlayerDataFetched.Raise();
}

void PlayerDataController::RetrieveDefaultData(const std::vector<std::string>& emptyDataKeys)
{
    // Set before the request goes out, so a load that happens while the defaults are on their way
    // does not announce completion.
    isEmptyExists = true;
    engine::Ref<PlayerDataController> self(this);
    const Keys settings = keys;
    CloudDataUtility::LoadAllInternalCloudData(
        [self, settings, emptyDataKeys](const backend::TextMap& titleData) {
            backend::TextMap dataToSave;
            const bool partyMissing = std::ranges::find(emptyDataKeys, settings.partyDataKey) != emptyDataKeys.end();
            for (const auto& [key, value] : titleData) {
                // The title data can hold more than was asked for. If only blitzRaidKey is
                // missing, the defaults of the other keys are passed over and the player's stored
                // records stay as they are.
                if (std::ranges::find(emptyDataKeys, key) == emptyDataKeys.end())
                    continue;
                dataToSave.Set(key, value);
                // The party default is the local record, whatever the title holds for it.
                if (partyMissing)
                    dataToSave.Set(settings.partyDataKey,
                                   RPGGameData::Instance().AccountData().partySaveData.ToJSONString());
            }
            Event("RETRIEVE_INTERNAL_DEFAULT_DATA_SUCCESS");
            // The defaults are loaded below without waiting for this write to be answered.
            CloudDataUtility::SaveCloud(dataToSave, {}, {});
            if (!self) {
                LoadRecords(settings, dataToSave);
                return;
            }
            // Has to be cleared before LoadData, which would otherwise return early and leave the
            // finish events unraised.
            self->isEmptyExists = false;
            self->LoadData(dataToSave);
        },
        Stalled);
}
