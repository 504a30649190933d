#pragma once

#include "engine/scene/statics.h"

#include <functional>
#include <string>

/// The backend writes of the account record: player data by key and the player statistics. The
/// backend client layer installs them when it starts; until then a write is logged and not sent,
/// and neither of its callbacks runs.
struct PlayerDataCloud {
    using Callback = std::function<void()>;

    std::function<void(const std::string& key, const std::string& text, Callback onSuccess, Callback onFail)> SaveCloud;
    std::function<void(const std::string& statistic, int value, Callback onSuccess, Callback onFail)> UpdateStatistic;

    static engine::Static<PlayerDataCloud> instance;

    static void SendSaveCloud(const std::string& key, const std::string& text, Callback onSuccess = {},
                              Callback onFail = {});
    static void SendStatistic(const std::string& statistic, int value, Callback onSuccess, Callback onFail);
};
