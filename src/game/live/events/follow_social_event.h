#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

namespace Brelvik::Tavorin::Events {

/// The follow-us panel: a network's button opens its page, and the first follow of each network pays its reward.
class FollowSocialEvent : public engine::Component {
public:
    enum class SocialNetwork { Facebook = 0, Instagram = 1, Twitter = 2, Youtube = 3 };
    struct SocialNetworkConfig {
        std::string androidPackageName;
        std::string iosPackageName;
        std::string url;
    };

    static constexpr const char* KEY = "follow_social";
    static constexpr const char* KEY_REWARD = "Reward.Event.Follow.{0}";

    std::array<SocialNetworkConfig, 4> socialNetworkData;
    /// A button's sibling index picks its network.
    std::vector<engine::Ref<engine::ui::Button>> buttons;

    static const char* NetworkKey(SocialNetwork network);
    static std::string GetRewardKey(SocialNetwork network);

    void Follow(int index) { FollowAndroid(static_cast<SocialNetwork>(index)); }
    void FollowAndroid(SocialNetwork network);
    void FollowIos(SocialNetwork) {}
    /// Records the follow and grants its reward, once per network; `onSuccess` runs when the record is saved.
    static void FollowNetwork(SocialNetwork network, std::function<void()> onSuccess);
    static void ShowRewardPopup();

protected:
    void Start() override;
};

} // namespace Brelvik::Tavorin::Events
