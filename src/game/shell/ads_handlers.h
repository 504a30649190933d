#pragma once

#include "engine/device/ad_network.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace engine::device {
struct Reward;
}

/// The engine's own ad network: video, rewarded-video and banner placements. Every show ends in exactly one of
/// its three events.
class VexaAdsHandler : public engine::Component {
public:
    static constexpr const char* VIDEO_AD = "video";
    static constexpr const char* REWARDED_VIDEO_AD = "rewardedVideo";
    static constexpr const char* BANNER_AD = "Banner_Ad";

    /// The network's id of this game, a setting of the build.
    std::string store_id = "tavorin-local";

    engine::Event<> EventAdsShown;
    engine::Event<> EventAdsSkipped;
    engine::Event<> EventAdsFailed;

    /// Initialises the network in test mode.
    void InitializeVexaAds();
    bool isRewardedVideoAdReady() const;
    bool isVideoAdReady() const;
    bool isBannerAdReady() const;
    /// Not ready: logged, `failedCallback` runs. Ready but not showable: EventAdsFailed.
    void ShowRewardedVideoAd(std::function<void()> failedCallback = {});
    void ShowVideoAd();
    void ShowBannerAd();
    void HandleShowResult(engine::device::ShowResult result);
    void ClearCallbacks();

private:
    void Show(const char* placement, const char* notReady, std::function<void()> failedCallback);
};

/// The mobile ads SDK's rewarded video. A failed load is tried again at the next readiness test, not at once,
/// so an offline phone does not load in a loop.
class AdmobAdsHandler : public engine::Component {
public:
    /// Unit ids, settings of the build.
    std::string REWARDED_VIDEO_ID = "tavorin-rewarded";
    std::string TEST_VIDEO_ID = "test-rewarded";
    bool _isTestMode = false;

    engine::Event<> EventAdsShown;
    engine::Event<> EventAdsSkipped;
    engine::Event<> EventAdsFailed;

    const std::string& rewaredVideoID() const { return _isTestMode ? TEST_VIDEO_ID : REWARDED_VIDEO_ID; }

    void StartGoogleAdmobStart();
    void CreateNewRewardedVideoInstance();
    void PrepareRewardedVideo(std::function<void()> failedCallback = {});
    /// Starts a load when no ad is loaded, then tells whether one is.
    bool isRewardedVideoAdReady();
    bool isVideoAdReady() const { return false; }
    bool isBannerAdReady() const { return false; }
    void ShowRewardedVideoAd(std::function<void()> failedCallback = {});
    void ClearCallbacks();

private:
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const engine::device::Reward& reward);

    bool attached = false;
    bool loading = false;
};
