/*
 * Pays a reward for the first follow of each social network and opens that network's page on a
 * button tap. A tap carries the button's sibling index through Follow into FollowAndroid, which
 * opens the page and hands over to FollowNetwork. That method reads the player's record under KEY
 * and goes on only when the network is not in it yet, so the record decides whether a reward is
 * due.
 */
#include "game/live/events/follow_social_event.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/inventory_methods.h"
#include "game/core/popups/popup_screen.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Events {

namespace json = boost::json;
using Popup::PopupScreen;

const char* FollowSocialEvent::NetworkKey(SocialNetwork network)
{
    switch (network) {
    case SocialNetwork::Facebook:
        return "Facebook";
    case SocialNetwork::Instagram:
        return "Instagram";
    case SocialNetwork::Twitter:
        return "Twitter";
    case SocialNetwork::Youtube:
        return "Youtube";
    }
    return "";
}

std::string FollowSocialEvent::GetRewardKey(SocialNetwork network)
{
    // KEY_REWARD goes through fmt::runtime, so the pattern is parsed when called; Youtube gives
    // Reward.Event.Follow.Youtube.
    return fmt::format(fmt::runtime(KEY_REWARD), NetworkKey(network));
}

void FollowSocialEvent::Start()
{
    for (const auto& button : buttons)
        if (auto* live = button.Get()) {
            // The index is read once here, so moving a button later does not change its network.
            const int index = live->Node().SiblingIndex();
            live->onClick.Add(this, [self = engine::Ref<FollowSocialEvent>(this), index] {
                if (self)
                    self->Follow(index);
            });
        }
}

void FollowSocialEvent::FollowAndroid(SocialNetwork network)
{
    const auto index = static_cast<std::size_t>(network);
    if (index < socialNetworkData.size() && !socialNetworkData[index].url.empty())
        engine::device::DeviceServices::Current().Application().OpenUrl(socialNetworkData[index].url);
    FollowNetwork(network, ShowRewardPopup);
}

void FollowSocialEvent::FollowNetwork(SocialNetwork network, std::function<void()> onSuccess)
{
    using ::Brelvik::Social::PlayerDataAPI;
    PlayerDataAPI::GetData(
        KEY,
        [network, onSuccess = std::move(onSuccess)](const std::optional<json::value>& value) {
            // A missing value, or one that is not an object, counts as no follows yet.
            json::object followed;
            if (value && value->is_object())
                followed = value->get_object();
            const std::string key = NetworkKey(network);
            // A network already recorded ends here: no reward is added and onSuccess does not run,
            // so no popup appears either.
            if (followed.contains(key))
                return;
            // A followed network is kept as its key with an empty record.
            followed[key] = json::object();
            // The whole record goes back, not just the new key, so the networks followed earlier
            // are kept.
            PlayerDataAPI::UpdateData(KEY, followed, true, false);
            PlayerDataAPI::PostData({KEY}, onSuccess);
            HalvernCore::CloudInventoryUtility::CloudInventoryUtility::AddItem(
                GetRewardKey(network), [key](const HalvernCore::Models::Response::ItemInstanceData&) {
                    InventoryMethods::SyncMaterials([key] { spdlog::info("{} rewarded", key); });
                });
        },
        "{}");
}

void FollowSocialEvent::ShowRewardPopup()
{
    PopupScreen::Config config;
    config.header = "Rewards Received";
    config.message = "Rewards have been sent to your inventory.";
    Popup::PopupButton::Config back;
    back.text = "Back";
    back.onClick = [] {
        PopupScreen::Hide();
        ::Brelvik::Social::InventoryAPI::SetShouldRefresh(true);
    };
    PopupScreen::Display(std::move(config), {std::move(back)});
}

} // namespace Brelvik::Tavorin::Events
