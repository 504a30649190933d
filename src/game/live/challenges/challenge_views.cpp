/*
 * Fills the challenge rows, reward icons, rewards popup, category list and badge. The list fetches
 * its entries, loads the definitions their rewards need, then builds the rows. A press on a
 * completed row raises one event shared by the rows of all lists; an enabled list that shows that
 * id claims it, adds the prizes to the local account and opens the popup. Backend calls and loads
 * may finish after a view is gone, so their callbacks hold a Ref and test it before touching the
 * view.
 */
#include "game/live/challenges/challenge_views.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/live/challenges/challenge_cloud_utility.h"
#include "game/live/challenges/challenge_constants.h"

#include <spdlog/spdlog.h>

namespace KTR::Challenges {

namespace {

struct ChallengeViewState {
    // One event for all rows, whichever list they belong to. A listener therefore has to check the
    // id itself, as OnRowClaim does.
    engine::Event<const std::string&> buttonPressed;
    engine::Event<> rewardsHidden;
    engine::Ref<ChallengeTrackerView> tracker;
};

engine::Static<ChallengeViewState> viewState;

namespace Constants = ChallengeUtility::Constants;

std::string Term(const std::string& key)
{
    return engine::Localizer().Get(key);
}

std::optional<engine::render::Sprite> SpriteOf(const RPGObjectData& data)
{
    const auto key = data.displaySprite();
    if (key.key.empty())
        return std::nullopt;
    return engine::render::Textures::Sprite(key.key);
}

} // namespace

void ChallengePrizeDetail::ShowDetail()
{
    // The definition is borrowed, and null when the prize has none; a tap then opens nothing.
    if (data == nullptr)
        return;
    MessageBoxPopup::CreateOk(data->displayName(), data->descriptionText(), "Ok")
        .AddIcon(SpriteOf(*data), "", false)
        .Show();
}

void ChallengePrizeView::Initialize(const PrizePreview& preview)
{
    const auto* data = MasterIDManager::GetObject(preview.masterId);
    if (image && data != nullptr)
        if (auto sprite = SpriteOf(*data))
            image->SetSprite(*sprite);
    if (amountText)
        amountText->SetText(engine::Format(NUMBER_FORMAT, preview.amount));
    if (itemLabel)
        itemLabel->SetText(data != nullptr ? data->displayName() : preview.masterId);
    // Handed over even when null, so a view used again for another prize doesn't keep the former
    // one's details.
    if (prizeDetail)
        prizeDetail->Initialize(data);
}

engine::Event<const std::string&>& ChallengeStatisticView::OnButtonPressed()
{
    return viewState->buttonPressed;
}

void ChallengeStatisticView::Awake()
{
    if (claimButton)
        claimButton->onClick.Add(this, &ChallengeStatisticView::Claim);
}

void ChallengeStatisticView::Initialize(const ChallengeStatistic& shown)
{
    // Peeking can throw on a currency amount past int; doing it first leaves the row as it was in
    // that case.
    const auto previews = ChallengeRewardUtility::PeekPrizesFromItemInstance(shown.rewardBundleId);
    statistic = shown;
    if (descriptionText)
        descriptionText->SetText(engine::Localization::FormatText(Term(statistic.descripId),
                                                                  std::vector{std::to_string(statistic.targetAmount)}));
    if (progressText)
        progressText->SetText(engine::Format(PROGRESS_TEXT_FORMAT, statistic.amount, statistic.targetAmount));
    // A target of 0 counts as full, which avoids the division. Otherwise 3 of 4 gives 0.75, 6 of 4
    // gives 1.5, and a negative amount gives 0.
    SetProgress(statistic.targetAmount > 0
                    ? std::max(0.0f, static_cast<float>(statistic.amount) / static_cast<float>(statistic.targetAmount))
                    : 1.0f);
    if (claimButtonText)
        claimButtonText->SetText(Term(statistic.isClaimed ? claimedTermId : claimTermId));
    // A claimed row is held back here, as Claim itself tests just the completion.
    if (claimButton)
        claimButton->SetInteractable(!statistic.isClaimed && statistic.IsCompleted());
    if (canvasGroup)
        canvasGroup->SetAlpha(statistic.isClaimed ? GREY_OUT : FULL_ALPHA);
    // Slots are hidden first, since the row may have shown more rewards before.
    for (auto& slot : prizeViews)
        if (slot)
            slot->Node().SetActive(false);
    // Preview i belongs to slot i: with 3 slots and 5 previews the last 2 aren't shown, and an
    // unset slot drops its preview instead of passing it on.
    for (std::size_t i = 0; i < previews.size() && i < prizeViews.size(); ++i)
        if (auto& slot = prizeViews[i]) {
            slot->Node().SetActive(true);
            slot->Initialize(previews[i]);
        }
}

void ChallengeStatisticView::SetProgress(float value)
{
    // Kept unclipped, so Progress() can be above 1; the bar below stops at its full width.
    progress = value;
    if (!progressSlider)
        return;
    const float shown = std::min(value, 1.0f);
    auto& fill = engine::ui::RectOf(*progressSlider);
    // The anchors span the share of the parent's width, and zero size and offset make the fill
    // match them exactly: 0.75 covers the left three quarters.
    fill.SetAnchors({0, 0}, {shown, 1});
    fill.SetSizeDelta({0, 0});
    fill.SetAnchoredPosition({0, 0});
    progressSlider->SetActive(shown > 0.001f);
}

void ChallengeStatisticView::Claim()
{
    if (statistic.amount >= statistic.targetAmount)
        OnButtonPressed().Raise(statistic.id);
}

// Hides the base method without overriding it: a call through a ChallengeStatisticView, as
// ShowFetched makes, fills the row but not the title.
void AchievementStatisticView::Initialize(const AchievementStatistic& shown)
{
    ChallengeStatisticView::Initialize(shown);
    if (labelText)
        labelText->SetText(Term(shown.labelId));
}

engine::Event<>& ChallengeRewardsView::OnHide()
{
    return viewState->rewardsHidden;
}

void ChallengeRewardsView::Show(const std::vector<Prize>& prizes, std::function<void()> OnButtonPressed)
{
    // Views from an earlier Show go back to the pool, or the new prizes would be listed after the
    // old ones.
    ReturnViews();
    auto* pool = engine::Pool::Find(poolName);
    if (pool != nullptr && root)
        for (const auto& prize : prizes) {
            auto& node = pool->Spawn(challengePrizeViewTemplate, root.Get());
            if (auto* view = node.Get<ChallengePrizeView>())
                view->Initialize({prize.masterId, "", prize.amount});
        }
    if (OnButtonPressed && button)
        button->onClick.Add(this, std::move(OnButtonPressed));
    Node().SetActive(true);
}

void ChallengeRewardsView::ReturnViews()
{
    auto* pool = engine::Pool::Find(poolName);
    if (pool == nullptr || !root)
        return;
    const auto& children = root->Children();
    // Children the pool didn't spawn, such as fixed parts of the layout, stay in place.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (pool->IsSpawned(**child))
            pool->Despawn(**child);
}

void ChallengeRewardsView::HoldDefinitions(const std::vector<Prize>& prizes, std::function<void()> then)
{
    std::vector<std::string> ids;
    for (const auto& prize : prizes)
        ids.push_back(prize.masterId);
    MasterIDManager::ReplaceHeldReferences(heldDefinitions, std::move(ids), this, std::move(then));
}

void ChallengeRewardsView::OnDestroy()
{
    ReturnViews();
    if (!heldDefinitions.empty())
        MasterIDManager::UnloadAddressableReferences(heldDefinitions);
}

// Null until a tracker wakes and again once the registered one is destroyed; with several, the
// last to wake is returned.
ChallengeTrackerView* ChallengeTrackerView::Instance()
{
    return viewState->tracker.Get();
}

void ChallengeTrackerView::Awake()
{
    viewState->tracker = this;
}

void ChallengeTrackerView::OnDestroy()
{
    if (!heldDefinitions.empty())
        MasterIDManager::UnloadAddressableReferences(heldDefinitions);
    if (!heldRewardDefinitions.empty())
        MasterIDManager::UnloadAddressableReferences(heldRewardDefinitions);
    // Cleared just when the entry is this tracker, as a newer one may have registered before this
    // one goes.
    if (viewState->tracker.Get() == this)
        viewState->tracker = nullptr;
}

void ChallengeTrackerView::OnEnable()
{
    // Listening is tied to being enabled, so a hidden list doesn't claim for a press made on
    // another screen.
    ChallengeStatisticView::OnButtonPressed().Add(this, &ChallengeTrackerView::OnRowClaim);
    if (refreshOnEnable)
        FetchChallenges();
}

void ChallengeTrackerView::OnDisable()
{
    ChallengeStatisticView::OnButtonPressed().Remove(this, &ChallengeTrackerView::OnRowClaim);
}

void ChallengeTrackerView::FetchDailyChallenges()
{
    // The category stays set, so a later OnEnable refreshes the same list.
    category = ChallengeCategoryEnum::DAILY;
    FetchChallenges();
}

void ChallengeTrackerView::FetchWeeklyChallenges()
{
    category = ChallengeCategoryEnum::WEEKLY;
    FetchChallenges();
}

void ChallengeTrackerView::FetchMonthlyChallenges()
{
    category = ChallengeCategoryEnum::MONTHLY;
    FetchChallenges();
}

void ChallengeTrackerView::FetchChallenges()
{
    // The old rows go before the request is sent; the fixed row is merely hidden, by
    // SetLoadingView, and filled again later.
    if (contentRoot)
        for (const auto& row : contentRoot->Children())
            row->Destroy();
    SetLoadingView(true);
    engine::Ref<ChallengeTrackerView> self(this);
    auto onError = [self](const backend::BackendError& error) {
        spdlog::warn("[Challenges] {}", error.message);
        if (self)
            self->HandlePlayfabError();
    };
    // Covers what the call throws at once; a failure the backend reports comes through onError and
    // shows another message.
    try {
        ChallengeCloudUtility::Fetch<ChallengeStatistic>(
            category,
            [self](const std::vector<ChallengeStatistic>& list) {
                if (self)
                    self->HandleFetchedChallenges(list);
            },
            onError);
    } catch (const std::exception& failure) {
        spdlog::error("[Challenges] {}", failure.what());
        HandleInternalError();
    }
}

void ChallengeTrackerView::HandleFetchedChallenges(const std::vector<ChallengeStatistic>& list)
{
    // The rows show their rewards' pictures and names: those definitions load first, and stay while the list does.
    std::vector<std::string> ids;
    for (const auto& entry : list)
        for (const auto& preview : ChallengeRewardUtility::PeekPrizesFromItemInstance(entry.rewardBundleId))
            ids.push_back(preview.masterId);
    engine::Ref<ChallengeTrackerView> self(this);
    // The list is captured by copy, as the reference may end with the fetch callback while the
    // load is still running.
    MasterIDManager::ReplaceHeldReferences(heldDefinitions, std::move(ids), this, [self, list] {
        if (self)
            self->ShowFetched(list);
    });
}

void ChallengeTrackerView::ShowFetched(const std::vector<ChallengeStatistic>& list)
{
    // The first entry belongs to the fixed row and takes no part in the sorting, whatever its
    // state.
    if (!list.empty() && completionChallengeStatisticView) {
        completionChallengeStatisticView->Initialize(list.front());
        if (auto* titled = dynamic_cast<AchievementStatisticView*>(completionChallengeStatisticView.Get());
            titled && titled->labelText)
            titled->labelText->SetText(category == ChallengeCategoryEnum::DAILY    ? "Today's challenge"
                                       : category == ChallengeCategoryEnum::WEEKLY ? "This week's challenge"
                                                                                   : "This month's challenge");
    }
    // The size test matters for an empty list, where begin() + 1 would be out of range; a list of
    // 4 leaves 3 here.
    std::vector<ChallengeStatistic> rest(list.size() > 1 ? list.begin() + 1 : list.end(), list.end());
    // Rows are made in the sorted order: 3/5, a claimed one and 5/5 come out as 5/5, 3/5, claimed.
    SortForDisplay(rest);
    if (contentRoot)
        for (const auto& entry : rest)
            if (auto* row = engine::World::Current()
                                .Instantiate(challengeStatisticViewTemplate, contentRoot.Get())
                                .Get<ChallengeStatisticView>())
                row->Initialize(entry);
    SetLoadingView(false);
}

bool ChallengeTrackerView::ShowsChallenge(const std::string& id) const
{
    const auto shows = [&id](const ChallengeStatisticView* row) { return row && row->Statistic().id == id; };
    if (shows(completionChallengeStatisticView.Get()))
        return true;
    if (contentRoot)
        for (const auto& child : contentRoot->Children())
            if (shows(child->Get<ChallengeStatisticView>()))
                return true;
    return false;
}

void ChallengeTrackerView::OnRowClaim(const std::string& id)
{
    if (ShowsChallenge(id))
        ClaimChallengeReward(id);
}

void ChallengeTrackerView::ClaimChallengeReward(const std::string& id)
{
    // The overlay stays until ShowRewards or HandleInternalError lifts it.
    SetLoadingView(true);
    engine::Ref<ChallengeTrackerView> self(this);
    ChallengeCloudUtility::ClaimReward(
        id,
        [self](const std::vector<Prize>& prizes) {
            // The grant reaches the account even when the screen has gone.
            for (const auto& prize : prizes)
                ChallengeRewardUtility::AddItemToLocalInventory(prize);
            if (self)
                self->ShowRewards(prizes);
        },
        [self](const backend::BackendError& error) {
            spdlog::warn("[Challenges] {}", error.message);
            if (self)
                self->HandleInternalError();
        });
}

void ChallengeTrackerView::ShowRewards(const std::vector<Prize>& prizes)
{
    std::vector<std::string> ids;
    for (const auto& prize : prizes)
        ids.push_back(prize.masterId);
    engine::Ref<ChallengeTrackerView> self(this);
    // Appended, not replaced, and noted before the load starts: OnDestroy then unloads the rewards
    // of earlier claims too, and of one still loading. Repeated ids are kept in both lists, so
    // what is loaded and what is unloaded match in number.
    heldRewardDefinitions.insert(heldRewardDefinitions.end(), ids.begin(), ids.end());
    MasterIDManager::LoadAddressableReferences(ids, this, [self, prizes] {
        if (!self)
            return;
        self->SetLoadingView(false);
        if (self->challengeRewardsView)
            self->challengeRewardsView->Show(prizes, nullptr);
    });
}

// The overlay and the fixed row take turns; the rows under contentRoot aren't touched here.
void ChallengeTrackerView::SetLoadingView(bool value)
{
    if (waitingOverlay)
        waitingOverlay->SetActive(value);
    if (completionChallengeStatisticView)
        completionChallengeStatisticView->Node().SetActive(!value);
}

void ChallengeTrackerView::HandlePlayfabError()
{
    ShowError(Constants::ERROR_MESSAGE_FETCH);
}

void ChallengeTrackerView::HandleInternalError()
{
    ShowError(Constants::ERROR_MESSAGE_CLAIM);
}

void ChallengeTrackerView::ShowError(const char* messageTerm)
{
    // The overlay has to go here, as a failed call reaches no other step that would lift it.
    SetLoadingView(false);
    MessageBoxPopup::CreateOk(Term(Constants::ERROR_HEADER), Term(messageTerm),
                              Term(Constants::ERROR_MESSAGE_BUTTON_LABEL))
        .Show();
}

void ChallengeBadge::OnEnable()
{
    engine::Ref<ChallengeBadge> self(this);
    ChallengeCloudUtility::IsAnyChallengeInCategoriesCompleted(
        {ChallengeCategory::DAILY, ChallengeCategory::WEEKLY, ChallengeCategory::MONTHLY,
         ChallengeCategory::ACHIEVEMENT},
        [self](const std::vector<ChallengeCategoryNotificationStatus>& statuses) {
            if (!self || !self->mark)
                return;
            // One completed category is enough, and an empty answer hides the mark. After an error
            // the mark keeps its last state.
            self->mark->SetActive(std::ranges::any_of(statuses, &ChallengeCategoryNotificationStatus::isAnyCompleted));
        },
        [](const backend::BackendError& error) { spdlog::warn("[Challenges] {}", error.message); });
}

} // namespace KTR::Challenges
