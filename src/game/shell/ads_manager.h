#pragma once

#include "game/shell/ads_handlers.h"
#include "game/shell/singleton.h"

#include <functional>

/// The one service the game asks for rewarded videos. A request goes to the engine's network first, then to
/// the mobile ads SDK; the caller hears exactly one answer: shown (grant the benefit) or failed (none). A skipped
/// or closed ad earns nothing.
class AdsManager : public CDN::Utility::Singleton<AdsManager> {
public:
    using AdShownDelegate = std::function<void()>;
    using AdFailedDelegate = std::function<void()>;

    bool _isVexaAdsEnabled = true;
    bool _isAdmobAdsEnabled = true;

    /// Replaces any request still waiting.
    void ShowRewardedVideoAd(AdShownDelegate onShown, AdFailedDelegate onFailed);
    /// The last known answer at once; a new check starts behind it.
    bool HasInternetConnection();
    void ClearCallbacks();
    bool Pending() const { return EventRewardedVideoShown || EventRewardedVideoFailed; }

    VexaAdsHandler* vexaAds() const { return _vexaAds.Get(); }
    AdmobAdsHandler* admobAds() const { return _admobAds.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override { Dispose(); }

private:
    void ShowVexaRewardedVideo();
    void ShowAdmobRewardedVideo();
    void OnAdShown();
    void OnAdSkipped();
    void OnAdFailed();
    void CheckInternetConnection();
    template <class Handler> void Subscribe(Handler& handler);

    engine::Ref<VexaAdsHandler> _vexaAds;
    engine::Ref<AdmobAdsHandler> _admobAds;
    bool hasInternetConnection = false;
    AdShownDelegate EventRewardedVideoShown;
    AdFailedDelegate EventRewardedVideoFailed;
};
