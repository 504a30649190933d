#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/live/challenges/challenge_records.h"
#include "game/live/challenges/challenge_reward_utility.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class RPGObjectData;
namespace engine {
class Node;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace KTR::Challenges {

/// The definition behind a reward icon; a tap shows its name, description and picture in a box.
class ChallengePrizeDetail : public engine::Component {
public:
    const RPGObjectData* data = nullptr;

    void Initialize(const RPGObjectData* newData) { data = newData; }
    void ShowDetail();
};

/// One reward icon with its amount.
class ChallengePrizeView : public engine::Component {
public:
    static constexpr const char* NUMBER_FORMAT = "{0:#,0}";

    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> amountText;
    engine::Ref<engine::ui::Text> itemLabel;
    engine::Ref<ChallengePrizeDetail> prizeDetail;

    void Initialize(const PrizePreview& preview);
};

/// One challenge row: description, progress, reward icons and the claim button.
class ChallengeStatisticView : public engine::Component {
public:
    static constexpr const char* PROGRESS_TEXT_FORMAT = "{0:#,0}/{1:#,0}";
    static constexpr float GREY_OUT = 0.5f;
    static constexpr float FULL_ALPHA = 1.0f;

    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Text> claimButtonText;
    /// The bar's fill, stretched from the left over the shown share.
    engine::Ref<engine::Node> progressSlider;
    engine::Ref<engine::ui::Button> claimButton;
    std::string claimTermId = "challenges/claim";
    std::string claimedTermId = "challenges/claimed";
    std::vector<engine::Ref<ChallengePrizeView>> prizeViews;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    /// Raised by Claim with the challenge id.
    static engine::Event<const std::string&>& OnButtonPressed();

    const ChallengeStatistic& Statistic() const { return statistic; }
    /// The bar's share, from 0.
    float Progress() const { return progress; }

    void Initialize(const ChallengeStatistic& shown);
    /// Raises OnButtonPressed for a completed challenge; otherwise nothing.
    void Claim();

protected:
    void Awake() override;

private:
    void SetProgress(float value);

    ChallengeStatistic statistic;
    float progress = 0;
};

/// An achievement row: a challenge row with a title.
class AchievementStatisticView : public ChallengeStatisticView {
public:
    engine::Ref<engine::ui::Text> labelText;

    void Initialize(const AchievementStatistic& shown);
};

/// The popup that lists what a claim granted.
class ChallengeRewardsView : public engine::Component {
public:
    std::string challengePrizeViewTemplate;
    engine::Ref<engine::Node> root;
    engine::Ref<engine::ui::Button> button;
    std::string poolName;

    /// Declared for listeners; nothing raises it.
    static engine::Event<>& OnHide();

    /// One prize view per prize, in order, under `root`; the button calls OnButtonPressed when one is given.
    void Show(const std::vector<Prize>& prizes, std::function<void()> OnButtonPressed);
    /// Holds the prizes' definitions, which their pictures and names come from, for as long as the view lives,
    /// then runs `then`.
    void HoldDefinitions(const std::vector<Prize>& prizes, std::function<void()> then);

protected:
    void OnDestroy() override;

private:
    void ReturnViews();

    std::vector<std::string> heldDefinitions;
};

/// The list screen of one category: a fixed row for the first entry, the others below it ordered claimable
/// first, then unfinished, then claimed. Claims from its rows go to the backend and their prizes reach the
/// account and the rewards view.
class ChallengeTrackerView : public engine::Component {
public:
    ChallengeCategoryEnum category = ChallengeCategoryEnum::DAILY;
    std::string challengeStatisticViewTemplate;
    engine::Ref<ChallengeStatisticView> completionChallengeStatisticView;
    engine::Ref<engine::Node> contentRoot;
    bool refreshOnEnable = true;
    engine::Ref<engine::Node> waitingOverlay;
    engine::Ref<ChallengeRewardsView> challengeRewardsView;

    static ChallengeTrackerView* Instance();

    void FetchDailyChallenges();
    void FetchWeeklyChallenges();
    void FetchMonthlyChallenges();
    void FetchChallenges();
    void ClaimChallengeReward(const std::string& id);
    void ShowRewards(const std::vector<Prize>& prizes);
    void SetLoadingView(bool value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleFetchedChallenges(const std::vector<ChallengeStatistic>& list);
    void ShowFetched(const std::vector<ChallengeStatistic>& list);
    /// A claim pressed on a row of its own; one pressed on another list (the achievements) is not its to make.
    void OnRowClaim(const std::string& id);
    bool ShowsChallenge(const std::string& id) const;
    void HandlePlayfabError();
    void HandleInternalError();
    void ShowError(const char* messageTerm);

    std::vector<std::string> heldDefinitions;
    std::vector<std::string> heldRewardDefinitions;
};

/// A mark on the way into the challenges that shows while one of them waits to be claimed; it asks the backend
/// each time it is shown.
class ChallengeBadge : public engine::Component {
public:
    engine::Ref<engine::Node> mark;

protected:
    void OnEnable() override;
};

/// Raises OnTrue when its toggle turns on.
class ChallengeToggle : public engine::Component {
public:
    engine::Event<> OnTrue;
    void OnHandleToggle(bool value)
    {
        if (value)
            OnTrue.Raise();
    }
};

/// The row order of the lists: completed and unclaimed first, then unfinished, then claimed; stable.
template <class T> void SortForDisplay(std::vector<T>& list)
{
    const auto group = [](const ChallengeStatistic& entry) {
        return entry.isClaimed ? 2 : entry.IsCompleted() ? 0 : 1;
    };
    std::ranges::stable_sort(list, {}, [&](const T& entry) { return group(entry); });
}

} // namespace KTR::Challenges
