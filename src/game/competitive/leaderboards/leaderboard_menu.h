#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "engine/time/time_span.h"
#include "game/competitive/leaderboards/leaderboard_manager.h"
#include "game/competitive/leaderboards/leaderboard_types.h"
#include "game/core/ui/ui_listener_handler.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// "1st", "2nd", "3rd", "4th", "11th", "21st", "111th"; a rank below 1 reads "--".
std::string RankOrdinal(int rank);

/// A row of buttons of which one is selected: the selected one cannot be pressed and its text has the first
/// colour. A press selects the button and raises its id.
class LeaderboardToggleList : public UIListenerHandler {
public:
    std::vector<engine::Ref<engine::ui::Button>> m_ButtonList;
    /// Hex colours: the selected button's text, the others'.
    std::array<std::string, 2> m_TextColors{"1D1A2E", "FFFFFF"};
    /// Each button's id: the name of the scope or timeframe it stands for.
    std::vector<std::string> m_ButtonIds;
    engine::Event<const std::string&> OnButtonClicked;

    void SetButtonInteractable(int idx, bool interactable);
    void SetAllButtonInteractable(bool interactable);
    void SetAllButtonTextColor(const std::string& hex);
    void OnButtonClickedEvent(int idx);
    void BroadcastButtonIDEvent(const std::string& id);

protected:
    void Awake() override;

private:
    void SetButtonTextColor(std::size_t idx);
    void OnPressed(std::size_t idx);

    std::vector<engine::Ref<engine::ui::Text>> m_ButtonTextList;
    std::vector<std::string> m_InitialTextValues;
};

/// The arrows between the leaderboard types and the header that names the shown one.
class LeaderboardNavigation : public UIListenerHandler {
public:
    bool m_IsLooping = false;
    engine::Ref<engine::ui::Text> m_HeaderText;
    engine::Ref<engine::ui::Button> m_PrevNavButton;
    engine::Ref<engine::ui::Button> m_NextNavButton;

    int NavigationIdx() const { return m_NavigationIdx; }
    int NavigationCount() const { return static_cast<int>(m_NavigationNameList.size()); }
    void SetLeaderboardType(LeaderboardType type, bool removeNavigation);
    void SetLeaderboardType(std::string_view typeName, bool removeNavigation);
    void OnPrevButtonClicked();
    void OnNextButtonClicked();

protected:
    void Awake() override;

private:
    void SetHeader();

    int m_NavigationIdx = 0;
    std::vector<std::string> m_NavigationNameList;
};

/// One reward tier: its ranks and what it gives.
class LeaderboardRewardContent : public engine::Component {
public:
    engine::Ref<engine::ui::Text> m_RankText;
    engine::Ref<engine::ui::Text> m_RewardText;
};

/// The reward tiers of a leaderboard type, by timeframe.
class LeaderboardRewardPanel : public UIListenerHandler {
public:
    static constexpr const char* events = "leaderboardrewards";

    engine::Ref<engine::ui::Text> m_LeaderboardRewardHeaderText;
    /// The template each tier's row is made from.
    std::string m_LeaderboardRewardRef;
    engine::Ref<engine::Node> m_LeaderboardRewardParent;
    engine::Ref<LeaderboardToggleList> m_LeaderboardToggleBlitzRaid;
    engine::Ref<LeaderboardToggleList> m_LeaderboardTogglePVP;
    std::map<LeaderboardType, LeaderboardTimeframe> m_LeaderboardTimeframeMap{
        {LeaderboardType::BLITZ_RAID, LeaderboardTimeframe::DAILY},
        {LeaderboardType::PVP, LeaderboardTimeframe::WEEKLY}};
    std::map<LeaderboardType, std::string> m_LeaderboardHeaderMap{{LeaderboardType::BLITZ_RAID, "Blitz Raid Rewards"},
                                                                  {LeaderboardType::PVP, "PVP Rewards"}};

    void Initialize(LeaderboardType type);
    void SetLeaderboardTimeframeInteractable(LeaderboardType type, LeaderboardTimeframe timeframe, bool state);
    const std::vector<engine::Ref<LeaderboardRewardContent>>& Rows() const { return m_LeaderboardContentList; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void OnTimeframe(const std::string& id);
    void HideRows();
    void FillRows();

    std::vector<engine::Ref<LeaderboardRewardContent>> m_LeaderboardContentList;
    std::map<LeaderboardType, engine::Ref<LeaderboardToggleList>> m_LeaderboardToggleMap;
    LeaderboardManager::RewardMap m_LeaderboardRewardMap;
    LeaderboardType m_LeaderboardType = LeaderboardType::BLITZ_RAID;
};

/// The player's own panel: name, level, avatar and his global and friends ranks.
class LeaderboardPlayerInfo : public engine::Component {
public:
    static constexpr const char* PLAYER_LEVEL_FORMAT = "Lv. {0}";

    engine::Ref<engine::ui::Image> m_AvatarBackground;
    engine::Ref<engine::ui::Image> m_PlayerAvatar;
    engine::Ref<engine::ui::Text> m_PlayerNameText;
    engine::Ref<engine::ui::Text> m_PlayerLevelText;
    engine::Ref<engine::ui::Text> m_GlobalRankText;
    engine::Ref<engine::ui::Text> m_FriendRankText;

    void Initialize(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe);
    void SetPlayerBackground(std::string_view picture);
};

/// How long until the shown leaderboard resets.
class LeaderboardTimer : public engine::Component {
public:
    static constexpr const char* TIMER_MESSAGE = "{0} {1} Resets in: {2}";

    engine::Ref<engine::ui::Text> timerText;

    /// Counts down to the end of the shown board's period (midnight, Monday or the first of the month in universal
    /// time, when the backend starts the board over), refreshed with the blitz raid's minute notice.
    void StartTimer(LeaderboardType type, LeaderboardTimeframe timeframe);
    void StopTimer();
    /// The time left at `serverNow` (universal seconds) until the timeframe's board resets.
    static engine::TimeSpan TimeToReset(LeaderboardTimeframe timeframe, std::int64_t serverNow);

protected:
    void OnDestroy() override { StopTimer(); }

private:
    void Refresh(engine::TimeSpan);
    void Show(engine::TimeSpan left);

    std::string currentTimeFramestring;
    std::string currentLeaboardTypeString;
    LeaderboardTimeframe currentTimeframe = LeaderboardTimeframe::DAILY;
};

/// One ranked row: rank, avatar, name, level and points.
class LeaderboardContent : public engine::Component {
public:
    static constexpr const char* PLAYER_LEVEL_FORMAT = "Lv. {0}";
    static constexpr const char* PLAYER_RANK_FORMAT = "<color=#{0}>{1}</color>";
    static constexpr const char* PLAYER_POINTS_FORMAT = "{0} pts";

    engine::Ref<engine::ui::Image> m_AvatarBackground;
    engine::Ref<engine::ui::Image> m_PlayerAvatar;
    engine::Ref<engine::ui::Text> m_PlayerNameText;
    engine::Ref<engine::ui::Text> m_PlayerLevelText;
    engine::Ref<engine::ui::Text> m_PlayerPointText;
    engine::Ref<engine::ui::Text> m_PlayerRankText;
    /// Colours of the top ranks' numbers, first place first.
    std::vector<std::string> m_RankColorHex;
    LeaderboardEntry entry;

    void Initialize(const LeaderboardEntry& shown);
    void SetPlayerBackground(std::string_view picture);
};

/// The rows of one leaderboard type, in a container as high as they are.
class LeaderboardList : public engine::Component {
public:
    static constexpr float LEADERBOARD_CONTENT_HEIGHT = 130;

    std::string m_LeaderboardContentRef;
    engine::Ref<engine::Node> m_LeaderboardContentParent;

    void Initialize(const std::vector<LeaderboardEntry>& entries);
    const std::vector<engine::Ref<LeaderboardContent>>& Rows() const { return m_LeaderboardContentList; }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<LeaderboardContent>> m_LeaderboardContentList;
};

/// The leaderboard screen: one type in one scope and timeframe, the player's panel, the reset countdown, the
/// scope and timeframe toggles, the type navigation, a refresh and the reward tiers.
class LeaderboardMenu : public UIListenerHandler {
public:
    static constexpr const char* sceneName = "LeaderboardScreen";
    static constexpr const char* events = "leaderboard";

    engine::Ref<engine::Node> m_BackgroundObj;
    engine::Ref<engine::Node> m_FooterObj;
    engine::Ref<engine::Node> m_LeaderboardPanelObj;
    /// The scroll view's content holder, which shows the shown type's list.
    engine::Ref<engine::Node> m_LeaderboardScrollView;
    engine::Ref<engine::Node> m_LoadingIndicator;
    engine::Ref<engine::Node> m_LoadingSpinner;
    engine::Ref<LeaderboardPlayerInfo> m_LeaderboardPlayerInfo;
    engine::Ref<engine::ui::Button> m_LeaderboardPlayerRankButton;
    engine::Ref<LeaderboardNavigation> m_LeaderboardNavigation;
    engine::Ref<LeaderboardTimer> m_LeaderboardTimer;
    engine::Ref<LeaderboardToggleList> m_LeaderboardScopeToggle;
    engine::Ref<LeaderboardToggleList> m_LeaderboardToggleBlitzRaid;
    engine::Ref<LeaderboardToggleList> m_LeaderboardTogglePVP;
    /// The template a type's list is made from.
    std::string m_LeaderboardListObjRef;
    engine::Ref<engine::Node> m_LeaderboardListParent;
    engine::Ref<LeaderboardRewardPanel> m_LeaderboardRewardPanel;
    /// The line over an empty list, which says that no one is on the board yet.
    engine::Ref<engine::ui::Text> m_EmptyText;

    static LeaderboardMenu* Instance();
    /// "No one is ranked this week yet.", or among friends "None of your friends is ranked today yet.".
    static std::string EmptyMessage(LeaderboardScope scope, LeaderboardTimeframe timeframe);

    LeaderboardType GetLeaderboardType() const { return m_LeaderboardType; }
    LeaderboardScope GetLeaderboardScope() const { return m_LeaderboardScope; }
    /// The shown type's timeframe; PvP never shows daily.
    LeaderboardTimeframe GetLeaderboardTimeframe() const;
    void SetLeaderboardTimeframe(LeaderboardTimeframe timeframe);
    void SetLeaderboardType(LeaderboardType type) { m_LeaderboardType = type; }

    void ShowLeaderboard(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe,
                         bool removeNavigation);
    void ShowLeaderboard(LeaderboardType type, bool removeNavigation);
    void ShowLeaderboard();
    void LoadLeaderboard(LeaderboardType type, bool force);
    void LoadLeaderboard(bool force) { LoadLeaderboard(m_LeaderboardType, force); }
    void ShowLeaderboardRewards(LeaderboardType type);
    void SetLoadingIndicatorActive(bool active, bool spinning);
    void SetLeaderbaordRewardPanelActive(bool active);
    void SetLeaderboardPanelActive(bool active);
    void SetLeaderboardListActive(LeaderboardType type, bool active);
    void SetLeaderboardTimeToggleActive(LeaderboardType type, bool active);
    void Initialize();
    void SetDirty();
    LeaderboardList* ListOf(LeaderboardType type) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void OnLoadingCompleted(int count);
    engine::Routine WatchReset();
    void OnToggle(const std::string& id);
    void OnPlayerRankClicked();
    void HideListsAndToggles();

    LeaderboardType m_LeaderboardType = LeaderboardType::BLITZ_RAID;
    LeaderboardScope m_LeaderboardScope = LeaderboardScope::GLOBAL;
    LeaderboardTimeframe m_LeaderboardTimeframePVP = LeaderboardTimeframe::DAILY;
    LeaderboardTimeframe m_LeaderboardTimeframeBlitz = LeaderboardTimeframe::DAILY;
    std::map<LeaderboardType, engine::Ref<LeaderboardList>> m_LeaderboardListMap;
    std::map<LeaderboardType, engine::Ref<LeaderboardToggleList>> m_LeaderboardToggleListMap;
    std::vector<engine::Ref<engine::Node>> m_Lists;
    engine::RoutineSlot resetWatch;
    std::int64_t reloadedForReset = 0;
};
