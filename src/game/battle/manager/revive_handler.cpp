/*
 * Runs the two ways of continuing a lost battle, a rewarded video and a gem payment, with one
 * shared restore step. Each attempt raises currentlyReviving before it asks the ad service or the
 * backend, and the answer lowers it again, so one request is open at a time. The callbacks hold a
 * Ref and test it before touching the handler, because the answer may outlive the battle scene.
 * ApplyRevive then works on the live RPGGameManager and hands it control through OnRevive.
 */
#include "game/battle/manager/revive_handler.h"

#include "engine/scene/statics.h"
#include "game/backend/reward_utility.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/sides/party_manager.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/ads_manager.h"

#include <cstdlib>
#include <spdlog/spdlog.h>

namespace {

engine::Ref<ReviveHandler>& Current()
{
    static engine::Static<engine::Ref<ReviveHandler>> current;
    return *current;
}

} // namespace

ReviveHandler* ReviveHandler::Instance()
{
    return Current().Get();
}

void ReviveHandler::Awake()
{
    Current() = this;
}

void ReviveHandler::OnDestroy()
{
    // Another handler may have registered in Awake before this one goes; clearing only an own
    // entry keeps that one reachable.
    if (Current().Get() == this)
        Current() = nullptr;
}

bool ReviveHandler::canReviveWithAds() const
{
    return _revivewsWithAds < MAX_REVIVES_WITH_ADS && !currentlyReviving;
}

int ReviveHandler::costToReviveWithGems() const
{
    // Without gem rules the cost reads 0; canReviveWithGems tests the rules first, so that 0 never
    // counts as an affordable price.
    return _reviveWithGems_Data ? _reviveWithGems_Data->reviveData()._reviveCost_Amount : 0;
}

std::string ReviveHandler::costCurrencyID() const
{
    return _reviveWithGems_Data ? _reviveWithGems_Data->reviveData()._reviveCost_CurrencyType.MasterId() : "";
}

bool ReviveHandler::canReviveWithGems() const
{
    if (currentlyReviving || !_reviveWithGems_Data)
        return false;
    return RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(costCurrencyID()) >=
           costToReviveWithGems();
}

void ReviveHandler::TryRevive_Ads()
{
    if (currentlyReviving || adRevivesUsed())
        return;
    currentlyReviving = true;
    // The answer may come after the battle scene is gone; it then changes nothing.
    engine::Ref<ReviveHandler> self = this;
    AdsManager::Instance().ShowRewardedVideoAd(
        [self] {
            if (self)
                self->OnAdShown();
        },
        [self] {
            if (self)
                self->OnAdFailed();
        });
}

void ReviveHandler::OnAdShown()
{
    // With a limit of 1 the count goes from 0 to 1 here, adRevivesUsed() turns true and a second
    // advert is refused.
    ++_revivewsWithAds;
    ApplyRevive(_reviveWithAds_Data);
    spdlog::info("[TryRevive_Ads_Success]");
    currentlyReviving = false;
}

void ReviveHandler::OnAdFailed()
{
    spdlog::info("[TryRevive_Ads_Failed]");
    // The count is untouched, so a failed advert can be tried again.
    currentlyReviving = false;
}

void ReviveHandler::TryRevive_Gems()
{
    if (currentlyReviving)
        return;
    currentlyReviving = true;
    engine::Ref<ReviveHandler> self = this;
    // Copied up front: the wallet update needs the currency even when the handler and its rules
    // can no longer be reached.
    const std::string currency = costCurrencyID();
    // The balance change is consumed as a magnitude: a result of -50 takes 50 from the local
    // wallet.
    RewardUtility::RewardUtility::CheckRevive(
        [self, currency](const RewardUtility::Models::Response::ModifyUserVirtualCurrencyResult& result) {
            // The server has charged: the local wallet follows even when the battle is gone.
            RPGGameData::Instance().AccountData().ConsumeResource(currency, std::abs(result.BalanceChange), false);
            if (!self)
                return;
            ++self->_revivesWithGems;
            ApplyRevive(self->_reviveWithGems_Data);
            spdlog::info("[TryRevive_Gems_Success]");
            self->currentlyReviving = false;
        },
        [self](const backend::BackendError&) {
            if (self)
                self->currentlyReviving = false;
        });
}

void ReviveHandler::ApplyRevive(const ReviveDataObject* rules)
{
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle)
        return;
    static const ReviveData defaults;
    const ReviveData& data = rules ? rules->reviveData() : defaults;
    // The party is restored before OnRevive, so the new player turn starts with its units back.
    battle->playerEntityManager().Try_ReviveEntities(data._restorePartyHP_Percent);
    if (data._restorePartyMana)
        if (PartyMana* mana = battle->playerParty().partyMana.Get())
            mana->SetCurrentMana_Full();
    if (data._resetEnemyCountdown)
        battle->enemyEntityManager().ResetEntityCountdowns();
    battle->OnRevive();
}
