/*
 * Holds four static events that carry recruitment and container results to listening screens, and
 * sends the container-opening call to the backend. Recruitment results enter through PackResult,
 * container results through the answer to OpenContainer, and failures of the latter leave through
 * the same event as recruitment failures. The manager itself listens to three of the events while
 * it is enabled, to log successes and pass failures to the network check. The events sit outside
 * the component, so the static methods need no instance of it.
 */
#include "game/store/gacha_manager.h"

#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/network_methods.h"
#include "protocol/calls/inventory.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace HalvernCore::HVPlayFab {

namespace {

using HalvernCore::Models::Result::PurchaseGacha;

struct GachaEvents {
    engine::Event<const PurchaseGacha&> openPackResultListener;
    engine::Event<const backend::BackendError&> openPackResultFailed;
    engine::Event<const std::string&> onPurchaseGachaItem;
    engine::Event<const GachaManager::ContainerResult&> onContainerOpenSuccess;
};

engine::Static<GachaEvents> events;

} // namespace

engine::Event<const PurchaseGacha&>& GachaManager::OpenPackResultListener()
{
    return events->openPackResultListener;
}

engine::Event<const backend::BackendError&>& GachaManager::OpenPackResultFailed()
{
    return events->openPackResultFailed;
}

engine::Event<const std::string&>& GachaManager::OnPurchaseGachaItem()
{
    return events->onPurchaseGachaItem;
}

engine::Event<const GachaManager::ContainerResult&>& GachaManager::OnContainerOpenSuccess()
{
    return events->onContainerOpenSuccess;
}

void GachaManager::OpenContainer(const std::string& itemContainerId)
{
    // Copies: listeners that join after this call do not hear its answer.
    auto onSuccess = events->onContainerOpenSuccess;
    auto onFail = events->openPackResultFailed;
    // Logged out, the failure is raised before this function returns, so a caller can hear it in
    // the middle of its own call.
    if (!backend::BackendClient::IsClientLoggedIn()) {
        // The error keeps the record's default code.
        backend::BackendError error;
        error.message = "User Not Logged In!";
        onFail.Raise(error);
        return;
    }
    // The opened box reads as the level rewards' container answers do, through their one reader.
    backend::Call<tavorin::protocol::calls::UnlockContainerItem>(
        {itemContainerId},
        [onSuccess](const tavorin::protocol::calls::UnlockContainerResult& result) {
            onSuccess.Raise(ContainerResult::FromJson(tavorin::protocol::ToJson(result)));
        },
        [onFail](const backend::BackendError& error) { onFail.Raise(error); });
}

void GachaManager::PackResult(const PurchaseGacha& result)
{
    events->openPackResultListener.Raise(result);
}

void GachaManager::Awake()
{
    Initialize();
}

void GachaManager::Start()
{
    spdlog::info("Initializing GachaManager");
}

void GachaManager::OnEnable()
{
    // Each Add is paired with a Remove of the same object and method in OnDisable; a handler added
    // here must be removed there too.
    events->onPurchaseGachaItem.Add(this, &GachaManager::LogPurchase);
    events->openPackResultListener.Add(this, &GachaManager::LogPackOpened);
    events->openPackResultFailed.Add(this, &GachaManager::RouteFailure);
}

void GachaManager::OnDisable()
{
    events->onPurchaseGachaItem.Remove(this, &GachaManager::LogPurchase);
    events->openPackResultListener.Remove(this, &GachaManager::LogPackOpened);
    events->openPackResultFailed.Remove(this, &GachaManager::RouteFailure);
}

void GachaManager::OnApplicationQuit()
{
    // Only the registered instance disposes of the singleton; another copy that quits leaves the
    // registration alone.
    if (s_Instance->Get() == this)
        Dispose();
}

void GachaManager::LogPurchase(const std::string&)
{
    spdlog::info("----- Purchase Gacha Success -----");
}

void GachaManager::LogPackOpened(const PurchaseGacha&)
{
    spdlog::info("----- Pack Opening Success -----");
}

// Hears container failures as well as recruitment ones, including the logged-out error that
// OpenContainer builds itself, which carries a message but only the default code.
void GachaManager::RouteFailure(const backend::BackendError& error)
{
    Brelvik::Social::NetworkMethods::CheckNetworkError(error);
    spdlog::error("{}", error.message);
}

} // namespace HalvernCore::HVPlayFab
