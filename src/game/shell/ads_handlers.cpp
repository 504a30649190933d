/*
 * Gives the device's two ad services a common face: both handlers report a show through the same
 * shown, skipped and failed events. One handler passes a placement name to the network and turns
 * the result it gets back into an event. The other drives one shared ad object through load, show
 * and reload, where its loading flag tells the readiness test whether a load is already under way.
 * Listeners join the events before a show and are dropped together by ClearCallbacks.
 */
#include "game/shell/ads_handlers.h"

#include "engine/device/device_services.h"

#include <spdlog/spdlog.h>

namespace {

engine::device::DeviceServices& Device()
{
    return engine::device::DeviceServices::Current();
}

} // namespace

void VexaAdsHandler::InitializeVexaAds()
{
    Device().Ads().Initialize(store_id, true);
    spdlog::info("Initializing Vexa Ads");
}

// A placement is ready once the network is; whether it can show now (no other ad playing) is asked at the show.
bool VexaAdsHandler::isRewardedVideoAdReady() const
{
    return Device().Ads().Initialized();
}

bool VexaAdsHandler::isVideoAdReady() const
{
    return Device().Ads().Initialized();
}

bool VexaAdsHandler::isBannerAdReady() const
{
    return Device().Ads().Initialized();
}

// There are two ways to fail before anything is shown. An uninitialised network runs only
// failedCallback and raises no event, while a refused placement raises EventAdsFailed and leaves
// failedCallback alone. Listeners have to be subscribed before this call, because that event comes
// from inside it.
void VexaAdsHandler::Show(const char* placement, const char* notReady, std::function<void()> failedCallback)
{
    auto& ads = Device().Ads();
    if (!ads.Initialized()) {
        spdlog::error("{}", notReady);
        if (failedCallback)
            failedCallback();
        return;
    }
    // A ready placement the network cannot show now still owes its caller an answer.
    if (!ads.IsReady(placement)) {
        spdlog::error("{} cannot be shown now", placement);
        EventAdsFailed.Raise();
        return;
    }
    // The result may arrive after this component is destroyed, so the lambda tests a Ref instead
    // of using a bare pointer.
    ads.Show(placement, this, [self = engine::Ref<VexaAdsHandler>(this)](engine::device::ShowResult result) {
        if (auto* live = self.Get())
            live->HandleShowResult(result);
    });
}

void VexaAdsHandler::ShowRewardedVideoAd(std::function<void()> failedCallback)
{
    Show(REWARDED_VIDEO_AD, "Rewarded Video Ad not ready", std::move(failedCallback));
}

void VexaAdsHandler::ShowVideoAd()
{
    Show(VIDEO_AD, "Video Ad not ready", {});
}

void VexaAdsHandler::ShowBannerAd()
{
    Show(BANNER_AD, "Banner Ad not ready", {});
}

// One result raises one event, so listeners can treat them as exclusive: Finished raises
// EventAdsShown and neither of the others.
void VexaAdsHandler::HandleShowResult(engine::device::ShowResult result)
{
    switch (result) {
    case engine::device::ShowResult::Failed:
        spdlog::error("The ad failed to be shown.");
        EventAdsFailed.Raise();
        break;
    case engine::device::ShowResult::Skipped:
        spdlog::info("The ad was skipped before reaching the end.");
        EventAdsSkipped.Raise();
        break;
    case engine::device::ShowResult::Finished:
        spdlog::info("The ad was successfully shown.");
        EventAdsShown.Raise();
        break;
    }
}

void VexaAdsHandler::ClearCallbacks()
{
    EventAdsShown.Clear();
    EventAdsSkipped.Clear();
    EventAdsFailed.Clear();
}

void AdmobAdsHandler::StartGoogleAdmobStart()
{
    // The handlers join before the SDK starts, so the outcome of the first load, begun in the
    // lambda below, is not missed.
    CreateNewRewardedVideoInstance();
    Device().RewardedAd().Initialize(this, [self = engine::Ref<AdmobAdsHandler>(this)] {
        if (auto* live = self.Get())
            live->PrepareRewardedVideo();
    });
}

void AdmobAdsHandler::CreateNewRewardedVideoInstance()
{
    // The SDK keeps one ad object whose events every load reuses, so the handlers join it once.
    if (attached)
        return;
    attached = true;
    auto& ad = Device().RewardedAd();
    ad.loaded.Add(this, &AdmobAdsHandler::HandleRewardedAdLoaded);
    ad.failedToLoad.Add(this, &AdmobAdsHandler::HandleRewardedAdFailedToLoad);
    ad.opening.Add(this, &AdmobAdsHandler::HandleRewardedAdOpening);
    ad.failedToShow.Add(this, &AdmobAdsHandler::HandleRewardedAdFailedToShow);
    ad.closed.Add(this, &AdmobAdsHandler::HandleRewardedAdClosed);
    ad.rewarded.Add(this, &AdmobAdsHandler::HandleUserEarnedReward);
}

void AdmobAdsHandler::PrepareRewardedVideo(std::function<void()>)
{
    CreateNewRewardedVideoInstance();
    // Set before Load so that an answer given from inside the call can still clear it. Set
    // afterwards, the flag would stay true and the readiness test would start no load.
    loading = true;
    Device().RewardedAd().Load(rewaredVideoID());
}

bool AdmobAdsHandler::isRewardedVideoAdReady()
{
    auto& ad = Device().RewardedAd();
    // While a load is under way, repeated calls start no second one. After a failed load both
    // conditions hold again, so the next call retries.
    if (!ad.IsLoaded() && !loading)
        PrepareRewardedVideo();
    return ad.IsLoaded();
}

void AdmobAdsHandler::ShowRewardedVideoAd(std::function<void()>)
{
    // There is no readiness test here: the caller asks isRewardedVideoAdReady first, as AdsManager
    // does.
    Device().RewardedAd().Show();
}

void AdmobAdsHandler::ClearCallbacks()
{
    EventAdsShown.Clear();
    EventAdsSkipped.Clear();
    EventAdsFailed.Clear();
}

void AdmobAdsHandler::HandleRewardedAdLoaded()
{
    loading = false;
    spdlog::info("HandleRewardedAdLoaded event received");
}

void AdmobAdsHandler::HandleRewardedAdFailedToLoad(const std::string& message)
{
    loading = false;
    spdlog::info("HandleRewardedAdFailedToLoad event received with message: {}", message);
    // No reload here: offline it would fail again at once, for ever. The next readiness test loads.
    EventAdsFailed.Raise();
}

void AdmobAdsHandler::HandleRewardedAdOpening()
{
    spdlog::info("HandleRewardedAdOpening event received");
}

void AdmobAdsHandler::HandleRewardedAdFailedToShow(const std::string& message)
{
    spdlog::info("HandleRewardedAdFailedToShow event received with message: {}", message);
    EventAdsFailed.Raise();
    PrepareRewardedVideo();
}

void AdmobAdsHandler::HandleRewardedAdClosed()
{
    spdlog::info("HandleRewardedAdClosed event received");
    EventAdsSkipped.Raise();
    PrepareRewardedVideo();
}

void AdmobAdsHandler::HandleUserEarnedReward(const engine::device::Reward& reward)
{
    spdlog::info("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
    EventAdsShown.Raise();
    PrepareRewardedVideo();
}
