/*
 * Runs two server functions for dungeons and turns each answer into plain callbacks. A call that
 * fails goes through Failed, which tells the shared error hook and then the caller. A script error
 * arrives inside an ordinary answer instead, so each answer handler has to look for it itself. The
 * hooks are shared state, looked up when an error arrives, so a replacement also serves requests
 * already under way.
 */
#include "game/backend/dungeon_cloud_utility.h"

#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/function_log_errors.h"
#include "game/backend/network_methods.h"
#include "game/backend/network_utility.h"
#include "game/backend/network_utility.h"
#include "protocol/functions/world_map.h"

#include <boost/json.hpp>
#include <memory>
#include <spdlog/spdlog.h>

namespace DungeonUtility {

namespace json = boost::json;
using backend::BackendClient;
using backend::BackendError;
using backend::ExecuteFunctionResult;
namespace wire = tavorin::protocol::functions;

namespace {

// Both hooks are called without an emptiness test, so a replacement must be callable; an empty
// std::function would throw std::bad_function_call.
struct Hooks {
    DungeonCloudUtility::ErrorHook onError = [](const BackendError& error) {
        Brelvik::Social::NetworkMethods::CheckNetworkError(error);
        HalvernCore::Utilities::NetworkUtility::DefaultError().Raise(error);
    };
    DungeonCloudUtility::InternalErrorHook onInternalError = [](const ExecuteFunctionResult& result) {
        Brelvik::Social::PlayFabExtensions::LogError(result);
    };
};

engine::Static<Hooks> hooks;

BackendClient::ErrorCallback Failed(std::function<void(const BackendError&)> OnFail)
{
    return [OnFail = std::move(OnFail)](const BackendError& error) {
        DungeonCloudUtility::OnError()(error);
        if (OnFail)
            OnFail(error);
    };
}

} // namespace

DungeonCloudUtility::ErrorHook& DungeonCloudUtility::OnError()
{
    return hooks->onError;
}

DungeonCloudUtility::InternalErrorHook& DungeonCloudUtility::OnInternalError()
{
    return hooks->onInternalError;
}

void DungeonCloudUtility::RetrieveDungeonData(std::function<void(const std::string&)> OnResult,
                                              std::function<void(const BackendError&)> OnFail)
{
    // Two lambdas need the one callback, so it is shared; moving it into the first would leave the
    // second with an empty one.
    auto fail = std::make_shared<std::function<void(const BackendError&)>>(std::move(OnFail));
    backend::Execute<wire::RetrieveDungeonData>(
        {}, true,
        [OnResult = std::move(OnResult), fail](const backend::FunctionAnswer<wire::RetrieveDungeonData>& result) {
            // Result and Error are tested separately because an answer may carry both: OnResult
            // then runs, the error is logged, and OnFail stays silent.
            if (result.Result) {
                auto text = json::serialize(tavorin::protocol::ToJson(*result.Result));
                spdlog::info("{}", text);
                OnResult(text);
            }
            if (!result.Error)
                return;
            OnInternalError()(result);
            // A script error with no result is still an answer: the caller's failure path closes its box.
            if (!result.Result && *fail)
                (*fail)(BackendError::Make(tavorin::protocol::ErrorCode::InternalError, result.Error->Message));
        },
        Failed([fail](const BackendError& error) {
            // The lambda given to Failed is itself never empty, so the caller's optional callback
            // has to be tested here.
            if (*fail)
                (*fail)(error);
        }));
}

void DungeonCloudUtility::ConsumeDungeonPasses(const std::string& keyObject,
                                               std::function<void(bool, const std::string&)> OnSuccess,
                                               std::function<void(const BackendError&)> OnFail)
{
    backend::Execute<wire::ConsumeDungeonPasses>(
        {keyObject}, true,
        [OnSuccess = std::move(OnSuccess)](const backend::FunctionAnswer<wire::ConsumeDungeonPasses>& result) {
            if (!result.Error || result.Result)
                OnSuccess(true, " ");
            // OnSuccess may run more than once: two refusal lines give two calls with false, each
            // with its own message.
            const auto refusals = backend::ErrorLogLines(result, tavorin::protocol::ErrorCode::InsufficientFunds);
            for (const auto& error : refusals) {
                OnError()(error);
                OnSuccess(false, error.message);
            }
            // A script error that logged no refusal still answers, so a waiting box can close.
            if (result.Error && !result.Result && refusals.empty())
                OnSuccess(false, result.Error->Message);
        },
        Failed(std::move(OnFail)));
}

} // namespace DungeonUtility
