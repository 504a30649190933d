#pragma once

#include "engine/device/ad_network.h"
#include "engine/device/analytics.h"
#include "engine/device/answer_queue.h"
#include "engine/device/application.h"
#include "engine/device/billing.h"
#include "engine/device/deep_links.h"
#include "engine/device/device_id.h"
#include "engine/device/device_settings.h"
#include "engine/device/games_service.h"
#include "engine/device/push_messaging.h"
#include "engine/device/reachability.h"
#include "engine/device/rewarded_ad.h"
#include "engine/device/sign_in_sheet.h"
#include "engine/device/social_login.h"
#include "engine/scene/world.h"

#include <filesystem>

namespace engine::device {

/// The phone's outside services, as local stand-ins with the shape of the real ones. Every answer
/// arrives at the start of a later frame, never inside the call that asked. On its first start the
/// games service tries to sign in, as the platform does.
class DeviceServices final : public System {
public:
    /// `identityFolder`: where the device identity keeps its own files (see DeviceId); none keeps it in `store` only.
    DeviceServices(KeyValueStore& store, DeviceSettings settings, std::filesystem::path identityFolder = {});
    explicit DeviceServices(KeyValueStore& store, std::filesystem::path identityFolder = {})
        : DeviceServices(store, DeviceSettings::FromEnvironment(), std::move(identityFolder))
    {
    }

    /// The running world's services; throws when the world has none.
    static DeviceServices& Current();

    const DeviceSettings& Settings() const { return settings; }
    AnswerQueue& Answers() { return answers; }
    const std::string& DeviceUniqueIdentifier() const { return deviceId.Value(); }
    DeviceId& Identity() { return deviceId; }

    device::Reachability& Reachability() { return reachability; }
    device::Application& Application() { return application; }
    /// Where sign-ins get the player's choice: the game's sheet, or a choice a test or script queued.
    device::SignInSheet& SignInSheet() { return signInSheet; }
    device::GamesService& GamesService() { return gamesService; }
    device::SocialLogin& SocialLogin() { return socialLogin; }
    device::PushMessaging& PushMessaging() { return push; }
    /// The engine's own ad network, with placements.
    AdNetwork& Ads() { return ads; }
    /// The mobile ads SDK's rewarded video.
    device::RewardedAd& RewardedAd() { return rewardedAd; }
    device::DeepLinks& DeepLinks() { return deepLinks; }
    device::Analytics& Analytics() { return analytics; }
    device::Billing& Billing() { return billing; }

    void BeginFrame() override { answers.Deliver(); }

private:
    DeviceSettings settings;
    AnswerQueue answers;
    DeviceId deviceId;
    device::SignInSheet signInSheet;
    device::Reachability reachability{answers};
    device::Application application{settings};
    device::GamesService gamesService;
    device::SocialLogin socialLogin;
    device::PushMessaging push{answers, settings.push};
    AdNetwork ads{answers, settings.adSeconds};
    device::RewardedAd rewardedAd{answers, settings.adSeconds};
    device::DeepLinks deepLinks{answers};
    device::Analytics analytics;
    device::Billing billing;
};

} // namespace engine::device
