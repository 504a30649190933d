/*
 * Opens new friendship quests, joins existing ones and draws their progress. Creating takes the
 * chosen template, packs its type and difficulty into one number, opens a raid with the accepted
 * friends and raises an event that the quest list answers with a refresh. Joining looks up the
 * quest's level, shows the progress and the loadout popup, and creates a stub that enters the raid
 * once the level loads. The progress panel fetches the raid's status itself, so it shows newer
 * numbers than the details it was given.
 */
#include "game/social/friendship_quest_panels.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/backend/data_caches.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/preset_event.h"
#include "game/social/friends_api.h"
#include "game/social/friendship_quest_stub.h"
#include "game/world_map/level_select_loadout_popup.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Brelvik::Social::Friends::Raid {

engine::ui::RectTransform& FriendshipQuestProgressElement::Rect() const
{
    return engine::ui::RectOf(Node());
}

void FriendshipQuestProgressElement::SetIcon(const engine::render::Sprite& sprite)
{
    if (icon)
        icon->SetSprite(sprite);
}

void FriendshipQuestProgressElement::SetIsObtained(bool obtained)
{
    if (icon)
        icon->Node().SetActive(obtained);
}

void FriendshipQuestProgressElement::SetScore(int value)
{
    if (score)
        score->SetText(fmt::format("{}%", value));
}

} // namespace Brelvik::Social::Friends::Raid

namespace Brelvik::Tavorin::FriendshipQuest {

using Social::Friends::FriendFetch;
using Social::Friends::FriendInfo;
using Social::Friends::FriendsAPI;
using Social::Friends::Raid::FriendshipQuestProgressElement;
using Social::Friends::Raid::FriendsRaidAPI;

namespace {

using QuestStartedEvent = backend::PresetEvent<backend::Ignore<const std::string&>, const std::string&>;

// Built on first use, so a subscriber in another source file can reach it whatever the order of
// static initialization.
QuestStartedEvent& QuestStarted()
{
    static engine::Static<QuestStartedEvent> started;
    return *started;
}

} // namespace

// --- create ---

FriendshipQuestType FriendshipQuestCreateElement::QuestType() const
{
    // An element without a template falls back to this type, to Easy and to an empty reward list,
    // so callers need no check of their own.
    return questRewards ? questRewards->questType : FriendshipQuestType::HeroFragment;
}

FriendshipQuestDifficulty FriendshipQuestCreateElement::QuestDifficulty() const
{
    return questRewards ? questRewards->questDifficulty : FriendshipQuestDifficulty::Easy;
}

const std::vector<RaidReward>& FriendshipQuestCreateElement::QuestRewards() const
{
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<RaidReward> none;
    return questRewards ? questRewards->rewards : none;
}

engine::Event<const std::string&>& FriendshipQuestCreatePanel::OnQuestStarted()
{
    return QuestStarted().Event();
}

void FriendshipQuestCreatePanel::Start()
{
    if (defaultToggle)
        defaultToggle->SetIsOn(true);
    // Fills the labels whether or not setting the toggle above reports a change.
    OnTemplateToggled(true);
}

// Calls for a toggle going off do nothing. The template is taken from the group's active toggle,
// not from the caller.
void FriendshipQuestCreatePanel::OnTemplateToggled(bool on)
{
    engine::ui::Toggle* chosen = toggleGroup ? toggleGroup->FirstActiveToggle() : nullptr;
    const auto* element = chosen ? chosen->Node().Get<FriendshipQuestCreateElement>() : nullptr;
    if (!on || element == nullptr)
        return;
    // The gifts' names come from the catalog, which may still be on its way.
    const engine::Ref<FriendshipQuestCreatePanel> self(this);
    // The rewards are copied into the callback, so the labels do not depend on the element still
    // being there when the catalog arrives.
    Social::CatalogAPI::GetCatalog([self, rewards = element->QuestRewards()](const Social::CatalogAPI::Items&) {
        if (!self)
            return;
        // Runs over the labels, not the rewards: with four labels and three rewards the fourth is
        // blanked, so no text of an earlier template stays. Rewards beyond the last label are not
        // shown.
        for (std::size_t i = 0; i < self->milestoneLabels.size(); ++i) {
            const auto& label = self->milestoneLabels[i];
            if (!label)
                continue;
            if (i >= rewards.size()) {
                label->SetText("");
                continue;
            }
            const auto& reward = rewards[i];
            auto item = Social::CatalogAPI::GetCatalogItem(reward.rewardId);
            const auto* name = item ? item->if_contains("DisplayName") : nullptr;
            // Without a readable display name in the catalog, the reward's id is shown. A target
            // of 1 reads "1 win", a target of 3 "3 wins".
            label->SetText(fmt::format("{} {}: {}", reward.targetScore, reward.targetScore == 1 ? "win" : "wins",
                                       name && name->is_string() ? std::string(name->get_string()) : reward.rewardId));
        }
    });
}

void FriendshipQuestCreatePanel::OnEnable()
{
    // Each time the panel is shown it starts with opening allowed and the indicator hidden,
    // whatever state it was left in.
    opening = false;
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(false);
    if (backButton)
        backButton->onClick.Add(this, &FriendshipQuestCreatePanel::OnBack);
    if (confirmButton)
        confirmButton->onClick.Add(this, &FriendshipQuestCreatePanel::CreateFriendshipQuest);
}

void FriendshipQuestCreatePanel::OnDisable()
{
    if (backButton)
        backButton->onClick.RemoveAll(this);
    if (confirmButton)
        confirmButton->onClick.RemoveAll(this);
}

// Reads the chosen template, fetches the accepted friends and opens the raid with them. The panel
// closes only after the server has accepted; when opening fails it stays up so the player can try
// again.
void FriendshipQuestCreatePanel::CreateFriendshipQuest()
{
    engine::ui::Toggle* chosen = toggleGroup ? toggleGroup->FirstActiveToggle() : nullptr;
    if (chosen == nullptr) {
        spdlog::error("No quest selected!");
        return;
    }
    // One open at a time: a second press while the first is on its way would be refused by the server anyway.
    if (opening)
        return;
    const auto* element = chosen->Node().Get<FriendshipQuestCreateElement>();
    if (element == nullptr) {
        spdlog::error("No quest selected!");
        return;
    }
    const std::int32_t raidData = FriendshipQuestAPI::Pack(element->QuestType(), element->QuestDifficulty());
    const std::vector<RaidReward> rewards = element->QuestRewards();
    // Set only after the checks above, so an early return cannot leave the confirm button blocked.
    opening = true;
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(true);
    const engine::Ref<FriendshipQuestCreatePanel> self(this);
    auto failed = [self] {
        if (!self)
            return;
        self->opening = false;
        if (self->loadingIndicator)
            self->loadingIndicator->SetIsVisible(false);
    };
    FriendsAPI::FetchFriends(FriendFetch::Accepted, [self, rewards, raidData, failed](std::vector<FriendInfo> friends) {
        FriendsRaidAPI::OpenRaid(
            friends, rewards, raidData,
            [self](const backend::ExecuteFunctionResult&) {
                // Raised before the check on self, so the list hears of the new quest even if this
                // panel is gone by then. The player opened the raid, so the id passed is their
                // own.
                OnQuestStarted().Raise(HalvernCore::Social::PlayfabSessionCore::PlayfabId());
                if (!self)
                    return;
                self->opening = false;
                if (self->loadingIndicator)
                    self->loadingIndicator->SetIsVisible(false);
                self->OnBack();
            },
            failed);
    });
}

void FriendshipQuestCreatePanel::OnBack()
{
    Node().SetActive(false);
    if (backTarget)
        backTarget->SetActive(true);
}

// --- join ---

void FriendshipQuestJoinPanel::OnEnable()
{
    // These events are reached through the popup's type, not through this panel's own popup.
    // Listening only while enabled keeps levels loaded from elsewhere from entering a raid here.
    LevelSelectLoadoutPopup::OnLevelLoad->Add(this, &FriendshipQuestJoinPanel::OnLevelLoad);
    LevelSelectLoadoutPopup::OnPopupClose->Add(this, &FriendshipQuestJoinPanel::HideLoadout);
    if (battleButton)
        battleButton->onClick.Add(this, &FriendshipQuestJoinPanel::OpenLoadout);
    if (backButton)
        backButton->onClick.Add(this, &FriendshipQuestJoinPanel::Close);
}

void FriendshipQuestJoinPanel::OnDisable()
{
    LevelSelectLoadoutPopup::OnLevelLoad->Remove(this, &FriendshipQuestJoinPanel::OnLevelLoad);
    LevelSelectLoadoutPopup::OnPopupClose->Remove(this, &FriendshipQuestJoinPanel::HideLoadout);
    if (battleButton)
        battleButton->onClick.RemoveAll(this);
    if (backButton)
        backButton->onClick.RemoveAll(this);
}

// Returns false without showing anything when no level is found, and callers then leave the list
// in place. The first row matching both type and difficulty is used.
bool FriendshipQuestJoinPanel::Show(const FriendshipQuestDetails& details, bool)
{
    auto row = std::ranges::find_if(levelConfig, [&details](const LevelConfig& config) {
        return config.questType == details.questType && config.questDifficulty == details.questDifficulty;
    });
    if (row == levelConfig.end()) {
        spdlog::warn("[FriendshipQuest] no level for this quest's type and difficulty");
        return false;
    }
    // The default level only helps a row whose own level is not there. A quest without a matching
    // row has already been turned away above.
    level = row->levelDataRef.Get();
    if (level == nullptr)
        level = defaultLevelConfigRef.Get();
    if (level == nullptr) {
        spdlog::warn("[FriendshipQuest] neither the quest's level nor the default level is there");
        return false;
    }
    raidId = details.creatorId;
    Node().SetActive(true);
    if (progressPanel)
        progressPanel->Refresh(details);
    OpenLoadout();
    // OnLevelLoad finds the quest only through this stub, so it has to exist before the player
    // starts the level.
    FriendshipQuestStub::CreateStub(details);
    return true;
}

// Also bound to the battle button, which brings the popup back with the stored level after the
// player has closed it.
void FriendshipQuestJoinPanel::OpenLoadout()
{
    if (levelSelectLoadoutPopup && level)
        levelSelectLoadoutPopup->Initialize(level);
}

void FriendshipQuestJoinPanel::HideLoadout()
{
    if (levelSelectLoadoutPopup)
        levelSelectLoadoutPopup->Node().SetActive(false);
}

void FriendshipQuestJoinPanel::Close()
{
    HideLoadout();
    Node().SetActive(false);
    // Raised last, so listeners find the loadout and the panel already hidden.
    onClosed.Raise();
}

void FriendshipQuestJoinPanel::OnLevelLoad()
{
    // Without a stub there is no quest to enter, and the level loads with nothing done here.
    if (FriendshipQuestStub* stub = FriendshipQuestStub::Instance())
        stub->EnterRaid();
}

// --- progress ---

void FriendshipQuestProgressPanel::Refresh(const FriendshipQuestDetails& details, bool)
{
    if (loadingIndicator)
        loadingIndicator->SetActive(true);
    const engine::Ref<FriendshipQuestProgressPanel> self(this);
    FriendsRaidAPI::FetchRaidStatus(
        details.creatorId,
        [self, details](const RaidGroup& group) {
            if (!self)
                return;
            if (self->loadingIndicator)
                self->loadingIndicator->SetActive(false);
            // The fresh status goes into a copy, because the captured details are const. If the
            // status cannot be read, the earlier display stays as it is.
            FriendshipQuestDetails quest = details;
            if (quest.Configure(group))
                self->OnRefresh(quest);
        },
        [self](const backend::BackendError&) {
            if (self && self->loadingIndicator)
                self->loadingIndicator->SetActive(false);
        });
}

// Redraws everything from one set of details. With a goal of 10, a current value of 4 and
// milestones at 2 and 5, the markers sit at 0.2 and 0.5 of the width, only the first is marked as
// obtained, and the bar is filled to 0.4.
void FriendshipQuestProgressPanel::OnRefresh(const FriendshipQuestDetails& details)
{
    ClearDisplay();
    // A goal of zero or less is replaced by 1, which avoids dividing by zero for the markers and
    // the bar.
    const float goal = details.goal > 0 ? static_cast<float>(details.goal) : 1.0f;
    for (const auto& milestone : details.questRewards)
        UpdateDisplay(milestone, [&details, goal](FriendshipQuestProgressElement& marker, const RaidReward& reward) {
            marker.SetIsObtained(details.current >= reward.targetScore);
            marker.SetScore(reward.targetScore);
            const glm::vec2 anchor{static_cast<float>(reward.targetScore) / goal, 0.5f};
            auto& rect = marker.Rect();
            // Both anchors on one point, with no offset from it, keep the marker at its share of
            // the width when the panel is resized.
            rect.SetAnchors(anchor, anchor);
            rect.SetAnchoredPosition({0, 0});
            marker.Node().SetActive(true);
        });
    if (title)
        title->SetText(
            fmt::format("{} Quest {}", FriendshipQuestExtensions::ToDisplayString(details.questType),
                        FriendshipQuestAPI::DifficultyLabel(details.questDifficulty, FriendshipQuestAPI::labelSize,
                                                            FriendshipQuestAPI::labelFont)));
    // Shows the fixed date and time of expiry, not a countdown like the rows of the list.
    if (expiration)
        expiration->SetText(details.expiration.ToString("yyyy/MM/dd HH:mm:ss"));
    if (progress)
        progress->SetText(fmt::format("Completion Rate: {}/{}", details.current, details.goal));
    if (creator)
        creator->SetText(fmt::format("Opened by: {}", details.creatorName));
    // Divided by the same goal as the markers, so the fill reaches a milestone's anchor exactly
    // when its target is met.
    if (progressBar)
        progressBar->SetFillAmount(static_cast<float>(details.current) / goal);
}

} // namespace Brelvik::Tavorin::FriendshipQuest
