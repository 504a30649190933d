#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/social/friend_extensions.h"
#include "game/social/friends_raid_api.h"

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace Brelvik::Demo {

/// Sends, accepts and rejects a friend request to one player, and lists the friends by kind. The list is fetched
/// once and reused until a forced refresh.
class FriendsDemo : public engine::Component {
public:
    /// Where the rows go: one text a friend.
    engine::Ref<engine::Node> listDisplay;
    /// The size of one row in the list.
    glm::vec2 rowSize{760, 56};
    engine::Ref<engine::ui::Text> logText;
    std::string friendId;
    std::optional<std::vector<Social::Friends::FriendInfo>> Friends;

    void SendFriendRequest();
    void AcceptFriendRequest();
    void RejectFriendRequest();
    void GetAcceptedFriends() { ShowFriends(Social::Friends::FriendFetch::Accepted); }
    void GetRequesters() { ShowFriends(Social::Friends::FriendFetch::Requesters); }
    void GetRequestees() { ShowFriends(Social::Friends::FriendFetch::Requestees); }
    void ValidateFriends(std::function<void()> onSuccess, bool forceRefresh = false);
    /// The text of a friend's row: his display name, or his player id when his profile has none.
    static std::string RowText(const Social::Friends::FriendInfo& friendInfo);

private:
    void ShowFriends(Social::Friends::FriendFetch kind);
    void Log(const std::string& text);
};

/// Opens, enters, exits and closes a friend raid.
class FriendsRaidDemo : public engine::Component {
public:
    std::vector<Social::Friends::Raid::RaidReward> sampleRewards;
    std::string sharedGroupId;
    engine::Ref<engine::ui::Text> logText;

    void OpenRaid();
    void EnterRaid();
    void ExitRaid();
    void CloseRaid();
    void CheckRaids() {}

private:
    void Log(const std::string& text);
};

} // namespace Brelvik::Demo
