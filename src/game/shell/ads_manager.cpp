/*
 * Runs one rewarded-video request at a time: it stores the caller's two delegates, picks a handler
 * that is enabled and ready, subscribes to its events and starts the show. The first event to come
 * takes its delegate out, clears the request and both handlers' listeners, then calls the
 * delegate. A later event of the same show, such as a close after a reward, finds no listener left
 * from that request.
 */
#include "game/shell/ads_manager.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"

#include <spdlog/spdlog.h>

void AdsManager::Awake()
{
    if (!Initialize())
        return;
    _vexaAds = Node().Get<VexaAdsHandler>();
    if (!_vexaAds)
        _vexaAds = &Node().Add<VexaAdsHandler>();
    _admobAds = Node().Get<AdmobAdsHandler>();
    if (!_admobAds)
        _admobAds = &Node().Add<AdmobAdsHandler>();
}

void AdsManager::Start()
{
    // Both networks start whatever the enable flags say; the flags only decide who serves a request.
    _vexaAds->InitializeVexaAds();
    _admobAds->StartGoogleAdmobStart();
    CheckInternetConnection();
}

void AdsManager::ShowRewardedVideoAd(AdShownDelegate onShown, AdFailedDelegate onFailed)
{
    ClearCallbacks();
    EventRewardedVideoShown = std::move(onShown);
    EventRewardedVideoFailed = std::move(onFailed);
    // This handler counts as ready once its network is initialised, so the second one serves only
    // when the first is disabled or uninitialised. A placement the first then refuses ends in
    // onFailed, with no fallback.
    if (_isVexaAdsEnabled && _vexaAds->isRewardedVideoAdReady()) {
        ShowVexaRewardedVideo();
        return;
    }
    if (_isAdmobAdsEnabled && _admobAds->isRewardedVideoAdReady()) {
        ShowAdmobRewardedVideo();
        return;
    }
    spdlog::info("There are no ads available.");
    auto failed = std::move(EventRewardedVideoFailed);
    ClearCallbacks();
    if (failed)
        failed();
}

template <class Handler> void AdsManager::Subscribe(Handler& handler)
{
    handler.EventAdsShown.Add(this, &AdsManager::OnAdShown);
    handler.EventAdsFailed.Add(this, &AdsManager::OnAdFailed);
    handler.EventAdsSkipped.Add(this, &AdsManager::OnAdSkipped);
}

void AdsManager::ShowVexaRewardedVideo()
{
    // Subscribing comes first because the show can raise EventAdsFailed before it returns.
    Subscribe(*_vexaAds);
    _vexaAds->ShowRewardedVideoAd();
}

void AdsManager::ShowAdmobRewardedVideo()
{
    Subscribe(*_admobAds);
    _admobAds->ShowRewardedVideoAd();
}

void AdsManager::OnAdShown()
{
    // Moved out before ClearCallbacks empties the member, and called last so that a new request
    // made inside the delegate is not wiped.
    auto shown = std::move(EventRewardedVideoShown);
    ClearCallbacks();
    if (shown)
        shown();
}

void AdsManager::OnAdSkipped()
{
    OnAdFailed();
}

void AdsManager::OnAdFailed()
{
    auto failed = std::move(EventRewardedVideoFailed);
    ClearCallbacks();
    if (failed)
        failed();
}

void AdsManager::ClearCallbacks()
{
    if (auto* vexa = _vexaAds.Get())
        vexa->ClearCallbacks();
    if (auto* admob = _admobAds.Get())
        admob->ClearCallbacks();
    EventRewardedVideoShown = nullptr;
    EventRewardedVideoFailed = nullptr;
}

bool AdsManager::HasInternetConnection()
{
    // Read before the new check starts, so even an immediate answer shows only in the next call.
    bool last = hasInternetConnection;
    CheckInternetConnection();
    return last;
}

void AdsManager::CheckInternetConnection()
{
    engine::device::DeviceServices::Current().Reachability().Check(this,
                                                                   [self = engine::Ref<AdsManager>(this)](bool online) {
                                                                       if (auto* live = self.Get())
                                                                           live->hasInternetConnection = online;
                                                                   });
}
