#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/ui/list_display.h"
#include "game/data/definitions/level_data.h"
#include "game/social/catalog_item_display.h"
#include "game/social/friendship_quest_details.h"

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Brelvik::Tavorin::FriendshipQuest {

class FriendshipQuestJoinPanel;

/// The level a quest of one type and difficulty is fought on.
struct LevelConfig {
    FriendshipQuestType questType = FriendshipQuestType::HeroFragment;
    FriendshipQuestDifficulty questDifficulty = FriendshipQuestDifficulty::Easy;
    engine::assets::DefinitionRef<LevelData> levelDataRef;
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (), (questType, questDifficulty, levelDataRef))

/// The quest screen's authored data: the quest templates offered, their icons (type x 3 + difficulty), the
/// level of each type and difficulty and the level used when a row has none.
class FriendshipQuestConfig : public engine::assets::DataAsset {
public:
    static constexpr const char* assetId = "FriendshipQuestConfig";

    std::vector<engine::assets::DefinitionRef<FriendshipQuestRewards>> templates;
    std::vector<engine::assets::PictureKey> rewardIcons;
    std::vector<LevelConfig> levelConfig;
    engine::assets::DefinitionRef<LevelData> defaultLevelConfigRef;

    /// The loaded configuration, or nullptr when the definitions hold none.
    static const FriendshipQuestConfig* Load();

    BOOST_DESCRIBE_CLASS(FriendshipQuestConfig, (engine::assets::DataAsset),
                         (templates, rewardIcons, levelConfig, defaultLevelConfigRef), (), ())
};

class FriendshipQuestListPanel;

/// One quest row: icon, texts, the select overlay, the claim overlay and its own expiry countdown, which ends
/// with the row.
class FriendshipQuestListElement : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> progress;
    engine::Ref<engine::ui::Text> creator;
    engine::Ref<engine::ui::Text> expiration;
    engine::Ref<engine::ui::Button> overlayButton;
    engine::Ref<engine::Node> claimOverlay;
    engine::Ref<engine::ui::Button> claimButton;

    void SetIcon(const std::optional<engine::assets::PictureKey>& picture);
    void SetTitle(const std::string& text);
    void SetProgress(const std::string& text);
    void SetCreator(const std::string& text);
    void SetExpiration(const std::string& text);
    void SetCanClaim(bool canClaim);
    bool CanClaim() const;

    /// Replaces the row's countdown: it shows the time left each second until the quest has expired.
    void StartCountdown(engine::DateTime expiry);
    bool CountingDown() const { return countdown.Running(); }

private:
    engine::Routine Countdown(engine::DateTime expiry);
    engine::RoutineSlot countdown;
};

/// The quest list of the "FriendshipQuest" screen: the player's own open quest and each accepted friend's.
/// Selecting a row joins its quest, or offers the claim once it has expired or is complete; claiming closes the
/// raid and shows the reward of the highest milestone reached.
class FriendshipQuestListPanel : public HalvernCore::UI::ListDisplay<FriendshipQuestListElement> {
public:
    engine::Ref<engine::Node> mainPanel;
    engine::Ref<engine::Node> selfRaidHeader;
    engine::Ref<FriendshipQuestListElement> selfRaid;
    engine::Ref<engine::Node> friendRaidheader;
    /// Shown while no friend has an open quest.
    engine::Ref<engine::Node> emptyNotice;
    engine::Ref<FriendshipQuestJoinPanel> joinPanel;
    engine::Ref<engine::Node> createPanel;
    engine::Ref<engine::ui::Button> createButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<LoadingIndicator> loadingIndicator;
    engine::Ref<CatalogItemDisplay> rewardsDisplay;
    std::vector<engine::assets::PictureKey> rewardIcons;

    /// Server time of the last read; starts as the device's UTC time.
    static engine::DateTime& ServerTime();
    /// Device time of the last completed fill of the friends' rows.
    static engine::DateTime& LastRefreshTime();

    void Refresh(bool forceRefresh = true);
    void GetServerTime(std::function<void(const engine::DateTime&)> onFetch, std::function<void()> onError = {});
    void DisplaySelfQuest(const RaidGroup& group, const std::vector<Social::StatisticValue>& statistics);
    /// False when the friend's quest cannot be shown (statistics missing).
    bool DisplayQuest(FriendshipQuestListElement& row, const Social::Friends::FriendInfo& friendInfo);
    void OnQuestSelected(const FriendshipQuestDetails& details, engine::Ref<FriendshipQuestListElement> row);
    void OnQuestClaim(const FriendshipQuestDetails& details);
    void FlagInvalidRaid(const FriendshipQuestDetails& details);
    void ShowRewards(const RaidGroup& group);
    static void DisplayNoRewardsPopup();
    static bool HasRewardsFromThisQuest(const std::optional<RaidGroup>& group);
    static bool IsQuestCompleted(const RaidGroup& group);
    static bool HasExpired(const engine::DateTime& expiry);
    std::optional<engine::assets::PictureKey> GetRewardIcon(FriendshipQuestType type,
                                                            FriendshipQuestDifficulty difficulty) const;
    static std::string ExpirationDisplay(const engine::DateTime& expiry);
    static std::string ExpirationDisplay(engine::TimeSpan span);
    void DisplaySelfRaidHeader(bool visible);
    void DisplayFriendRaidsHeader(bool visible);
    void OnBack();
    void OnCreate();
    /// Back from a join: the list again.
    void ShowMainPanel();
    void OnSelfQuestSelected(const FriendshipQuestDetails& details);
    void OnFriendQuestSelected(const FriendshipQuestDetails& details, engine::Ref<FriendshipQuestListElement> row);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnQuestStarted(const std::string& creatorId);
    void SetLoading(bool loading);
    void FillRow(FriendshipQuestListElement& row, const FriendshipQuestDetails& details, bool claimable);
    /// A read ended in an error: the rows stay, the indicator goes, the buttons stay usable.
    void OnReadFailed();
    void OnFriendsRead(std::vector<Social::Friends::FriendInfo> raiding, int refresh);
    void OneReadDone(int refresh);

    int pendingReads = 0;
    /// Tells a late answer from the refresh it belongs to.
    int refreshGeneration = 0;
};

/// The menu's way into the quest screen: usable once the player has a friend, with a dot while a quest is open.
class FriendshipQuestButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::Node> notificationIcon;
    bool hasFriends = false;

    void OnClick();
    void OnFriendsFetched(std::vector<Social::Friends::FriendInfo> friends);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFriendsUpdated();
    void CheckRaids(std::vector<Social::Friends::FriendInfo> friends);
};

} // namespace Brelvik::Tavorin::FriendshipQuest
