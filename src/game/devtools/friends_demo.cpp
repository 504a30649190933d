/*
 * Turns method calls on two demo components into backend requests and reports the answers as log
 * lines. Replies arrive through callbacks, which hold a Ref to the component and test it before
 * use, because the component may be gone by then. Listing goes through ValidateFriends, which
 * fills the Friends cache when needed; the cached list is then filtered by kind and the rows are
 * rebuilt. The raid component keeps no such cache and fetches the accepted friends whenever a raid
 * is opened.
 */
#include "game/devtools/friends_demo.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/social/friends_api.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Demo {

using Social::Friends::FriendExtensions;
using Social::Friends::FriendFetch;
using Social::Friends::FriendInfo;
using Social::Friends::FriendsAPI;
using Social::Friends::Raid::FriendsRaidAPI;

namespace {

void Write(const engine::Ref<engine::ui::Text>& log, const std::string& text)
{
    if (log)
        log->SetText(text);
}

} // namespace

void FriendsDemo::Log(const std::string& text)
{
    spdlog::info("{}", text);
    // The message still reaches spdlog when no logText is assigned, since Write skips a null
    // label.
    Write(logText, text);
}

void FriendsDemo::SendFriendRequest()
{
    const engine::Ref<FriendsDemo> self(this);
    // The result is not inspected: the call of this callback alone counts as sent.
    FriendsAPI::SendFriendRequest(
        friendId,
        [self](const backend::ExecuteFunctionResult&) {
            if (self)
                self->Log("friend request sent");
        },
        {}, true);
}

void FriendsDemo::AcceptFriendRequest()
{
    const engine::Ref<FriendsDemo> self(this);
    FriendsAPI::AcceptFriendRequest(
        friendId,
        [self](const backend::ExecuteFunctionResult&) {
            if (self)
                self->Log("friend request accepted");
        },
        {}, true);
}

void FriendsDemo::RejectFriendRequest()
{
    const engine::Ref<FriendsDemo> self(this);
    FriendsAPI::RejectFriendRequest(
        friendId,
        [self](const backend::ExecuteFunctionResult&) {
            if (self)
                self->Log("friend request rejected");
        },
        {}, true);
}

// Runs onSuccess once Friends holds a list: before this method returns if one is already held,
// otherwise when the fetch answers. An empty list also counts as held, because the optional is
// then engaged, so a player without friends is not fetched again.
void FriendsDemo::ValidateFriends(std::function<void()> onSuccess, bool forceRefresh)
{
    if (!forceRefresh && Friends) {
        onSuccess();
        return;
    }
    const engine::Ref<FriendsDemo> self(this);
    FriendsAPI::GetFriends([self, onSuccess = std::move(onSuccess)](std::vector<FriendInfo> friends) {
        if (!self)
            return;
        // Must be stored before onSuccess runs, because the callback from ShowFriends dereferences
        // Friends.
        self->Friends = std::move(friends);
        onSuccess();
    });
}

std::string FriendsDemo::RowText(const FriendInfo& friendInfo)
{
    if (friendInfo.Profile && !friendInfo.Profile->DisplayName.empty())
        return friendInfo.Profile->DisplayName;
    return friendInfo.FriendPlayerId;
}

void FriendsDemo::ShowFriends(FriendFetch kind)
{
    const engine::Ref<FriendsDemo> self(this);
    ValidateFriends([self, kind] {
        if (!self || !self->listDisplay)
            return;
        // The child pointers are collected first, so that the loop over Children() is finished
        // before any row is destroyed.
        std::vector<engine::Node*> rows;
        for (const auto& row : self->listDisplay->Children())
            rows.push_back(row.get());
        for (engine::Node* row : rows)
            row->Destroy();
        // Filtering the cached list lets another kind be shown without a new request. With 3
        // matches the rows are named Friend0 to Friend2 and the log reads "3 listed".
        const auto shown = FriendExtensions::Filter(*self->Friends, kind);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            engine::Node& row = self->listDisplay->AddChild("Friend" + std::to_string(i));
            auto& size = row.Add<engine::ui::LayoutElement>();
            size.SetPreferredWidth(self->rowSize.x);
            size.SetPreferredHeight(self->rowSize.y);
            engine::ui::RectOf(row).SetSizeDelta(self->rowSize);
            row.Add<engine::ui::Text>().SetText(RowText(shown[i]));
            row.SetActive(true);
        }
        self->Log(std::to_string(shown.size()) + " listed");
    });
}

void FriendsRaidDemo::Log(const std::string& text)
{
    spdlog::info("{}", text);
    Write(logText, text);
}

// Works in two steps: the raid request is sent from the callback that receives the accepted
// friends. sampleRewards is therefore read when the friends arrive, not when this method is
// called.
void FriendsRaidDemo::OpenRaid()
{
    const engine::Ref<FriendsRaidDemo> self(this);
    FriendsAPI::GetFriends(FriendFetch::Accepted, [self](std::vector<FriendInfo> friends) {
        if (!self)
            return;
        FriendsRaidAPI::OpenRaid(friends, self->sampleRewards, [self](const backend::ExecuteFunctionResult&) {
            if (self)
                self->Log("raid successfully opened");
        });
    });
}

// sharedGroupId must be set beforehand, as for ExitRaid and CloseRaid; OpenRaid ignores its result
// and does not fill it.
void FriendsRaidDemo::EnterRaid()
{
    const engine::Ref<FriendsRaidDemo> self(this);
    FriendsRaidAPI::EnterRaid(sharedGroupId, [self](const backend::ExecuteFunctionResult&) {
        if (self)
            self->Log("raid successfully entered");
    });
}

void FriendsRaidDemo::ExitRaid()
{
    const engine::Ref<FriendsRaidDemo> self(this);
    FriendsRaidAPI::ExitRaid(sharedGroupId, {25}, [self](const backend::ExecuteFunctionResult&) {
        if (self)
            self->Log("raid successfully exited");
    });
}

void FriendsRaidDemo::CloseRaid()
{
    const engine::Ref<FriendsRaidDemo> self(this);
    FriendsRaidAPI::CloseRaid(sharedGroupId, [self](const backend::ExecuteFunctionResult&) {
        if (self)
            self->Log("raid successfully closed");
    });
}

} // namespace Brelvik::Demo
