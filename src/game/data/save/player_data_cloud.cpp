/*
 * Forwards account writes to the functions installed in the shared instance, or logs a warning and
 * drops the write when none is installed.
 */
#include "game/data/save/player_data_cloud.h"

#include <spdlog/spdlog.h>

engine::Static<PlayerDataCloud> PlayerDataCloud::instance;

void PlayerDataCloud::SendSaveCloud(const std::string& key, const std::string& text, Callback onSuccess,
                                    Callback onFail)
{
    if (!instance->SaveCloud) {
        spdlog::warn("[PlayerDataCloud] no backend connected; {} not saved", key);
        return;
    }
    // Empty callbacks become functions that do nothing, so SaveCloud may call both untested.
    // UpdateStatistic gets its callbacks as given and has to test them.
    instance->SaveCloud(
        key, text, onSuccess ? std::move(onSuccess) : [] {}, onFail ? std::move(onFail) : [] {});
}

void PlayerDataCloud::SendStatistic(const std::string& statistic, int value, Callback onSuccess, Callback onFail)
{
    if (!instance->UpdateStatistic) {
        spdlog::warn("[PlayerDataCloud] no backend connected; statistic {} not sent", statistic);
        return;
    }
    instance->UpdateStatistic(statistic, value, std::move(onSuccess), std::move(onFail));
}
