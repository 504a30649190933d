/*
 * Runs the friends screen: three tabs fill one list of rows, and the buttons on those rows send,
 * accept, reject, withdraw or remove friend links through FriendsAPI. A tab that switches on calls
 * its Show method, which takes a view number from BeginView, asks for data, and fills the list in
 * the callback only if that number is still current. A row action that succeeds marks the panel
 * for a refresh on exit, shows a toast, fetches again and raises its tab through SetTab. The
 * search list, its time and the open panel sit in one static that outlives the scene. Answers can
 * arrive after the screen has gone, so network callbacks hold the panel in an engine::Ref and test
 * it first.
 */
#include "game/social/friends_list_panel.h"

#include "engine/render/textures.h"
#include "engine/scene/scene.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/network_methods.h"
#include "game/core/popups/notification_text.h"
#include "game/core/popups/popup_screen.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/shell/app_event_listener.h"
#include "game/social/friends_api.h"
#include "game/social/profile_avatars.h"
#include "game/social/profile_main.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Friends {

using HalvernCore::Social::PlayfabSessionCore;
using Social::PlayFabExtensions;
using Social::Friends::FriendExtensions;
using Social::Friends::FriendFetch;
using Social::Friends::FriendsAPI;
using Social::Friends::FriendTags;

namespace {

// An empty optional means that no search list has arrived yet. The starting value of lastRefresh
// has no effect until then, because ShouldRefreshSearchList tests the list before it looks at the
// time.
struct SearchState {
    std::optional<std::vector<PlayerLeaderboardEntry>> list;
    engine::DateTime lastRefresh = engine::DeviceClock::UtcNow();
    engine::Ref<FriendsListPanel> open;
};

engine::Static<SearchState> search;

// Tags may be absent, so it is tested before it is read. A link without tags counts as not
// pending, and FindPlayer then reports that player as a friend.
bool IsPending(const FriendInfo& link)
{
    return link.Tags && FriendExtensions::Flagged(*link.Tags, std::string_view("Acquaintance"));
}

/// A row button that hands `shown` to the panel's `handler`, while the panel lives.
template <class Shown>
FriendsListElementButton RowButton(std::string icon, engine::Ref<FriendsListPanel> panel,
                                   void (FriendsListPanel::*handler)(const Shown&), Shown shown, std::string name)
{
    // The lambda owns its copy of the shown profile or link, so a later press does not depend on
    // the data the row was built from. Shown is deduced from the handler and from the value, so
    // the two must agree on the type.
    return {std::move(icon),
            [panel, handler, shown = std::move(shown)] {
                if (panel)
                    (panel.Get()->*handler)(shown);
            },
            std::move(name)};
}

} // namespace

void FriendsListElement::SetIconTint(engine::Color color)
{
    if (iconBackground)
        iconBackground->SetColor(color);
}

// Exactly one of picture and initial is meant to show. An empty picture hides the icon and leaves
// its old sprite in place, while a picture key loads the sprite and hides the initial.
void FriendsListElement::SetIcon(const std::string& picture)
{
    if (icon) {
        if (!picture.empty())
            icon->SetSprite(engine::render::Textures::Sprite(picture));
        icon->Node().SetActive(!picture.empty());
    }
    // A row without an icon image keeps its initial even when a picture was given, otherwise the
    // avatar would be blank.
    if (initial)
        initial->Node().SetActive(picture.empty() || !icon);
}

void FriendsListElement::SetPlayerName(const std::string& name)
{
    if (playerName)
        playerName->SetText(name);
    // The badge takes the first char of the name: "Kestrel" gives "K". An empty name gives "?",
    // since substr would return an empty string and leave the badge blank.
    if (initial)
        initial->SetText(name.empty() ? std::string("?") : name.substr(0, 1));
}

void FriendsListElement::SetPlayerLevel(int level)
{
    if (playerLevel)
        playerLevel->SetText(fmt::format("Lv. {}", level));
}

// Does nothing until SetOpenAction has stored an action, which RefreshDisplayElement does for each
// row it fills.
void FriendsListElement::Open()
{
    if (openAction)
        openAction();
}

// Old buttons are destroyed before new ones are made, so filling a row again does not pile them
// up. A row without a button list keeps what it has.
void FriendsListElement::SetButtons(const std::vector<FriendsListElementButton>& buttons)
{
    if (!buttonList)
        return;
    for (const auto& child : buttonList->Children())
        child->Destroy();
    for (const auto& entry : buttons) {
        engine::Node& node = engine::World::Current().Instantiate(buttonTemplate, buttonList.Get());
        node.SetName(entry.name);
        // The image may sit on a child named "Icon" or on the button node itself, and the child
        // wins when both exist.
        engine::Node* face = node.Find("Icon");
        if (auto* image = (face ? face : &node)->Get<engine::ui::Image>())
            image->SetSprite(engine::render::Textures::Sprite("art/icons/" + entry.icon));
        if (auto* button = node.Get<engine::ui::Button>())
            button->onClick.Add(&node, entry.action);
        // Activated last, once the name, icon and click action are in place.
        node.SetActive(true);
    }
}

// Hiding leaves the stored action alone. It stays until SetListener replaces it or Confirm takes
// it.
void FriendsListConfirmation::SetIsVisible(bool visible)
{
    Node().SetActive(visible);
}

bool FriendsListConfirmation::IsVisible() const
{
    return Node().ActiveSelf();
}

void FriendsListConfirmation::SetHeader(const std::string& text)
{
    if (header)
        header->SetText(text);
}

void FriendsListConfirmation::SetMessage(const std::string& text)
{
    if (message)
        message->SetText(text);
}

void FriendsListConfirmation::SetListener(std::function<void()> value)
{
    action = std::move(value);
}

// The box is emptied and hidden before the action runs. An action that opens the box again with a
// new listener therefore keeps both its listener and its visibility, and a second press finds
// nothing to run.
void FriendsListConfirmation::Confirm()
{
    auto run = std::move(action);
    // A moved-from std::function is left in an unspecified state, so it is cleared explicitly.
    action = {};
    SetIsVisible(false);
    if (run)
        run();
}

// Null while no panel is open: Awake stores the panel and OnDestroy clears it.
FriendsListPanel* FriendsListPanel::Instance()
{
    return search->open.Get();
}

// The scene is loaded on top of the ones already there. When it is already loaded the call does
// nothing, which keeps it to one panel.
void FriendsListPanel::Open()
{
    auto& world = engine::World::Current();
    if (world.FindScene(SCENE_NAME) == nullptr)
        world.LoadScene(SCENE_NAME, engine::LoadMode::Additive);
}

void FriendsListPanel::Close()
{
    // The back button entry goes first, so a back press during the unload does not reach this
    // panel. OnDisable removes it as well, for a panel that is disabled without passing through
    // Close.
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    engine::World::Current().UnloadScene(SCENE_NAME);
}

// The listeners are added here and not in OnEnable, so switching the panel off and on again does
// not add them twice. They must exist before OnEnable raises the search tab.
void FriendsListPanel::Awake()
{
    search->open = this;
    engine::Ref<FriendsListPanel> self(this);
    // Each tab opens its view when switched on; a tab already on is reloaded through SetTab.
    const std::pair<engine::Ref<engine::ui::Toggle>, void (FriendsListPanel::*)()> tabs[] = {
        {searchTab, &FriendsListPanel::ShowSearch},
        {friendsTab, &FriendsListPanel::ShowAcceptedFriends},
        {requestsTab, &FriendsListPanel::ShowRequests}};
    for (const auto& [tab, view] : tabs)
        if (tab)
            tab->onValueChanged.Add(this, [self, view](bool on) {
                // Changing tabs can raise the event on the tab that goes off too. Only the one
                // that goes on loads a view.
                if (on && self)
                    (self.Get()->*view)();
            });
    if (inputField)
        inputField->onSubmit.Add(this, [self](const std::string&) {
            if (self)
                self->FindPlayer();
        });
}

// The back button works in two steps: with the confirmation box open it closes only the box, and
// the next press closes the screen.
void FriendsListPanel::OnEnable()
{
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<FriendsListPanel>(this)] {
        if (!self)
            return;
        if (self->confirmationPopup && self->confirmationPopup->IsVisible())
            self->confirmationPopup->SetIsVisible(false);
        else
            self->Close();
    });
    // Going through SetTab loads the search view whether or not the toggle was already on.
    if (searchTab)
        SetTab(*searchTab);
}

// The fetch callback captures nothing of the panel, so it can finish after the panel is destroyed.
void FriendsListPanel::OnDisable()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    // Other screens read the cached list: they see the changes made here at once.
    if (shouldRefreshOnExit)
        FriendsAPI::FetchFriends(FriendFetch::All,
                                 [](const std::vector<FriendInfo>&) { spdlog::info("refreshed friends"); });
}

void FriendsListPanel::OnDestroy()
{
    // Cleared only while it still points here, so a panel that has registered since then is not
    // dropped.
    if (search->open.Get() == this)
        search->open = nullptr;
}

// Each Show method calls this first and keeps the number for its callback. If the search view gets
// 1 and the friends view then gets 2, a late search answer fails IsCurrent(1) and adds no rows to
// the friends list.
int FriendsListPanel::BeginView()
{
    ClearDisplay();
    SetEmptyMessage("");
    ShowLoading(true);
    if (searchPanel)
        searchPanel->SetActive(searchTab && searchTab->IsOn());
    return ++currentView;
}

void FriendsListPanel::ShowLoading(bool shown)
{
    if (loadingIndicator)
        loadingIndicator->SetActive(shown);
}

// Without a target node the message is dropped.
void FriendsListPanel::Toast(const std::string& message)
{
    if (notificationTextTarget)
        NotificationText::Display(*notificationTextTarget, message);
}

void FriendsListPanel::SetEmptyMessage(const std::string& message)
{
    if (emptyText)
        emptyText->SetText(message);
}

const std::optional<std::vector<PlayerLeaderboardEntry>>& FriendsListPanel::SearchList()
{
    return search->list;
}

// A profile without the experience statistic counts as 0 experience. Without a level curve every
// player shows as level 1.
int FriendsListPanel::GetLevel(const backend::PlayerProfileModel& profile)
{
    const auto xp = PlayFabExtensions::GetStatistic(&profile.Statistics, SaveableCharacterData::xpTotalKey);
    const auto* curve = RPGGameData::Instance().levelInterpreter;
    return curve ? curve->interpreter.ConvertXpToLevel(xp.value_or(0)) : 1;
}

// Works on a copy of the profile. When the profile has no name, the link's title name is put in
// before DisplayName is asked, so an empty profile name with the title name "Rook" is shown as
// "Rook" and not as the id fallback.
std::string FriendsListPanel::NameOf(const FriendInfo& entry)
{
    auto profile = ProfileOf(entry);
    if (profile.DisplayName.empty())
        profile.DisplayName = entry.TitleDisplayName;
    return PlayFabExtensions::DisplayName(profile);
}

// Fills the parts that all kinds of row share. The callers add the buttons afterwards, and
// AddSentRow also rewrites the level text.
void FriendsListPanel::RefreshDisplayElement(FriendsListElement& row, const backend::PlayerProfileModel& profile)
{
    row.SetPlayerName(PlayFabExtensions::DisplayName(profile));
    row.Node().SetName("Player_" + PlayFabExtensions::DisplayName(profile));
    row.SetPlayerLevel(GetLevel(profile));
    // A tap on the row shows the player's profile above the list; closing it comes back here.
    row.SetOpenAction([playerId = profile.PlayerId] { Brelvik::Tavorin::Profile::OpenProfile_Other(playerId); });
    // Avatar data needs a collection with at least one entry. Otherwise a tint stands in, and with
    // no tints either the row keeps its icon and colour as they are.
    if (profileAvatarCollection != nullptr && !profileAvatarCollection->profileAvatarDataDictionary.empty()) {
        const auto& avatar = profileAvatarCollection->FetchProfileAvatarData(profile.AvatarUrl);
        row.SetIcon(avatar.headSprite.key);
        row.SetIconTint(avatar.color.ToColor());
    } else if (!avatarTints.empty()) {
        // The empty key hides the picture and brings up the initial over the tint.
        row.SetIcon({});
        // Equal avatar ids hash alike within one run, so they get the same tint: a hash of 17 with
        // 5 tints picks index 2. The branch has made sure that the count is not 0, which the
        // remainder needs.
        const std::size_t pick = std::hash<std::string>{}(profile.AvatarUrl) % avatarTints.size();
        row.SetIconTint(avatarTints[pick]);
    }
    row.Node().SetActive(true);
}

// An empty list counts as missing, so a search that found nobody is tried again at the next view.
// With a cacheDuration of 60, a list 59 seconds old is used again and one 60 seconds old is
// fetched anew.
bool FriendsListPanel::ShouldRefreshSearchList() const
{
    if (!search->list || search->list->empty())
        return true;
    return (engine::DeviceClock::UtcNow() - search->lastRefresh).TotalSeconds() >= cacheDuration;
}

// With a usable cached list, onSuccess runs before this method returns. Otherwise it runs later
// from the network callback, so callers must have their state ready before the call.
void FriendsListPanel::RefreshSearchList(bool forceRefresh, std::function<void()> onSuccess)
{
    if (!forceRefresh && !ShouldRefreshSearchList()) {
        if (onSuccess)
            onSuccess();
        return;
    }
    ShowLoading(true);
    engine::Ref<FriendsListPanel> self(this);
    // Two requests in a row: the friend links are fetched first because GetSearchList takes them
    // as input.
    FriendsAPI::FetchFriends(FriendFetch::All, [self, onSuccess = std::move(onSuccess)](std::vector<FriendInfo> all) {
        FriendsAPI::GetSearchList(
            all, [](const PlayerLeaderboardEntry&) { return true; },
            [self, onSuccess](std::vector<PlayerLeaderboardEntry> rows) {
                // The list outlives the screen: a later opening finds it.
                search->list = std::move(rows);
                if (self)
                    self->ShowLoading(false);
                // Unlike in RefreshFriends, the callback is skipped when the panel is gone. The
                // list has been stored by then either way.
                if (onSuccess && self)
                    onSuccess();
                search->lastRefresh = engine::DeviceClock::UtcNow();
            },
            10, SaveableCharacterData::xpTotalKey);
    });
}

void FriendsListPanel::ShowSearch()
{
    // Taken before RefreshSearchList, which may run the callback at once from the cached list.
    const int view = BeginView();
    engine::Ref<FriendsListPanel> self(this);
    RefreshSearchList(false, [self, view] {
        if (!self || !self->IsCurrent(view))
            return;
        // value_or yields a copy, or an empty list when nothing is stored, so the loop does not
        // walk the shared list itself.
        for (const auto& row : search->list.value_or(std::vector<PlayerLeaderboardEntry>{}))
            self->AddSearchRow(ProfileOf(row));
        self->ShowLoading(false);
        self->SetEmptyMessage(self->ListDisplayElements().empty() ? "No players found." : "");
    });
}

void FriendsListPanel::ShowAcceptedFriends()
{
    const int view = BeginView();
    FriendsAPI::FetchFriends(FriendFetch::Accepted,
                             [self = engine::Ref<FriendsListPanel>(this), view](std::vector<FriendInfo> friends) {
                                 if (!self || !self->IsCurrent(view))
                                     return;
                                 for (const auto& entry : friends)
                                     self->AddFriendRow(entry);
                                 self->ShowLoading(false);
                                 self->SetEmptyMessage(friends.empty() ? "You have no friends." : "");
                             });
}

void FriendsListPanel::ShowRequests()
{
    const int view = BeginView();
    // Both directions come from one fetch and are split below, so received and sent rows show the
    // same state.
    FriendsAPI::FetchFriends(FriendFetch::All,
                             [self = engine::Ref<FriendsListPanel>(this), view](std::vector<FriendInfo> links) {
                                 if (!self || !self->IsCurrent(view))
                                     return;
                                 // Requests to answer come first, then the player's own still waiting.
                                 const auto received = FriendExtensions::GetPendingFriends(links, false);
                                 const auto sent = FriendExtensions::GetPendingFriends(links, true);
                                 for (const auto& entry : received)
                                     self->AddReceivedRow(entry);
                                 for (const auto& entry : sent)
                                     self->AddSentRow(entry);
                                 self->ShowLoading(false);
                                 // The message appears only when both groups are empty. A single
                                 // sent request is enough to keep it away.
                                 self->SetEmptyMessage(received.empty() && sent.empty() ? "You have no requests." : "");
                             });
}

void FriendsListPanel::AddSearchRow(const backend::PlayerProfileModel& profile)
{
    engine::Ref<FriendsListPanel> self(this);
    UpdateDisplay(profile, [self](FriendsListElement& row, const backend::PlayerProfileModel& shown) {
        self->RefreshDisplayElement(row, shown);
        row.SetButtons({RowButton("plus", self, &FriendsListPanel::OnSendRequest, shown, "SendRequestButton")});
    });
}

void FriendsListPanel::AddFriendRow(const FriendInfo& entry)
{
    engine::Ref<FriendsListPanel> self(this);
    UpdateDisplay(entry, [self](FriendsListElement& row, const FriendInfo& shown) {
        self->RefreshDisplayElement(row, ProfileOf(shown));
        row.SetButtons({RowButton("close", self, &FriendsListPanel::OnDeleteFriend, shown, "RemoveFriendButton")});
    });
}

void FriendsListPanel::AddReceivedRow(const FriendInfo& entry)
{
    engine::Ref<FriendsListPanel> self(this);
    UpdateDisplay(entry, [self](FriendsListElement& row, const FriendInfo& shown) {
        self->RefreshDisplayElement(row, ProfileOf(shown));
        row.SetButtons({RowButton("close", self, &FriendsListPanel::OnRejectRequest, shown, "RejectButton"),
                        RowButton("check", self, &FriendsListPanel::OnAcceptRequest, shown, "AcceptButton")});
    });
}

// The level text must be written after RefreshDisplayElement, which sets the plain level. A level
// 7 player ends up with "Lv. 7  ·  request sent".
void FriendsListPanel::AddSentRow(const FriendInfo& entry)
{
    engine::Ref<FriendsListPanel> self(this);
    UpdateDisplay(entry, [self](FriendsListElement& row, const FriendInfo& shown) {
        self->RefreshDisplayElement(row, ProfileOf(shown));
        if (row.playerLevel)
            row.playerLevel->SetText(fmt::format("Lv. {}  ·  request sent", GetLevel(ProfileOf(shown))));
        // Built by hand because OnCancelRequest takes an id and a name, whereas RowButton passes
        // on one shown value.
        row.SetButtons({{"back",
                         [self, id = shown.FriendPlayerId, name = NameOf(shown)] {
                             if (self)
                                 self->OnCancelRequest(id, name);
                         },
                         "WithdrawButton"}});
    });
}

void FriendsListPanel::SetTab(engine::ui::Toggle& tab)
{
    // A tab that is already on has no change to report, so the event is raised by hand. The
    // listener from Awake then runs that tab's Show method again.
    if (tab.IsOn())
        tab.onValueChanged.Raise(true);
    else
        tab.SetIsOn(true);
}

// Looks up the profile by name, then the link to that player, and ends in either a single row or a
// message. The rows on screen stay until a player is found who can be added, so a failed search
// does not empty the list.
void FriendsListPanel::FindPlayer()
{
    const std::string name = inputField ? inputField->Text() : std::string();
    if (notificationText)
        notificationText->SetText("");
    // Submitting an empty field returns from a single search result to the normal search list.
    if (name.empty()) {
        ShowSearch();
        return;
    }
    ShowLoading(true);
    engine::Ref<FriendsListPanel> self(this);
    // Shared by both lookups: writes the message and ends the loading state, or does nothing once
    // the panel is gone.
    auto notify = [self](const std::string& message) {
        if (!self)
            return;
        if (self->notificationText)
            self->notificationText->SetText(message);
        self->ShowLoading(false);
    };
    FriendsAPI::FindProfileViaName(
        name,
        [self, notify](const backend::GetPlayerProfileResult& found) {
            // Copied because the link lookup answers later, when the result passed in by reference
            // may no longer exist.
            const auto profile = found.PlayerProfile;
            // Received requests are not among the kinds asked for here. A player who has already
            // sent one gets a normal row, and OnSendRequest then finds that request and offers to
            // accept it.
            FriendsAPI::FindFriend(FriendFetch::Accepted | FriendFetch::Requestees, profile.PlayerId,
                                   [self, notify, profile](std::optional<FriendInfo> link) {
                                       if (!self)
                                           return;
                                       // Tested before the missing link, because the player's own
                                       // account would otherwise be offered as someone to add.
                                       if (profile.PlayerId == PlayfabSessionCore::PlayfabId()) {
                                           notify("Cannot add own account.");
                                       } else if (!link) {
                                           // Clears the old rows and makes answers still under way
                                           // for earlier views stale. The number is not kept
                                           // because the row is added at once.
                                           self->BeginView();
                                           self->AddSearchRow(profile);
                                           self->ShowLoading(false);
                                       } else if (IsPending(*link)) {
                                           // An accepted link keeps the tag of who asked first, so only a
                                           // pending one is a request still waiting.
                                           notify("Already sent a request to this player.");
                                       } else {
                                           notify("This player is already your friend.");
                                       }
                                   });
        },
        [notify, name] { notify(fmt::format("No Player of name \"{}\" was found.", name)); });
}

// Checks for a request coming the other way before sending one. If there is one, a popup offers to
// accept it and nothing is sent.
void FriendsListPanel::OnSendRequest(const backend::PlayerProfileModel& profile)
{
    ShowLoading(true);
    engine::Ref<FriendsListPanel> self(this);
    FriendsAPI::FindFriend(FriendFetch::Requesters, profile.PlayerId, [self, profile](std::optional<FriendInfo> link) {
        if (!self)
            return;
        if (link && FriendExtensions::Flagged(*link, FriendTags::Requester)) {
            self->ShowLoading(false);
            using Popup::PopupScreen;
            // "Add" accepts the link that was found, held by copy in the button, and then hides
            // the popup. "Cancel" only hides it.
            PopupScreen::Display(
                {"Request Exists", "This player already sent you a request. Add them instead?", {}, {}},
                {{std::nullopt, "Cancel", [] { PopupScreen::Hide(); }}, {std::nullopt, "Add", [self, entry = *link] {
                                                                             if (self)
                                                                                 self->OnAcceptRequest(entry);
                                                                             PopupScreen::Hide();
                                                                         }}});
            return;
        }
        FriendsAPI::SendFriendRequest(
            profile.PlayerId,
            [self, profile](const backend::ExecuteFunctionResult&) {
                if (!self)
                    return;
                self->ShowLoading(false);
                // Set before the new fetch starts, so leaving the screen while that fetch runs
                // still refreshes the list in OnDisable.
                self->shouldRefreshOnExit = true;
                self->Toast(fmt::format("Sent {} a friend request.", PlayFabExtensions::DisplayName(profile)));
                self->RefreshSearchList(true, [self] {
                    if (self && self->searchTab)
                        self->SetTab(*self->searchTab);
                });
            },
            std::nullopt, false,
            [self] {
                // Only ends the loading state: no toast appears, and shouldRefreshOnExit stays as
                // it was.
                if (self)
                    self->ShowLoading(false);
            });
    });
}

// The toast text is made before the request goes out, so the answer does not need the link any
// more.
void FriendsListPanel::OnAcceptRequest(const FriendInfo& entry)
{
    ShowLoading(true);
    FriendsAPI::AcceptFriendRequest(entry.FriendPlayerId,
                                    RequestAnswered(fmt::format("Accepted {} as a friend.", NameOf(entry))));
}

void FriendsListPanel::OnRejectRequest(const FriendInfo& entry)
{
    ShowLoading(true);
    FriendsAPI::RejectFriendRequest(entry.FriendPlayerId,
                                    RequestAnswered(fmt::format("Rejected the friend request of {}.", NameOf(entry))));
}

std::function<void(const backend::ExecuteFunctionResult&)> FriendsListPanel::RequestAnswered(std::string message)
{
    // The panel is tested when the answer arrives. If the screen has closed by then, there is no
    // toast and no new fetch from here.
    return [self = engine::Ref<FriendsListPanel>(this),
            message = std::move(message)](const backend::ExecuteFunctionResult&) {
        if (!self)
            return;
        self->shouldRefreshOnExit = true;
        self->ShowLoading(false);
        self->Toast(message);
        self->RefreshFriends([self] {
            if (self && self->requestsTab)
                self->SetTab(*self->requestsTab);
        });
    };
}

// Without a confirmation box the action is dropped and not run, so nothing is removed or withdrawn
// without a question. Each call replaces the listener, so an action left over from a cancelled
// question cannot run under a new text.
void FriendsListPanel::Confirm(const std::string& header, const std::string& message, std::function<void()> action)
{
    if (!confirmationPopup)
        return;
    confirmationPopup->SetIsVisible(true);
    confirmationPopup->SetHeader(header);
    confirmationPopup->SetMessage(message);
    confirmationPopup->SetListener(std::move(action));
}

// Nothing is sent until the box is confirmed. The id and name are copied into the action because
// the row may be gone by then.
void FriendsListPanel::OnDeleteFriend(const FriendInfo& entry)
{
    engine::Ref<FriendsListPanel> self(this);
    Confirm("Delete Friend?", fmt::format("Are you sure you want to remove {} as your friend?", NameOf(entry)),
            [self, id = entry.FriendPlayerId, name = NameOf(entry)] {
                if (!self)
                    return;
                self->ShowLoading(true);
                FriendsAPI::RemoveFriend(id, [self, name](const backend::ExecuteFunctionResult&) {
                    if (!self)
                        return;
                    self->shouldRefreshOnExit = true;
                    self->ShowLoading(false);
                    self->Toast(fmt::format("Removed {} from your friends.", name));
                    self->RefreshFriends([self] {
                        if (self && self->friendsTab)
                            self->SetTab(*self->friendsTab);
                    });
                });
            });
}

void FriendsListPanel::OnCancelRequest(const std::string& friendId, const std::string& friendName)
{
    engine::Ref<FriendsListPanel> self(this);
    Confirm("Reject Request?", fmt::format("Are you sure you want to reject {} as your friend?", friendName),
            [self, friendId, friendName] {
                if (!self)
                    return;
                self->ShowLoading(true);
                // Withdrawing goes through the same call as OnRejectRequest, here with the id of
                // the player the request was sent to.
                FriendsAPI::RejectFriendRequest(friendId, [self, friendName](const backend::ExecuteFunctionResult&) {
                    if (!self)
                        return;
                    self->shouldRefreshOnExit = true;
                    self->ShowLoading(false);
                    self->Toast(fmt::format("Withdrew the friend request to {}.", friendName));
                    self->RefreshFriends([self] {
                        if (self && self->requestsTab)
                            self->SetTab(*self->requestsTab);
                    });
                });
            });
}

// The fetched links are not passed on; the callback only tells that the fetch has finished.
// onFinish runs even when the panel is gone, so a caller's lambda must test its own reference, as
// the ones in this class do.
void FriendsListPanel::RefreshFriends(std::function<void()> onFinish)
{
    ShowLoading(true);
    FriendsAPI::FetchFriends(FriendFetch::All, [self = engine::Ref<FriendsListPanel>(this),
                                                onFinish = std::move(onFinish)](const std::vector<FriendInfo>&) {
        if (onFinish)
            onFinish();
        if (self)
            self->ShowLoading(false);
    });
}

void FriendsScreenButton::OnEnable()
{
    FriendsAPI::OnFriendsUpdated().Add(this, &FriendsScreenButton::OnFriendsUpdated);
    // Asked once right away, so listeners get a value on enabling and need not wait for the next
    // update.
    OnFriendsUpdated();
}

void FriendsScreenButton::OnDisable()
{
    // Names the same object and method as the Add in OnEnable, so the pair keeps one subscription
    // per enabled button.
    FriendsAPI::OnFriendsUpdated().Remove(this, &FriendsScreenButton::OnFriendsUpdated);
}

// Raises true while at least one received request waits and false when there is none, so listeners
// are also told when the last one has been answered. The event is raised on each answer, even if
// the value has not changed.
void FriendsScreenButton::OnFriendsUpdated()
{
    FriendsAPI::GetFriends(FriendFetch::Requesters,
                           [self = engine::Ref<FriendsScreenButton>(this)](const std::vector<FriendInfo>& received) {
                               if (self)
                                   self->onHasRequests.Raise(!received.empty());
                           });
}

} // namespace Brelvik::Tavorin::Friends
