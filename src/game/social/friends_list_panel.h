#pragma once

#include "engine/events/multicast.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/time/date_time.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/ui/list_display.h"
#include "game/social/friend_extensions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class InputField;
class Text;
class Toggle;
class ToggleGroup;
} // namespace engine::ui

namespace Brelvik::Tavorin::Profile {
class ProfileAvatarCollection;
}

namespace Brelvik::Tavorin::Friends {

using Social::Friends::FriendInfo;
using Social::Friends::PlayerLeaderboardEntry;

/// One small button of a row: its icon and what it does.
struct FriendsListElementButton {
    std::string icon;
    std::function<void()> action;
    /// The button object's name, so each of a row's buttons can be told apart.
    std::string name = "RowButton";
};

/// One player in the friends screen's list: avatar, name, level and a row of buttons.
class FriendsListElement : public engine::Component {
public:
    /// The registered template of one row button: a button whose image shows the icon.
    static constexpr const char* buttonTemplate = "FriendsListElementButton";

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> iconBackground;
    /// The avatar's initial, over its background.
    engine::Ref<engine::ui::Text> initial;
    engine::Ref<engine::ui::Text> playerName;
    engine::Ref<engine::ui::Text> playerLevel;
    engine::Ref<engine::Node> buttonList;

    void SetIconTint(engine::Color color);
    /// The avatar's head; the initial shows only while there is none.
    void SetIcon(const std::string& picture);
    void SetPlayerName(const std::string& name);
    /// Shown as "Lv. {0}".
    void SetPlayerLevel(int level);
    /// Replaces the row's buttons, in order.
    void SetButtons(const std::vector<FriendsListElementButton>& buttons);
    /// What a tap on the row itself (its avatar and name) does.
    void SetOpenAction(std::function<void()> action) { openAction = std::move(action); }
    /// Runs the open action; wired to the row's own button.
    void Open();

private:
    std::function<void()> openAction;
};

/// The yes/no box of the friends screen. Its cancel and backdrop hide it; the confirm button runs the action
/// given last, then hides it.
class FriendsListConfirmation : public engine::Component {
public:
    engine::Ref<engine::ui::Text> header;
    engine::Ref<engine::ui::Text> message;

    void SetIsVisible(bool visible);
    bool IsVisible() const;
    void SetHeader(const std::string& text);
    void SetMessage(const std::string& text);
    /// The one action of the confirm button, replacing the previous one.
    void SetListener(std::function<void()> action);
    /// Runs the confirm action and hides the box.
    void Confirm();

private:
    std::function<void()> action;
};

/// The friends screen: a search tab (players around the player's experience, and a name search), the friends tab
/// and the requests tab (received ones to accept or reject, sent ones to withdraw), over one scrolling list.
class FriendsListPanel : public HalvernCore::UI::ListDisplay<FriendsListElement> {
public:
    static constexpr const char* SCENE_NAME = "FriendsScreen";

    engine::Ref<engine::Node> loadingIndicator;
    engine::Ref<engine::ui::Toggle> searchTab;
    engine::Ref<engine::ui::Toggle> friendsTab;
    engine::Ref<engine::ui::Toggle> requestsTab;
    engine::Ref<FriendsListConfirmation> confirmationPopup;
    /// The name search: shown on the search tab only.
    engine::Ref<engine::Node> searchPanel;
    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::ui::Text> notificationText;
    /// Where result toasts appear.
    engine::Ref<engine::Node> notificationTextTarget;
    engine::Ref<engine::ui::Text> emptyText;
    /// Tints of avatar backgrounds; an avatar id always picks the same one.
    std::vector<engine::Color> avatarTints;
    /// Every avatar by id: a row shows its player's avatar from here, or his initial on a tint without it.
    const Brelvik::Tavorin::Profile::ProfileAvatarCollection* profileAvatarCollection = nullptr;
    int cacheDuration = 60;
    bool shouldRefreshOnExit = false;

    /// The one open screen, or none.
    static FriendsListPanel* Instance();
    /// Opens the screen over whatever shows, once.
    static void Open();
    void Close();

    void ShowSearch();
    void ShowAcceptedFriends();
    void ShowRequests();
    /// Runs the name search with the input field's text.
    void FindPlayer();
    void RefreshSearchList(bool forceRefresh, std::function<void()> onSuccess);
    bool ShouldRefreshSearchList() const;
    /// Shows that tab, reloading it when it is already on.
    void SetTab(engine::ui::Toggle& tab);

    void OnSendRequest(const backend::PlayerProfileModel& profile);
    void OnAcceptRequest(const FriendInfo& entry);
    void OnRejectRequest(const FriendInfo& entry);
    void OnDeleteFriend(const FriendInfo& entry);
    /// Withdraws a request the player sent, after asking.
    void OnCancelRequest(const std::string& friendId, const std::string& friendName);

    /// The account level of a profile's experience statistic.
    static int GetLevel(const backend::PlayerProfileModel& profile);
    /// The name a row shows for a link: the profile's, the link's, or "Agent" and the id's start.
    static std::string NameOf(const FriendInfo& entry);
    /// The stored search list, shared by every friends screen.
    static const std::optional<std::vector<PlayerLeaderboardEntry>>& SearchList();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Starts a new view: clears the list and forgets answers of the views before it.
    int BeginView();
    bool IsCurrent(int view) const { return view == currentView; }
    void ShowLoading(bool shown);
    void Toast(const std::string& message);
    /// The answer to an accepted or rejected request: the lists change, so they are fetched again and the
    /// requests tab stays shown, with `message` as a toast.
    std::function<void(const backend::ExecuteFunctionResult&)> RequestAnswered(std::string message);
    void SetEmptyMessage(const std::string& message);
    void RefreshDisplayElement(FriendsListElement& row, const backend::PlayerProfileModel& profile);
    void AddSearchRow(const backend::PlayerProfileModel& profile);
    void AddFriendRow(const FriendInfo& entry);
    void AddReceivedRow(const FriendInfo& entry);
    void AddSentRow(const FriendInfo& entry);
    void RefreshFriends(std::function<void()> onFinish);
    void Confirm(const std::string& header, const std::string& message, std::function<void()> action);

    int currentView = 0;
};

/// The header's friends entry: raises onHasRequests with whether received requests wait, at each list fetch.
class FriendsScreenButton : public engine::Component {
public:
    engine::Event<bool> onHasRequests;

    void OnFriendsUpdated();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Brelvik::Tavorin::Friends
