#pragma once

#include "engine/events/multicast.h"
#include "game/backend/backend_client.h"
#include "game/backend/playfab_session_core.h"
#include "protocol/calls/entity_objects.h"
#include "protocol/functions/guild_raid.h"

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace HalvernCore::Social::Guild {

using RaidBoss = tavorin::protocol::functions::RaidBossRecord;
using RaidBossDamager = tavorin::protocol::functions::RaidBossDamagerRecord;
using RaidBossChallenger = tavorin::protocol::functions::RaidBossChallengerRecord;
using EntityObjectsResult = tavorin::protocol::calls::GetObjectsResult;

/// A server function run for an entity.
struct EntityFunctionRequest {
    GenericEntityKey Entity;
    std::string FunctionName;
    std::optional<boost::json::value> FunctionParameter;
};

/// A server function run for the logged-in player.
struct FunctionRequest {
    std::string FunctionName;
    std::optional<boost::json::value> FunctionParameter;
};

/// The error record a raid function may answer with as its result when it could not finish; any member may be
/// left out.
struct RaidFunctionError {
    std::optional<int> code;
    std::optional<std::string> status;
    std::optional<std::string> error;
    std::optional<int> errorCode;
    std::optional<std::string> errorMessage;
    std::optional<std::string> errorHash;
    std::optional<boost::json::value> errorDetails;
};
BOOST_DESCRIBE_STRUCT(RaidFunctionError, (), (code, status, error, errorCode, errorMessage, errorHash, errorDetails))

/// The guild raid boss's server functions, run for the guild's entity, and the reading of the boss. Each function
/// is sent again after 3, 15 and 60 seconds while it answers that the boss was busy; its answers are only logged,
/// and the boss's new state is learnt by reading it.
class GuildRaidCore {
public:
    using ResultCallback = std::function<void(const backend::ExecuteFunctionResult&)>;

    /// The waits before each repeat of a function, in seconds of real time.
    static const std::vector<float>& RetryDelays();
    /// The error codes of a function result that send it again: the boss record was being changed meanwhile.
    static bool IsRetried(int errorCode);

    /// Raised with every error of a raid request; its first listener logs the error's report.
    static engine::Event<const backend::BackendError&>& OnGenericError();
    /// Raised with the function's name and the message when a raid function refuses (its script error).
    static engine::Event<const std::string&, const std::string&>& OnFunctionRefused();
    /// Logs a result: "{0}: successful response of type: {1}.".
    static void GenericResult(const std::string& request, const std::string& result);

    static void SummonRaidBoss(engine::Component& host, const GenericEntityKey& guildEntity);
    static void ChallengeRaidBoss(engine::Component& host, const GenericEntityKey& guildEntity,
                                  const GenericEntityKey& playerEntity);
    static void DamageRaidBoss(engine::Component& host, const GenericEntityKey& guildEntity,
                               const GenericEntityKey& playerEntity, std::uint32_t damage);
    static void ResetRaidBoss(engine::Component& host, const GenericEntityKey& guildEntity);
    /// Reads the objects kept on the guild's entity.
    static void GetRaidBossData(engine::Component& host, const GenericEntityKey& guildEntity,
                                std::function<void(const EntityObjectsResult&)> onResult);

    /// Sends an entity function with the retry: each answer goes to onResult, then GenericResult, then the
    /// retry's test.
    static void RetryableEntityCloudScriptExecution(engine::Component& host, EntityFunctionRequest request,
                                                    ResultCallback onResult = {});
    /// The same for a function run for the logged-in player.
    static void RetryableCloudScriptExecution(engine::Component& host, FunctionRequest request,
                                              ResultCallback onResult = {});
};

} // namespace HalvernCore::Social::Guild
