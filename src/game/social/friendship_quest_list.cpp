/*
 * Fills the quest screen's list with the player's own quest and the friends' quests, acts when a
 * row is selected or claimed, and keeps the menu button in step with the friend list. A refresh
 * reads the server time first, because expiry is judged against that shared value, and then starts
 * two reads side by side: the player's raid and the friends' raids. The loading indicator goes
 * once both have reported in. Selecting or claiming a row fetches the raid's status again before
 * acting, since the row only shows what the last refresh saw.
 */
#include "game/social/friendship_quest_list.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/time/device_clock.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/popup_screen.h"
#include "game/data/definitions/game_definitions.h"
#include "game/devtools/debug_panel_options.h"
#include "game/social/friends_api.h"
#include "game/social/friendship_quest_panels.h"

#include <fmt/format.h>

namespace Brelvik::Tavorin::FriendshipQuest {

using HalvernCore::CloudDataUtility::CloudDataUtility;
using Social::Friends::FriendFetch;
using Social::Friends::FriendInfo;
using Social::Friends::FriendsAPI;
using Social::Friends::Raid::FriendsRaidAPI;
using Social::Friends::Raid::FriendsRaidExtensions;

namespace {

// Held in one static, so the panels share both times. The device's UTC time stands in for the
// server's until the first answer, which lets HasExpired work from the start.
struct ListTimes {
    engine::DateTime serverTime = engine::DeviceClock::UtcNow();
    engine::DateTime lastRefreshTime;
};

engine::Static<ListTimes> times;

std::string QuestTitle(const FriendshipQuestDetails& details)
{
    return fmt::format("{} Quest {}", FriendshipQuestExtensions::ToDisplayString(details.questType),
                       FriendshipQuestAPI::DifficultyLabel(details.questDifficulty, FriendshipQuestAPI::labelSize,
                                                           FriendshipQuestAPI::labelFont));
}

} // namespace

const FriendshipQuestConfig* FriendshipQuestConfig::Load()
{
    return GameDefinitions::Set().Find<FriendshipQuestConfig>(assetId);
}

// --- rows ---

void FriendshipQuestListElement::SetIcon(const std::optional<engine::assets::PictureKey>& picture)
{
    // The widget references of a row may be unset, so this setter and the ones below skip what is
    // not there.
    if (!icon)
        return;
    // A missing picture and an empty key both hide the icon. The player's own row is reused
    // between refreshes and would otherwise go on showing the picture of an earlier quest.
    icon->Node().SetActive(picture && !picture->Empty());
    if (picture && !picture->Empty())
        icon->SetSprite(engine::render::Textures::Sprite(picture->key));
}

void FriendshipQuestListElement::SetTitle(const std::string& text)
{
    if (title)
        title->SetText(text);
}

void FriendshipQuestListElement::SetProgress(const std::string& text)
{
    if (progress)
        progress->SetText(text);
}

void FriendshipQuestListElement::SetCreator(const std::string& text)
{
    if (creator)
        creator->SetText(text);
}

void FriendshipQuestListElement::SetExpiration(const std::string& text)
{
    if (expiration)
        expiration->SetText(text);
}

void FriendshipQuestListElement::SetCanClaim(bool canClaim)
{
    if (claimOverlay)
        claimOverlay->SetActive(canClaim);
}

// The overlay's active state is the only record of whether the row can be claimed. A row without
// an overlay reads as not claimable.
bool FriendshipQuestListElement::CanClaim() const
{
    return claimOverlay && claimOverlay->ActiveSelf();
}

void FriendshipQuestListElement::StartCountdown(engine::DateTime expiry)
{
    countdown.Restart(this, Countdown(expiry));
}

// The expiry is taken by value because the coroutine resumes long after its caller returned and
// also changes it. With an expiry three seconds after the stored server time, the row shows 3, 2,
// 1 and 0 seconds left; the next step puts the expiry before the server time and ends the loop.
engine::Routine FriendshipQuestListElement::Countdown(engine::DateTime expiry)
{
    if (FriendshipQuestListPanel::HasExpired(expiry))
        SetExpiration("Expired");
    // The server time stays as last read, so the expiry moves towards it a second at a time.
    while (!FriendshipQuestListPanel::HasExpired(expiry)) {
        SetExpiration(FriendshipQuestListPanel::ExpirationDisplay(expiry));
        co_await engine::Seconds{1};
        expiry = expiry.AddSeconds(-1);
    }
}

// --- the list ---

engine::DateTime& FriendshipQuestListPanel::ServerTime()
{
    return times->serverTime;
}

engine::DateTime& FriendshipQuestListPanel::LastRefreshTime()
{
    return times->lastRefreshTime;
}

// Handlers added here are removed in OnDisable. Without that pairing, each reopening of the screen
// would add another handler and one click would run several times.
void FriendshipQuestListPanel::OnEnable()
{
    if (backButton)
        backButton->onClick.Add(this, &FriendshipQuestListPanel::OnBack);
    if (createButton)
        createButton->onClick.Add(this, &FriendshipQuestListPanel::OnCreate);
    // A quest just opened shows at once.
    FriendshipQuestCreatePanel::OnQuestStarted().Add(this, &FriendshipQuestListPanel::OnQuestStarted);
    Refresh(true);
}

void FriendshipQuestListPanel::OnDisable()
{
    if (backButton)
        backButton->onClick.RemoveAll(this);
    if (createButton)
        createButton->onClick.RemoveAll(this);
    FriendshipQuestCreatePanel::OnQuestStarted().RemoveAll(this);
}

// The creator's id is not needed: the full refresh brings in the new quest and hides the create
// button along with it.
void FriendshipQuestListPanel::OnQuestStarted(const std::string&)
{
    Refresh(true);
}

void FriendshipQuestListPanel::SetLoading(bool loading)
{
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(loading);
}

void FriendshipQuestListPanel::OnReadFailed()
{
    // With the count at zero, OneReadDone ignores an answer from the other read that is still on
    // its way, so the count cannot go negative.
    pendingReads = 0;
    SetLoading(false);
}

// Stores the time before calling onFetch, so the callback can use HasExpired and already gets the
// new value. The error's details are dropped: callers only learn that the read failed. Either
// callback may be empty, and is tested because calling an empty std::function throws.
void FriendshipQuestListPanel::GetServerTime(std::function<void(const engine::DateTime&)> onFetch,
                                             std::function<void()> onError)
{
    CloudDataUtility::GetServerTime(
        [onFetch = std::move(onFetch)](const engine::DateTime& serverTime) {
            ServerTime() = serverTime;
            if (onFetch)
                onFetch(serverTime);
        },
        [onError = std::move(onError)](const backend::BackendError&) {
            if (onError)
                onError();
        });
}

// The argument is not read, so each call starts a full set of reads.
void FriendshipQuestListPanel::Refresh(bool)
{
    // Numbers this refresh so that its answers can be told from those of a later one. If refresh 4
    // is overtaken by refresh 5, current() is false for 4, and its answer for the player's own
    // raid is dropped instead of replacing newer data.
    const int refresh = ++refreshGeneration;
    const engine::Ref<FriendshipQuestListPanel> self(this);
    auto current = [self, refresh] { return self && self->refreshGeneration == refresh; };
    // Shared by the server time read and the player's raid read. An error from an overtaken
    // refresh must not hide the indicator of the newer one, hence the check.
    auto failed = [self, current] {
        if (current())
            self->OnReadFailed();
    };
    SetLoading(true);
    GetServerTime(
        [self, refresh, current, failed](const engine::DateTime&) {
            if (!current())
                return;
            // Set before either read starts: an answer that came back at once would otherwise find
            // a count of zero, and OneReadDone would ignore it.
            self->pendingReads = 2;
            FriendsRaidAPI::FetchSelfRaid(
                [self, refresh, current](const RaidGroup& group, const std::vector<Social::StatisticValue>& stats) {
                    if (!current())
                        return;
                    self->DisplaySelfQuest(group, stats);
                    self->OneReadDone(refresh);
                },
                failed);
            // The friends take two steps, first the accepted friends and then those among them
            // with a raid. Together they count as one read, which ends in OnFriendsRead.
            FriendsAPI::FetchFriends(FriendFetch::Accepted, [self, refresh, current](std::vector<FriendInfo> friends) {
                if (!current())
                    return;
                FriendsRaidAPI::FetchRaidingFriends(FriendshipQuestAPI::BIT_SIZES, friends,
                                                    [self, refresh](std::vector<FriendInfo> raiding) {
                                                        self->OnFriendsRead(std::move(raiding), refresh);
                                                    });
            });
        },
        failed);
}

// Rebuilds the friends' rows from nothing, so quests that have closed since the last fill
// disappear without being searched for.
void FriendshipQuestListPanel::OnFriendsRead(std::vector<FriendInfo> raiding, int refresh)
{
    ClearDisplay();
    int shown = 0;
    for (const auto& link : raiding) {
        // The filler is empty on purpose: filling can fail, and only DisplayQuest's result tells
        // whether the row may stay. With three raiding friends of whom one cannot be read, that
        // row is destroyed, shown ends at 2, the header is visible and the empty notice is hidden.
        auto& row = UpdateDisplay(link, [](FriendshipQuestListElement&, const FriendInfo&) {});
        if (DisplayQuest(row, link))
            ++shown;
        else
            row.Node().Destroy();
    }
    DisplayFriendRaidsHeader(shown > 0);
    if (emptyNotice)
        emptyNotice->SetActive(shown == 0);
    LastRefreshTime() = engine::DeviceClock::UtcNow();
    OneReadDone(refresh);
}

// Counts down from 2: the first answer leaves 1 and the indicator stays, the second leaves 0 and
// hides it. Answers from an older refresh, or arriving after a failure has cleared the count,
// change nothing.
void FriendshipQuestListPanel::OneReadDone(int refresh)
{
    if (refresh != refreshGeneration || pendingReads <= 0)
        return;
    if (--pendingReads == 0)
        SetLoading(false);
}

// Shared by the player's own row and the friends' rows. Texts that differ between the two,
// progress and creator, are set by the callers.
void FriendshipQuestListPanel::FillRow(FriendshipQuestListElement& row, const FriendshipQuestDetails& details,
                                       bool claimable)
{
    row.SetIcon(GetRewardIcon(details.questType, details.questDifficulty));
    row.SetTitle(QuestTitle(details));
    row.StartCountdown(details.expiration);
    const engine::Ref<FriendshipQuestListPanel> self(this);
    const engine::Ref<FriendshipQuestListElement> rowRef(&row);
    if (row.overlayButton) {
        // The player's own row survives a refresh, so the old handler has to go first; otherwise
        // one click would also act on the details of an earlier fill. The new handler captures a
        // copy of the details, as the reference ends with this call.
        row.overlayButton->onClick.RemoveAll(this);
        row.overlayButton->onClick.Add(this, [self, details, rowRef] {
            if (self)
                self->OnQuestSelected(details, rowRef);
        });
    }
    row.SetCanClaim(claimable);
    if (row.claimButton) {
        row.claimButton->onClick.RemoveAll(this);
        row.claimButton->onClick.Add(this, [self, details] {
            if (self)
                self->OnQuestClaim(details);
        });
    }
    row.Node().SetActive(true);
}

void FriendshipQuestListPanel::DisplaySelfQuest(const RaidGroup& group,
                                                const std::vector<Social::StatisticValue>& statistics)
{
    // Empty group data means that the player has no open quest. The create button is offered only
    // then, which keeps the player to one quest at a time.
    const bool open = !group.Data.empty();
    if (createButton)
        createButton->Node().SetActive(!open);
    FriendshipQuestDetails details;
    details.ConfigureSelf();
    // The checks run in this order and stop at the first failure: an open raid, then its group
    // data, then its statistics. The header and the row appear only when all three succeed.
    const bool readable = open && details.Configure(group) && details.Configure(statistics);
    DisplaySelfRaidHeader(readable);
    if (!readable || !selfRaid)
        return;
    // The group is at hand here, so a finished quest can be claimed before it expires.
    const bool claimable = IsQuestCompleted(group) || HasExpired(details.expiration);
    selfRaid->SetProgress(fmt::format("<b>Completion Rate</b>: {}/{}", details.current, details.goal));
    FillRow(*selfRaid, details, claimable);
}

bool FriendshipQuestListPanel::DisplayQuest(FriendshipQuestListElement& row, const FriendInfo& friendInfo)
{
    FriendshipQuestDetails details;
    if (!details.Configure(friendInfo))
        return false;
    row.SetCreator(fmt::format("Opened by: <b>{}</b>", details.creatorName));
    // Only expiry is tested for a friend's row. Whether the quest is complete is found out in
    // OnQuestSelected, which fetches the group.
    FillRow(row, details, HasExpired(details.expiration));
    return true;
}

// Fetches the raid, then the server time, and ends in one of three ways: a closed raid is flagged,
// an expired or complete one gets its claim overlay, and a running one opens the join panel.
void FriendshipQuestListPanel::OnQuestSelected(const FriendshipQuestDetails& details,
                                               engine::Ref<FriendshipQuestListElement> row)
{
    SetLoading(true);
    const engine::Ref<FriendshipQuestListPanel> self(this);
    FriendsRaidAPI::FetchRaidStatus(
        details.creatorId,
        [self, details, row](const RaidGroup& group) {
            if (!self)
                return;
            // No data means that the raid was closed after the row was filled. The inventory is
            // read again because closing may have brought rewards.
            if (group.Data.empty()) {
                self->FlagInvalidRaid(details);
                Social::InventoryAPI::FetchInventory([] {});
                self->SetLoading(false);
                return;
            }
            // HasExpired compares with the stored server time, which may date from a refresh long
            // ago, so it is read again before deciding.
            self->GetServerTime(
                [self, details, row, group](const engine::DateTime&) {
                    if (!self)
                        return;
                    self->SetLoading(false);
                    // Captured values are const inside this lambda, so the fresh group data goes
                    // into a copy.
                    FriendshipQuestDetails quest = details;
                    if (!quest.Configure(group))
                        return;
                    if (HasExpired(quest.expiration) || IsQuestCompleted(group)) {
                        // The player has to press claim as a separate step; nothing is closed
                        // here. The row is tested because a refresh may have destroyed it while
                        // the answers were on their way.
                        if (row)
                            row->SetCanClaim(true);
                        return;
                    }
                    // The list stays when no level fits the quest.
                    if (self->joinPanel && self->joinPanel->Show(quest) && self->mainPanel)
                        self->mainPanel->SetActive(false);
                },
                [self] {
                    if (self)
                        self->OnReadFailed();
                });
        },
        [self](const backend::BackendError& error) {
            if (!self)
                return;
            self->OnReadFailed();
            // This one error gets its own message. After the others the list simply becomes usable
            // again.
            if (error.Is(tavorin::protocol::ErrorCode::ContainerNotOwned))
                MessageBoxPopup::CreateOk("Notice", "You were not invited to this quest.", "Ok").Show();
        });
}

// Checks that the raid still exists, closes it on the server and only then shows the rewards. A
// raid already closed goes through FlagInvalidRaid instead.
void FriendshipQuestListPanel::OnQuestClaim(const FriendshipQuestDetails& details)
{
    SetLoading(true);
    const engine::Ref<FriendshipQuestListPanel> self(this);
    const std::string creatorId = details.creatorId;
    FriendsRaidAPI::FetchRaidStatus(
        creatorId,
        [self, details, creatorId](const RaidGroup& group) {
            if (!self)
                return;
            if (group.Data.empty()) {
                self->FlagInvalidRaid(details);
            } else {
                // The group read before closing is captured, and the rewards are worked out from
                // that copy without another read of the raid.
                FriendsRaidAPI::CloseRaid(
                    creatorId,
                    [self, group](const backend::ExecuteFunctionResult&) {
                        if (!self)
                            return;
                        self->SetLoading(false);
                        // The fetched list is not used here; its arrival is what starts the
                        // refresh, so the refresh begins after the friends have been read again.
                        FriendsAPI::FetchFriends(FriendFetch::All, [self](std::vector<FriendInfo>) {
                            if (self)
                                self->Refresh(true);
                        });
                        if (HasRewardsFromThisQuest(group))
                            self->ShowRewards(group);
                        else
                            DisplayNoRewardsPopup();
                        Social::InventoryAPI::FetchInventory([] {});
                    },
                    [self] {
                        if (self)
                            self->OnReadFailed();
                    });
            }
            Social::InventoryAPI::FetchInventory([] {});
            self->SetLoading(false);
        },
        [self](const backend::BackendError&) {
            if (self)
                self->OnReadFailed();
        });
}

// Tells the player at once, without waiting for the server, and then reports the raid. When that
// succeeds, the friends are read again and the list is refreshed.
void FriendshipQuestListPanel::FlagInvalidRaid(const FriendshipQuestDetails& details)
{
    Popup::PopupScreen::Display(
        {"Error", "This quest has already been closed. Check your Inbox for any rewards.", {}, {}},
        {{std::nullopt, "Back", [] { Popup::PopupScreen::Hide(); }}});
    SetLoading(true);
    const engine::Ref<FriendshipQuestListPanel> self(this);
    FriendsRaidAPI::FlagInvalidRaid(
        details.creatorId,
        [self] {
            if (!self)
                return;
            self->SetLoading(false);
            FriendsAPI::FetchFriends(FriendFetch::All, [self](std::vector<FriendInfo>) {
                if (self)
                    self->Refresh(true);
            });
        },
        [self] {
            if (self)
                self->OnReadFailed();
        });
}

void FriendshipQuestListPanel::ShowRewards(const RaidGroup& group)
{
    auto rewards = FriendsRaidExtensions::GetRewards(group);
    auto score = FriendsRaidExtensions::GetCurrentScore(group);
    // Points into the local rewards, so it must not outlive this call. The loop keeps the last
    // entry whose target is met, which is the highest milestone only if the rewards are listed by
    // rising target. With targets 1, 3 and 5 and a score of 4, it ends on 3.
    const RaidReward* reached = nullptr;
    if (rewards && score)
        for (const auto& reward : *rewards)
            if (reward.targetScore <= *score)
                reached = &reward;
    // The notice covers a raid without rewards or score, a score below the first target, a
    // milestone without a reward id and a screen without a rewards display.
    if (reached == nullptr || reached->rewardId.empty() || !rewardsDisplay) {
        DisplayNoRewardsPopup();
        return;
    }
    // Container contents are the fallback, tried only when the id could not be shown as custom
    // contents.
    if (!rewardsDisplay->DisplayCustomContents(reached->rewardId))
        rewardsDisplay->DisplayContainerContents(reached->rewardId);
}

void FriendshipQuestListPanel::DisplayNoRewardsPopup()
{
    Popup::PopupScreen::Display({"Notice", "No milestone rewards gained from this quest", {}, {}},
                                {{std::nullopt, "Okay", [] { Popup::PopupScreen::Hide(); }}});
}

// True when the group data has an entry under the player's own PlayFab id. It says nothing about
// the score: ShowRewards still decides whether a milestone was reached.
bool FriendshipQuestListPanel::HasRewardsFromThisQuest(const std::optional<RaidGroup>& group)
{
    return group && group->Data.Find(HalvernCore::Social::PlayfabSessionCore::PlayfabId()) != nullptr;
}

bool FriendshipQuestListPanel::IsQuestCompleted(const RaidGroup& group)
{
    auto rewards = FriendsRaidExtensions::GetRewards(group);
    auto score = FriendsRaidExtensions::GetCurrentScore(group);
    // A raid whose rewards or score cannot be read counts as not completed.
    return rewards && score && FriendsRaidExtensions::CollectedAll(*rewards, *score);
}

// The comparison is strict, so a quest whose expiry equals the server time is still running. The
// server time is the last one read, not a moving clock. The debug option makes every quest count
// as expired.
bool FriendshipQuestListPanel::HasExpired(const engine::DateTime& expiry)
{
    return DebugPanelOptions::ForceExpireQuestConfig() || expiry.Ticks() < ServerTime().Ticks();
}

std::optional<engine::assets::PictureKey>
FriendshipQuestListPanel::GetRewardIcon(FriendshipQuestType type, FriendshipQuestDifficulty difficulty) const
{
    // Three difficulties follow each other for each type: type 2 with difficulty 1 gives 2 x 3 + 1
    // = 7. A negative result turns into a huge unsigned number, so the single bound check below
    // catches it as well. No icon means that SetIcon hides the image.
    const auto index = static_cast<std::size_t>(static_cast<int>(type) * 3 + static_cast<int>(difficulty));
    if (index >= rewardIcons.size())
        return std::nullopt;
    return rewardIcons[index];
}

std::string FriendshipQuestListPanel::ExpirationDisplay(const engine::DateTime& expiry)
{
    return ExpirationDisplay(engine::TimeSpan(expiry.Ticks() - ServerTime().Ticks()));
}

std::string FriendshipQuestListPanel::ExpirationDisplay(engine::TimeSpan span)
{
    return "Expires in " + FriendshipQuestExtensions::ToDisplayString(span);
}

// The header and the row switch together, so a heading never stands above a hidden quest.
void FriendshipQuestListPanel::DisplaySelfRaidHeader(bool visible)
{
    if (selfRaidHeader)
        selfRaidHeader->SetActive(visible);
    if (selfRaid)
        selfRaid->Node().SetActive(visible);
}

void FriendshipQuestListPanel::DisplayFriendRaidsHeader(bool visible)
{
    if (friendRaidheader)
        friendRaidheader->SetActive(visible);
}

void FriendshipQuestListPanel::OnBack()
{
    FriendshipQuestAPI::HideScreen();
}

void FriendshipQuestListPanel::OnCreate()
{
    // Checked before the main panel is hidden; otherwise a screen without a create panel would be
    // left empty.
    if (!createPanel)
        return;
    if (mainPanel)
        mainPanel->SetActive(false);
    createPanel->SetActive(true);
}

void FriendshipQuestListPanel::ShowMainPanel()
{
    // Does nothing while the list is already showing, so repeated calls start no extra reads.
    if (mainPanel && !mainPanel->ActiveSelf()) {
        mainPanel->SetActive(true);
        Refresh(true);
    }
}

// Joins straight from the given details, without the fresh status and time checks that
// OnQuestSelected makes. The list is hidden only if the join panel found a level.
void FriendshipQuestListPanel::OnSelfQuestSelected(const FriendshipQuestDetails& details)
{
    if (joinPanel && joinPanel->Show(details) && mainPanel)
        mainPanel->SetActive(false);
}

void FriendshipQuestListPanel::OnFriendQuestSelected(const FriendshipQuestDetails& details,
                                                     engine::Ref<FriendshipQuestListElement> row)
{
    OnQuestSelected(details, std::move(row));
}

// --- the menu button ---

void FriendshipQuestButton::Start()
{
    // The click is bound once for the component's life, while the friends event is bound and
    // released with each enable and disable.
    if (button)
        button->onClick.Add(this, &FriendshipQuestButton::OnClick);
}

// Starts greyed out and unusable until the friends have been read. The direct call at the end asks
// for them now instead of waiting for the next update event.
void FriendshipQuestButton::OnEnable()
{
    if (button)
        button->SetInteractable(false);
    if (icon)
        icon->SetColor({0.5f, 0.5f, 0.5f, 1});
    FriendsAPI::OnFriendsUpdated().Add(this, &FriendshipQuestButton::OnFriendsUpdated);
    OnFriendsUpdated();
}

void FriendshipQuestButton::OnDisable()
{
    FriendsAPI::OnFriendsUpdated().Remove(this, &FriendshipQuestButton::OnFriendsUpdated);
}

void FriendshipQuestButton::OnFriendsUpdated()
{
    const engine::Ref<FriendshipQuestButton> self(this);
    FriendsAPI::GetFriends(FriendFetch::Accepted, [self](std::vector<FriendInfo> friends) {
        if (self)
            self->OnFriendsFetched(std::move(friends));
    });
}

void FriendshipQuestButton::OnFriendsFetched(std::vector<FriendInfo> friends)
{
    hasFriends = !friends.empty();
    if (button)
        button->SetInteractable(hasFriends);
    if (icon)
        icon->SetColor(hasFriends ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
    // The list is moved away here, so this has to stay after the last use of friends.
    CheckRaids(std::move(friends));
}

// Only the player's own raid needs a request; the friends' raids are read from the list already
// fetched. The dot shows if either side has an open quest.
void FriendshipQuestButton::CheckRaids(std::vector<FriendInfo> friends)
{
    const engine::Ref<FriendshipQuestButton> self(this);
    FriendsRaidAPI::FetchSelfRaid(
        [self, friends = std::move(friends)](const RaidGroup&, const std::vector<Social::StatisticValue>& statistics) {
            if (!self)
                return;
            const bool open = FriendsRaidExtensions::IsRaiding(statistics, FriendshipQuestAPI::BIT_SIZES) ||
                              !FriendsRaidExtensions::FriendsRaiding(friends, FriendshipQuestAPI::BIT_SIZES).empty();
            if (self->notificationIcon)
                self->notificationIcon->SetActive(open);
        });
}

void FriendshipQuestButton::OnClick()
{
    // OnClick is public and can be called without the button, so the condition is tested here as
    // well as through the button's disabled state.
    if (hasFriends) {
        FriendshipQuestAPI::ShowScreen();
        return;
    }
    MessageBoxPopup::CreateOk("WARNING", "You need to add friends to unlock Friendship Quest.", "Ok").Show();
}

} // namespace Brelvik::Tavorin::FriendshipQuest
