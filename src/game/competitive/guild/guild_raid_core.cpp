/*
 * Runs the raid boss's server functions with a timed retry and reads the guild's stored objects.
 * The four actions build an EntityFunctionRequest and pass it to
 * RetryableEntityCloudScriptExecution, which wraps the sending of one attempt in a closure for
 * Retried. Retried hands each answer to the caller, logs it, raises any refusal, and then lets the
 * RetryAction test it with AsksForRetry. A failed send leaves that path and goes to
 * OnGenericError. GetRaidBossData stands apart as a single call without the retry.
 */
#include "game/competitive/guild/guild_raid_core.h"

#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/network_utility.h"
#include "game/backend/preset_event.h"
#include "game/backend/retry_action.h"
#include "protocol/record.h"

#include <algorithm>
#include <memory>

namespace HalvernCore::Social::Guild {

namespace calls = tavorin::protocol::calls;
namespace raid = tavorin::protocol::functions;
using Utilities::NetworkUtility;

namespace {

void LogError(const backend::BackendError& error)
{
    NetworkUtility::DefaultError().Raise(error);
}

engine::Static<backend::PresetEvent<LogError, const backend::BackendError&>> onGenericError;
engine::Static<backend::PresetEvent<backend::Ignore<const std::string&, const std::string&>, const std::string&,
                                    const std::string&>>
    onFunctionRefused;

calls::EntityKeyRecord Record(const GenericEntityKey& key)
{
    return {key.Id, key.Type};
}

std::string DisplayName()
{
    // Gives an empty name while there is no profile, so a challenge or damage report can go out
    // nameless.
    const auto& profile = PlayfabSessionCore::PlayerProfile();
    return profile ? profile->DisplayName : "";
}

// F supplies both the function's name and its argument type, so the two cannot be mismatched. The
// guild is named twice in the end: here as the entity to run for, and inside the callers'
// arguments.
template <class F> EntityFunctionRequest Request(const GenericEntityKey& guild, const typename F::Arguments& arguments)
{
    return {guild, std::string(F::name), tavorin::protocol::ToJson(arguments)};
}

bool AsksForRetry(const backend::ExecuteFunctionResult& result)
{
    if (!result.FunctionResult)
        return false;
    // A result that is the boss itself has no error code, and one of another shape asks for nothing either.
    RaidFunctionError error;
    // FromJson returns a problem when the reading fails, so a true value here means there is no
    // error record to look at.
    if (tavorin::protocol::FromJson(*result.FunctionResult, error))
        return false;
    // A record with errorCode 1133 asks for a repeat; one with errorCode 1, or with none, does
    // not.
    return error.errorCode && GuildRaidCore::IsRetried(*error.errorCode);
}

using Retry = RetryAction<backend::ExecuteFunctionResult>;

/// Starts the retried sending: `send` sends one attempt and hands its answer to the handler it is given.
void Retried(engine::Component& host, std::function<void(GuildRaidCore::ResultCallback)> send,
             GuildRaidCore::ResultCallback onResult, const std::string& requestKind)
{
    auto retry = Retry::Make(host, GuildRaidCore::RetryDelays());
    // The retry stores the handler set below, so a shared pointer captured in it would make the
    // retry own itself and never be freed.
    std::weak_ptr<Retry> weak = retry;
    // The attempt holds the retry alive until its answer is in, and the answer's handler only weakly.
    retry->SetOnBegin([weak, send = std::move(send), onResult = std::move(onResult), requestKind] {
        auto self = weak.lock();
        if (!self)
            return;
        auto end = self->OnEnd();
        send([self, end, onResult, requestKind](const backend::ExecuteFunctionResult& result) {
            // Runs for every answer, also for one that leads to a repeat, so a single request can
            // call onResult several times.
            if (onResult)
                onResult(result);
            GuildRaidCore::GenericResult(requestKind, "ExecuteFunctionResult");
            // A refusal is reported apart from the retry: the answer still goes on to the test,
            // which looks at FunctionResult and not at Error.
            if (result.Error)
                GuildRaidCore::OnFunctionRefused().Raise(result.FunctionName, result.Error->Message);
            end(result);
        });
    });
    // The handler and the condition must both be in place before Invoke starts the first attempt.
    retry->SetRetryCondition(AsksForRetry);
    retry->Invoke();
}

} // namespace

const std::vector<float>& GuildRaidCore::RetryDelays()
{
    // Three waits allow up to four sends of one function, with 78 seconds of waiting in all.
    static const std::vector<float> delays{3, 15, 60};
    return delays;
}

bool GuildRaidCore::IsRetried(int errorCode)
{
    return errorCode == 1352 || errorCode == 1133;
}

engine::Event<const backend::BackendError&>& GuildRaidCore::OnGenericError()
{
    return onGenericError->Event();
}

engine::Event<const std::string&, const std::string&>& GuildRaidCore::OnFunctionRefused()
{
    return onFunctionRefused->Event();
}

void GuildRaidCore::GenericResult(const std::string& request, const std::string& result)
{
    NetworkUtility::DefaultResult().Raise(request, result);
}

void GuildRaidCore::SummonRaidBoss(engine::Component& host, const GenericEntityKey& guildEntity)
{
    RetryableEntityCloudScriptExecution(host, Request<raid::SummonRaidBoss>(guildEntity, {Record(guildEntity)}));
}

void GuildRaidCore::ChallengeRaidBoss(engine::Component& host, const GenericEntityKey& guildEntity,
                                      const GenericEntityKey& playerEntity)
{
    RetryableEntityCloudScriptExecution(
        host,
        Request<raid::ChallengeRaidBoss>(guildEntity, {Record(guildEntity), Record(playerEntity), DisplayName()}));
}

void GuildRaidCore::DamageRaidBoss(engine::Component& host, const GenericEntityKey& guildEntity,
                                   const GenericEntityKey& playerEntity, std::uint32_t damage)
{
    RetryableEntityCloudScriptExecution(
        host,
        Request<raid::DamageRaidBoss>(guildEntity, {Record(guildEntity), Record(playerEntity), damage, DisplayName()}));
}

void GuildRaidCore::ResetRaidBoss(engine::Component& host, const GenericEntityKey& guildEntity)
{
    RetryableEntityCloudScriptExecution(host, Request<raid::ResetRaidBoss>(guildEntity, {Record(guildEntity)}));
}

void GuildRaidCore::GetRaidBossData(engine::Component&, const GenericEntityKey& guildEntity,
                                    std::function<void(const EntityObjectsResult&)> onResult)
{
    backend::Call<calls::GetObjects>(
        {Record(guildEntity)},
        [onResult = std::move(onResult)](const EntityObjectsResult& result) {
            if (onResult)
                onResult(result);
            GenericResult("GetObjectsRequest", "GetObjectsResponse");
        },
        [](const backend::BackendError& error) { OnGenericError().Raise(error); });
}

void GuildRaidCore::RetryableEntityCloudScriptExecution(engine::Component& host, EntityFunctionRequest request,
                                                        ResultCallback onResult)
{
    // The closure owns the request, because repeats are sent after this method has returned. It
    // only reads from it, so the next attempt finds the same name and parameter.
    auto send = [request = std::move(request)](ResultCallback handle) {
        calls::ExecuteEntityFunctionArguments arguments{Record(request.Entity), request.FunctionName,
                                                        request.FunctionParameter};
        backend::BackendClient::Send(
            std::string(calls::executeEntityFunctionName), tavorin::protocol::ToJson(arguments),
            [name = request.FunctionName, handle = std::move(handle)](tavorin::protocol::Answer answer) {
                if (!answer.Ok()) {
                    // handle is not called here, so neither onResult nor the retry's test sees a
                    // failed send.
                    OnGenericError().Raise(answer.Error());
                    return;
                }
                handle(backend::ReadFunctionAnswer(name, answer.Value()));
            });
    };
    Retried(host, std::move(send), std::move(onResult), "ExecuteEntityCloudScriptRequest");
}

void GuildRaidCore::RetryableCloudScriptExecution(engine::Component& host, FunctionRequest request,
                                                  ResultCallback onResult)
{
    // Follows the entity version, but names no entity and gives handle straight to
    // ExecuteFunction.
    auto send = [request = std::move(request)](ResultCallback handle) {
        backend::BackendClient::ExecuteFunction(
            request.FunctionName, request.FunctionParameter, false, std::move(handle),
            [](const backend::BackendError& error) { OnGenericError().Raise(error); });
    };
    Retried(host, std::move(send), std::move(onResult), "ExecuteCloudScriptRequest");
}

} // namespace HalvernCore::Social::Guild
