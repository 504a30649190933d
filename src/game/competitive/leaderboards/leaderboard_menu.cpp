/*
 * Draws the leaderboard screen: ranked rows, the player's own ranks, a countdown to the next
 * reset, toggles for scope and timeframe, and a panel of reward tiers. LeaderboardMenu holds the
 * chosen type, the scope and one timeframe for each board; toggles, arrows, the refresh button and
 * the end of a period ask LeaderboardManager for a page and then call SetDirty. SetDirty redraws
 * at once from what the manager holds, and OnLoadingCompleted calls it again when loading is done,
 * so a late page is still drawn. The type has to be set before the timeframe is read or written,
 * because the type picks which stored timeframe is meant. Rows are pooled: an inactive row counts
 * as free, so rows are hidden first, then filled and shown one at a time.
 */
#include "game/competitive/leaderboards/leaderboard_menu.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/playfab_session_core.h"
#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "game/core/utilities/time_extensions.h"
#include "game/data/hub/rpg_game_data.h"
#include "rules/leaderboard_periods.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>

namespace ui = engine::ui;

namespace {

// Filled by the first menu to awake while it is empty, and cleared by that same menu in OnDestroy.
// Code that reaches the menu through Instance() has to allow for null.
engine::Static<engine::Ref<LeaderboardMenu>> menuInstance;

// The boards that get a list and a time toggle in the menu. Loops that hide or build boards run
// over this array, so a type left out of it gets no list.
constexpr LeaderboardType types[] = {LeaderboardType::BLITZ_RAID, LeaderboardType::PVP};

/// PvP has no daily board: its toggles start at weekly.
LeaderboardTimeframe ForType(LeaderboardType type, LeaderboardTimeframe timeframe)
{
    return type == LeaderboardType::PVP && timeframe == LeaderboardTimeframe::DAILY ? LeaderboardTimeframe::WEEKLY
                                                                                    : timeframe;
}

// Position of a timeframe's button in the toggle list of its board. Weekly has value 1, so it is
// button 1 for Blitz Raid but button 0 for PvP, whose list lacks the daily button. PvP with daily
// would give -1, which SetButtonInteractable takes as no button.
int ToggleIndex(LeaderboardType type, LeaderboardTimeframe timeframe)
{
    return static_cast<int>(timeframe) - (type == LeaderboardType::PVP ? 1 : 0);
}

// An empty picture name leaves the sprite that the image already has.
void ShowPicture(const engine::Ref<ui::Image>& image, const std::string& picture)
{
    if (image && !picture.empty())
        image->SetSprite(engine::render::Textures::Sprite(picture));
}

void ShowColor(const engine::Ref<ui::Image>& image, engine::Color color)
{
    if (image)
        image->SetColor(color);
}

// Matches the exact enumerator name, case included, so button ids must be spelled like the
// enumerators ("WEEKLY", not "Weekly"). The view is copied into a string first because a
// string_view need not end in a null character, which c_str() guarantees.
template <class E> std::optional<E> EnumNamed(std::string_view name)
{
    E value{};
    if (boost::describe::enum_from_string(std::string(name).c_str(), value))
        return value;
    return std::nullopt;
}

} // namespace

// English ordinal for ranks that start at 1: 1 gives "1st", 22 gives "22nd". Zero and negative
// ranks have no ordinal and give "--".
std::string RankOrdinal(int rank)
{
    if (rank < 1)
        return "--";
    // The last two digits decide first, since 11, 12 and 13 take "th" in every hundred: 112 leaves
    // 12 and stays "112th", while 121 leaves 21, passes the test and becomes "121st" through its
    // last digit.
    const int lastTwo = rank % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (rank % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return std::to_string(rank) + suffix;
}

// Toggle list --------------------------------------------------------------------------------------

void LeaderboardToggleList::Awake()
{
    // The button, label and initial text lists share one index. A missing button or label
    // therefore still adds an empty entry below; skipping it would shift the texts of the buttons
    // after it.
    m_ButtonTextList.clear();
    m_InitialTextValues.clear();
    for (std::size_t i = 0; i < m_ButtonList.size(); ++i) {
        ui::Text* text = nullptr;
        if (m_ButtonList[i])
            if (engine::Node* label = m_ButtonList[i]->Node().Find("Label"))
                text = label->Get<ui::Text>();
        m_ButtonTextList.emplace_back(text);
        // The plain label is kept because SetButtonTextColor overwrites the text with colour
        // markup. Building from this copy each time keeps the tags from nesting.
        m_InitialTextValues.push_back(text ? text->GetText() : std::string());
        if (text)
            text->SetRichText(true);
        // The handler captures the index by value and tests its reference to the list before using
        // it.
        if (m_ButtonList[i])
            m_ButtonList[i]->onClick.Add(this, [self = engine::Ref<LeaderboardToggleList>(this), i] {
                if (self)
                    self->OnPressed(i);
            });
    }
    // The first button starts as the selected one, which here means not clickable.
    SetButtonInteractable(0, false);
}

// Moves the selection first, then tells the listeners. A button with no entry in m_ButtonIds still
// becomes selected but raises no id.
void LeaderboardToggleList::OnPressed(std::size_t idx)
{
    OnButtonClickedEvent(static_cast<int>(idx));
    if (idx < m_ButtonIds.size())
        BroadcastButtonIDEvent(m_ButtonIds[idx]);
}

// Picks the colour from the button's current state, so it has to run after SetInteractable; called
// before, it would paint the old state. Entry 1 of m_TextColors is for a clickable button, entry 0
// for one that is not.
void LeaderboardToggleList::SetButtonTextColor(std::size_t idx)
{
    if (idx >= m_ButtonTextList.size() || !m_ButtonTextList[idx] || !m_ButtonList[idx])
        return;
    const std::string& hex = m_TextColors[m_ButtonList[idx]->Interactable() ? 1 : 0];
    m_ButtonTextList[idx]->SetText(engine::Format("<color=#{0}>{1}</color>", hex, m_InitialTextValues[idx]));
}

// Works as a radio group: the whole list is made clickable again, then the button at idx gets the
// given state. With three buttons, (1, false) leaves 0 and 2 clickable and marks 1 as selected. An
// idx out of range, such as -1, leaves them all clickable.
void LeaderboardToggleList::SetButtonInteractable(int idx, bool interactable)
{
    for (std::size_t i = 0; i < m_ButtonList.size(); ++i)
        if (m_ButtonList[i]) {
            m_ButtonList[i]->SetInteractable(true);
            SetButtonTextColor(i);
        }
    const auto at = static_cast<std::size_t>(idx);
    if (idx >= 0 && at < m_ButtonList.size() && m_ButtonList[at]) {
        m_ButtonList[at]->SetInteractable(interactable);
        SetButtonTextColor(at);
    }
}

// Unlike SetButtonInteractable this keeps no selection. Buttons already in the wanted state are
// skipped, so their text is not rebuilt.
void LeaderboardToggleList::SetAllButtonInteractable(bool interactable)
{
    for (std::size_t i = 0; i < m_ButtonList.size(); ++i)
        if (m_ButtonList[i] && m_ButtonList[i]->Interactable() != interactable) {
            m_ButtonList[i]->SetInteractable(interactable);
            SetButtonTextColor(i);
        }
}

// Paints the labels whatever state their buttons are in. The colour lasts until the next
// SetButtonTextColor on that label.
void LeaderboardToggleList::SetAllButtonTextColor(const std::string& hex)
{
    for (std::size_t i = 0; i < m_ButtonTextList.size(); ++i)
        if (m_ButtonTextList[i])
            m_ButtonTextList[i]->SetText(engine::Format("<color=#{0}>{1}</color>", hex, m_InitialTextValues[i]));
}

void LeaderboardToggleList::OnButtonClickedEvent(int idx)
{
    SetButtonInteractable(idx, false);
}

void LeaderboardToggleList::BroadcastButtonIDEvent(const std::string& id)
{
    OnButtonClicked.Raise(id);
}

// Navigation ---------------------------------------------------------------------------------------

void LeaderboardNavigation::Awake()
{
    // Names are taken from the enum's description, in the order described there. m_NavigationIdx
    // indexes this list and is also cast straight to LeaderboardType, so the enumerators must be
    // described in value order, from 0 and without gaps.
    m_NavigationNameList.clear();
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<LeaderboardType>>(
        [this](auto described) { m_NavigationNameList.emplace_back(described.name); });
    if (m_PrevNavButton)
        m_PrevNavButton->onClick.Add(this, &LeaderboardNavigation::OnPrevButtonClicked);
    if (m_NextNavButton)
        m_NextNavButton->onClick.Add(this, &LeaderboardNavigation::OnNextButtonClicked);
}

// Shows the enumerator name with spaces for underscores, so BLITZ_RAID reads "BLITZ RAID". An
// index outside the list leaves the header as it was.
void LeaderboardNavigation::SetHeader()
{
    if (!m_HeaderText || m_NavigationIdx < 0 || m_NavigationIdx >= NavigationCount())
        return;
    std::string name = m_NavigationNameList[static_cast<std::size_t>(m_NavigationIdx)];
    std::ranges::replace(name, '_', ' ');
    m_HeaderText->SetText(name);
}

// Switches the open menu to another board and moves the header and arrows along with it. The index
// and header are updated even when no menu exists. With removeNavigation the arrows are hidden,
// which keeps the player on this board.
void LeaderboardNavigation::SetLeaderboardType(LeaderboardType type, bool removeNavigation)
{
    if (LeaderboardMenu* menu = LeaderboardMenu::Instance()) {
        menu->SetLeaderboardType(type);
        // Looks like a no-op but is not: the setter puts the value through ForType, so a daily
        // timeframe stored for PvP turns into weekly before the load on the next line uses it.
        menu->SetLeaderboardTimeframe(menu->GetLeaderboardTimeframe());
        menu->LoadLeaderboard(type, false);
        // Hiding all boards before showing one means the caller need not know which board was
        // open.
        for (auto each : types) {
            menu->SetLeaderboardListActive(each, false);
            menu->SetLeaderboardTimeToggleActive(each, false);
        }
        menu->SetLeaderboardListActive(type, true);
        menu->SetLeaderboardTimeToggleActive(type, true);
        menu->SetDirty();
    }
    m_NavigationIdx = static_cast<int>(type);
    SetHeader();
    if (m_PrevNavButton)
        m_PrevNavButton->Node().SetActive(!removeNavigation);
    if (m_NextNavButton)
        m_NextNavButton->Node().SetActive(!removeNavigation);
}

// For callers that have the type as text. A name that is no enumerator changes nothing.
void LeaderboardNavigation::SetLeaderboardType(std::string_view typeName, bool removeNavigation)
{
    if (auto type = EnumNamed<LeaderboardType>(typeName))
        SetLeaderboardType(*type, removeNavigation);
}

// Steps back one board. Leaving the current position means there is a next board again, so the
// other arrow is enabled first. When looping with two boards, index 0 goes to -1 and wraps to 1.
void LeaderboardNavigation::OnPrevButtonClicked()
{
    --m_NavigationIdx;
    if (m_NextNavButton)
        m_NextNavButton->SetInteractable(true);
    if (m_IsLooping) {
        if (m_NavigationIdx < 0)
            m_NavigationIdx = NavigationCount() - 1;
    } else if (m_NavigationIdx <= 0) {
        // Without looping, the arrow is switched off on arrival at the first board, not on a
        // further press: from index 1 the step gives 0 and the button is disabled at once.
        m_NavigationIdx = 0;
        if (m_PrevNavButton)
            m_PrevNavButton->SetInteractable(false);
    }
    SetHeader();
    SetLeaderboardType(static_cast<LeaderboardType>(m_NavigationIdx), false);
}

// Mirror of OnPrevButtonClicked: past the last board it wraps to 0 when looping, otherwise it
// stops there and disables the next arrow.
void LeaderboardNavigation::OnNextButtonClicked()
{
    ++m_NavigationIdx;
    if (m_PrevNavButton)
        m_PrevNavButton->SetInteractable(true);
    const int last = NavigationCount() - 1;
    if (m_IsLooping) {
        if (m_NavigationIdx > last)
            m_NavigationIdx = 0;
    } else if (m_NavigationIdx >= last) {
        m_NavigationIdx = last;
        if (m_NextNavButton)
            m_NextNavButton->SetInteractable(false);
    }
    SetHeader();
    SetLeaderboardType(static_cast<LeaderboardType>(m_NavigationIdx), false);
}

// Reward panel -------------------------------------------------------------------------------------

void LeaderboardRewardPanel::Awake()
{
    // Each pair of type and timeframe starts with no tiers; Initialize replaces the whole map with
    // the manager's.
    listenEventIDList = {events};
    for (auto type : types)
        for (auto timeframe :
             {LeaderboardTimeframe::DAILY, LeaderboardTimeframe::WEEKLY, LeaderboardTimeframe::MONTHLY})
            m_LeaderboardRewardMap[type][timeframe] = {};
}

// Subscribed here and removed in OnDisable, so that showing the panel repeatedly does not stack
// handlers and fill the rows several times for one click.
void LeaderboardRewardPanel::OnEnable()
{
    UIListenerHandler::OnEnable();
    for (auto* toggles : {m_LeaderboardToggleBlitzRaid.Get(), m_LeaderboardTogglePVP.Get()})
        if (toggles)
            toggles->OnButtonClicked.Add(this, &LeaderboardRewardPanel::OnTimeframe);
}

void LeaderboardRewardPanel::OnDisable()
{
    UIListenerHandler::OnDisable();
    for (auto* toggles : {m_LeaderboardToggleBlitzRaid.Get(), m_LeaderboardTogglePVP.Get()})
        if (toggles)
            toggles->OnButtonClicked.RemoveAll(this);
}

void LeaderboardRewardPanel::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "CloseButton")
        if (LeaderboardMenu* menu = LeaderboardMenu::Instance())
            menu->SetLeaderbaordRewardPanelActive(false);
}

// Prepares the panel for one board: its tiers, its toggle list and its header. Without a manager
// the reward map from before stays in use. The toggle map is built on the first call, so
// SetLeaderboardTimeframeInteractable finds nothing to change until then.
void LeaderboardRewardPanel::Initialize(LeaderboardType type)
{
    m_LeaderboardType = type;
    if (const LeaderboardManager* manager = LeaderboardManager::Instance())
        m_LeaderboardRewardMap = manager->LeaderboardRewardMap();
    if (m_LeaderboardToggleMap.empty()) {
        m_LeaderboardToggleMap[LeaderboardType::BLITZ_RAID] = m_LeaderboardToggleBlitzRaid;
        m_LeaderboardToggleMap[LeaderboardType::PVP] = m_LeaderboardTogglePVP;
    }
    for (auto& [each, toggles] : m_LeaderboardToggleMap)
        if (toggles)
            toggles->Node().SetActive(each == type);
    if (m_LeaderboardRewardHeaderText)
        m_LeaderboardRewardHeaderText->SetText(m_LeaderboardHeaderMap[type]);
    HideRows();
    FillRows();
}

// The timeframe is remembered per board, so coming back to a board shows its last choice. An
// unknown id keeps the old timeframe and just draws the same rows again.
void LeaderboardRewardPanel::OnTimeframe(const std::string& id)
{
    if (auto timeframe = EnumNamed<LeaderboardTimeframe>(id))
        m_LeaderboardTimeframeMap[m_LeaderboardType] = *timeframe;
    HideRows();
    FillRows();
}

// Also returns the rows to the pool: FillRows takes an inactive row as free. Without this call
// first, new tiers would be added below the old ones.
void LeaderboardRewardPanel::HideRows()
{
    for (auto& row : m_LeaderboardContentList)
        if (row)
            row->Node().SetActive(false);
}

// Shows one row per tier, reusing hidden rows and instantiating more only when none is free. It
// gives up when a row cannot be made, leaving the rows filled so far visible.
void LeaderboardRewardPanel::FillRows()
{
    const auto& tiers = m_LeaderboardRewardMap[m_LeaderboardType][m_LeaderboardTimeframeMap[m_LeaderboardType]];
    for (const auto& tier : tiers) {
        LeaderboardRewardContent* row = nullptr;
        // The row's own active flag is what counts, because ShowLeaderboardRewards fills the rows
        // before it activates the panel around them.
        for (auto& made : m_LeaderboardContentList)
            if (made && !made->Node().ActiveSelf()) {
                row = made.Get();
                break;
            }
        if (!row) {
            if (m_LeaderboardRewardRef.empty() || !m_LeaderboardRewardParent)
                return;
            engine::Node& node =
                engine::World::Current().Instantiate(m_LeaderboardRewardRef, m_LeaderboardRewardParent.Get());
            row = node.Get<LeaderboardRewardContent>();
            if (!row)
                return;
            m_LeaderboardContentList.emplace_back(row);
        }
        // Tiers count ranks from 0 and the text counts from 1: Min 0 and Max 0 read "Rank 1", Min
        // 3 and Max 9 read "Rank 4 - 10".
        if (row->m_RankText)
            row->m_RankText->SetText(tier.Max == tier.Min
                                         ? engine::Format("Rank {0}", tier.Min + 1)
                                         : engine::Format("Rank {0} - {1}", tier.Min + 1, tier.Max + 1));
        if (row->m_RewardText)
            row->m_RewardText->SetText(engine::ToText(tier.Reward.Value));
        // Activating the row marks it as taken, so the search for the next tier passes over it.
        row->Node().SetActive(true);
    }
}

void LeaderboardRewardPanel::SetLeaderboardTimeframeInteractable(LeaderboardType type, LeaderboardTimeframe timeframe,
                                                                 bool state)
{
    // Because SetButtonInteractable resets the whole group, the other timeframes of this board
    // become clickable as well.
    auto found = m_LeaderboardToggleMap.find(type);
    if (found != m_LeaderboardToggleMap.end() && found->second)
        found->second->SetButtonInteractable(ToggleIndex(type, timeframe), state);
}

// Player panel -------------------------------------------------------------------------------------

void LeaderboardPlayerInfo::Initialize(LeaderboardType type, LeaderboardScope /*scope*/, LeaderboardTimeframe timeframe)
{
    // Name and level do not come from the leaderboard, so they are filled in before the check for
    // a manager. With no profile the name is blank.
    const auto& profile = HalvernCore::Social::PlayfabSessionCore::PlayerProfile();
    if (m_PlayerNameText)
        m_PlayerNameText->SetText(profile ? profile->DisplayName : std::string());
    if (m_PlayerLevelText)
        m_PlayerLevelText->SetText(engine::Format(PLAYER_LEVEL_FORMAT, RPGGameData::Instance().currentLevel()));
    const LeaderboardManager* manager = LeaderboardManager::Instance();
    if (!manager)
        return;
    if (const auto& player = manager->PlayerLeaderboardEntry()) {
        ShowColor(m_AvatarBackground, player->avatarBackgroundColor);
        ShowPicture(m_PlayerAvatar, player->avatar);
    }
    // Global and friend ranks are both shown whichever scope the board has, which is why the scope
    // parameter is unused. A rank below 1 reads "--".
    if (m_GlobalRankText)
        m_GlobalRankText->SetText(RankOrdinal(manager->GetPlayerRank(type, LeaderboardScope::GLOBAL, timeframe)));
    if (m_FriendRankText)
        m_FriendRankText->SetText(RankOrdinal(manager->GetPlayerRank(type, LeaderboardScope::FRIENDS, timeframe)));
}

void LeaderboardPlayerInfo::SetPlayerBackground(std::string_view picture)
{
    if (m_AvatarBackground)
        m_AvatarBackground->SetSprite(engine::render::Textures::Sprite(picture));
}

// Timer --------------------------------------------------------------------------------------------

void LeaderboardTimer::StartTimer(LeaderboardType type, LeaderboardTimeframe timeframe)
{
    // Indexed by the enum value, so the order of the words must follow LeaderboardTimeframe.
    static constexpr const char* timeframeWords[] = {"Daily", "Weekly", "Monthly"};
    currentTimeFramestring = timeframeWords[static_cast<int>(timeframe)];
    currentLeaboardTypeString = type == LeaderboardType::BLITZ_RAID ? "Blitz Raid" : "PVP";
    currentTimeframe = timeframe;
    // Dropping the old subscription first lets StartTimer be called again on each board change
    // without a second handler. The direct Refresh shows the time now instead of leaving the old
    // text until the next tick.
    StopTimer();
    Refresh({});
    BlitzRaidManager::OnNextTimeTickMin().Add(this, &LeaderboardTimer::Refresh);
}

// Seconds from serverNow to the next reset: a reset at serverNow + 5400 gives one and a half
// hours. When the rules return no next reset, serverNow stands in for it and the result is zero.
engine::TimeSpan LeaderboardTimer::TimeToReset(LeaderboardTimeframe timeframe, std::int64_t serverNow)
{
    static constexpr tavorin::rules::ResetPeriod periods[] = {
        tavorin::rules::ResetPeriod::Daily, tavorin::rules::ResetPeriod::Weekly, tavorin::rules::ResetPeriod::Monthly};
    const auto next = tavorin::rules::NextReset(periods[static_cast<int>(timeframe)], serverNow);
    return engine::TimeSpan::FromSeconds(static_cast<double>(next.value_or(serverNow) - serverNow));
}

// Works the remaining time out anew from the server clock instead of counting down, so a missed
// tick causes no drift. The tick's own argument is not needed.
void LeaderboardTimer::Refresh(engine::TimeSpan)
{
    Show(TimeToReset(currentTimeframe, LeaderboardManager::ServerNow()));
}

void LeaderboardTimer::StopTimer()
{
    BlitzRaidManager::OnNextTimeTickMin().RemoveAll(this);
}

void LeaderboardTimer::Show(engine::TimeSpan left)
{
    if (timerText)
        timerText->SetText(engine::Format(TIMER_MESSAGE, currentLeaboardTypeString, currentTimeFramestring,
                                          TimeSpanExtension::ToHHMM(left, "{0}h {1}m")));
}

// Rows ---------------------------------------------------------------------------------------------

void LeaderboardContent::Initialize(const LeaderboardEntry& shown)
{
    // Overwrites the row for another entry, as rows are reused when the board changes.
    entry = shown;
    ShowColor(m_AvatarBackground, shown.avatarBackgroundColor);
    ShowPicture(m_PlayerAvatar, shown.avatar);
    if (m_PlayerNameText)
        m_PlayerNameText->SetText(shown.name);
    if (m_PlayerLevelText)
        m_PlayerLevelText->SetText(engine::Format(PLAYER_LEVEL_FORMAT, shown.Level()));
    if (m_PlayerPointText)
        m_PlayerPointText->SetText(engine::Format(PLAYER_POINTS_FORMAT, shown.points));
    if (m_PlayerRankText) {
        // A rank below 1 is printed as the bare number here, not as the "--" that RankOrdinal
        // would give.
        const std::string rank = shown.rank < 1 ? std::to_string(shown.rank) : RankOrdinal(shown.rank);
        // Rank 1 uses colour 0, rank 2 colour 1 and so on. Ranks past the end of the colour list,
        // or below 1, are shown without colour markup.
        const int colour = shown.rank - 1;
        m_PlayerRankText->SetText(
            colour >= 0 && colour < static_cast<int>(m_RankColorHex.size())
                ? engine::Format(PLAYER_RANK_FORMAT, m_RankColorHex[static_cast<std::size_t>(colour)], rank)
                : rank);
    }
}

void LeaderboardContent::SetPlayerBackground(std::string_view picture)
{
    if (m_AvatarBackground)
        m_AvatarBackground->SetSprite(engine::render::Textures::Sprite(picture));
}

void LeaderboardList::Awake()
{
    // Rows already placed under the parent join the pool, so Initialize uses them up before it
    // instantiates new ones.
    if (!m_LeaderboardContentParent)
        return;
    for (const auto& child : m_LeaderboardContentParent->Children())
        if (auto* row = child->Get<LeaderboardContent>())
            m_LeaderboardContentList.emplace_back(row);
}

// Replaces the rows shown with the given entries, in their order. Hiding every row first frees the
// pool, and a board shorter than the last one leaves its spare rows hidden.
void LeaderboardList::Initialize(const std::vector<LeaderboardEntry>& entries)
{
    for (auto& row : m_LeaderboardContentList)
        if (row)
            row->Node().SetActive(false);
    for (const auto& shown : entries) {
        LeaderboardContent* row = nullptr;
        for (auto& made : m_LeaderboardContentList)
            if (made && !made->Node().ActiveSelf()) {
                row = made.Get();
                break;
            }
        if (!row) {
            if (m_LeaderboardContentRef.empty() || !m_LeaderboardContentParent)
                return;
            row = engine::World::Current()
                      .Instantiate(m_LeaderboardContentRef, m_LeaderboardContentParent.Get())
                      .Get<LeaderboardContent>();
            if (!row)
                return;
            m_LeaderboardContentList.emplace_back(row);
        }
        // Filled before it is shown, so the row does not appear with the previous entry's data.
        row->Initialize(shown);
        row->Node().SetActive(true);
    }
    if (m_LeaderboardContentParent) {
        // The parent's height follows the number of entries while its width is kept: 20 entries
        // make it 20 times LEADERBOARD_CONTENT_HEIGHT, and an empty board makes it 0.
        auto& rect = ui::RectOf(*m_LeaderboardContentParent);
        rect.SetSizeDelta({rect.SizeDelta().x, static_cast<float>(entries.size()) * LEADERBOARD_CONTENT_HEIGHT});
    }
}

// Menu ---------------------------------------------------------------------------------------------

LeaderboardMenu* LeaderboardMenu::Instance()
{
    return menuInstance->Get();
}

// Each board keeps its own timeframe, and m_LeaderboardType decides which one is returned.
LeaderboardTimeframe LeaderboardMenu::GetLeaderboardTimeframe() const
{
    return m_LeaderboardType == LeaderboardType::PVP ? m_LeaderboardTimeframePVP : m_LeaderboardTimeframeBlitz;
}

// Writes to the board named by m_LeaderboardType, so set the type first. For PvP, daily is stored
// as weekly.
void LeaderboardMenu::SetLeaderboardTimeframe(LeaderboardTimeframe timeframe)
{
    if (m_LeaderboardType == LeaderboardType::PVP)
        m_LeaderboardTimeframePVP = ForType(LeaderboardType::PVP, timeframe);
    else
        m_LeaderboardTimeframeBlitz = timeframe;
}

void LeaderboardMenu::Awake()
{
    // A second menu does not take the place of one that is already registered.
    if (!Instance())
        *menuInstance = this;
    listenEventIDList = {events};
    m_LeaderboardToggleListMap[LeaderboardType::BLITZ_RAID] = m_LeaderboardToggleBlitzRaid;
    m_LeaderboardToggleListMap[LeaderboardType::PVP] = m_LeaderboardTogglePVP;
    if (m_LeaderboardPlayerRankButton)
        m_LeaderboardPlayerRankButton->onClick.Add(this, &LeaderboardMenu::OnPlayerRankClicked);
    // The lists are built before anything is shown, because Start opens a board and looks them up.
    Initialize();
    SetLeaderboardPanelActive(false);
    SetLeaderbaordRewardPanelActive(false);
    // Has to come last: closing the reward panel on the line before turns the spinner on, and this
    // call turns it off again.
    SetLoadingIndicatorActive(false, false);
}

void LeaderboardMenu::Start()
{
    ShowLeaderboard();
}

void LeaderboardMenu::OnDestroy()
{
    // Only the registered menu may clear the slot; otherwise destroying a second menu would
    // unregister the first.
    if (menuInstance->Get() == this)
        *menuInstance = {};
}

void LeaderboardMenu::OnEnable()
{
    UIListenerHandler::OnEnable();
    resetWatch.Restart(this, WatchReset());
    LeaderboardManager::OnLeaderboardLoadingCompleted().Add(this, &LeaderboardMenu::OnLoadingCompleted);
    for (auto* toggles :
         {m_LeaderboardScopeToggle.Get(), m_LeaderboardToggleBlitzRaid.Get(), m_LeaderboardTogglePVP.Get()})
        if (toggles)
            toggles->OnButtonClicked.Add(this, &LeaderboardMenu::OnToggle);
}

void LeaderboardMenu::OnDisable()
{
    UIListenerHandler::OnDisable();
    LeaderboardManager::OnLeaderboardLoadingCompleted().RemoveAll(this);
    for (auto* toggles :
         {m_LeaderboardScopeToggle.Get(), m_LeaderboardToggleBlitzRaid.Get(), m_LeaderboardTogglePVP.Get()})
        if (toggles)
            toggles->OnButtonClicked.RemoveAll(this);
}

// Builds one hidden list per board. Earlier lists are destroyed first, so a repeated call leaves
// no duplicates under the parent.
void LeaderboardMenu::Initialize()
{
    for (auto& list : m_Lists)
        if (list)
            list->Destroy();
    m_Lists.clear();
    m_LeaderboardListMap.clear();
    if (m_LeaderboardListObjRef.empty() || !m_LeaderboardListParent)
        return;
    for (auto type : types) {
        engine::Node& node =
            engine::World::Current().Instantiate(m_LeaderboardListObjRef, m_LeaderboardListParent.Get());
        node.SetName(std::string(boost::describe::enum_to_string(type, "")) + "List");
        // The node is kept even when it carries no LeaderboardList, so that the next Initialize
        // can destroy it too.
        m_Lists.emplace_back(&node);
        if (auto* list = node.Get<LeaderboardList>())
            m_LeaderboardListMap.try_emplace(type, list);
        node.SetActive(false);
    }
}

// Null when Initialize made no list for the type, for instance because the list reference or
// parent is not set.
LeaderboardList* LeaderboardMenu::ListOf(LeaderboardType type) const
{
    auto found = m_LeaderboardListMap.find(type);
    return found == m_LeaderboardListMap.end() ? nullptr : found->second.Get();
}

void LeaderboardMenu::HideListsAndToggles()
{
    for (auto type : types) {
        SetLeaderboardListActive(type, false);
        SetLeaderboardTimeToggleActive(type, false);
    }
}

// The other two overloads end up here. Type and scope are stored before the timeframe, and all
// three before the load, since each step reads what the earlier ones set.
void LeaderboardMenu::ShowLeaderboard(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe,
                                      bool removeNavigation)
{
    m_LeaderboardType = type;
    m_LeaderboardScope = scope;
    SetLeaderboardTimeframe(timeframe);
    LoadLeaderboard(type, false);
    HideListsAndToggles();
    SetLeaderboardPanelActive(true);
    // The navigation repeats the load and the switching for the same type while matching its
    // header and arrows. The calls around it make the board appear even when there is no
    // navigation.
    if (m_LeaderboardNavigation)
        m_LeaderboardNavigation->SetLeaderboardType(type, removeNavigation);
    SetLeaderboardListActive(type, true);
    SetLeaderboardTimeToggleActive(type, true);
    // The parameter still holds the raw timeframe, so it goes through ForType again; otherwise a
    // PvP board asked for as daily would count down to the wrong reset.
    if (m_LeaderboardTimer)
        m_LeaderboardTimer->StartTimer(type, ForType(type, timeframe));
    SetDirty();
}

void LeaderboardMenu::ShowLeaderboard(LeaderboardType type, bool removeNavigation)
{
    // The timeframe of the type shown before carries over.
    ShowLeaderboard(type, m_LeaderboardScope, GetLeaderboardTimeframe(), removeNavigation);
}

void LeaderboardMenu::ShowLeaderboard()
{
    ShowLeaderboard(m_LeaderboardType, m_LeaderboardScope, GetLeaderboardTimeframe(), false);
}

// Only the type comes from the caller; scope and timeframe come from the menu. Set
// m_LeaderboardType to the same type beforehand, or the timeframe of the other board is used.
void LeaderboardMenu::LoadLeaderboard(LeaderboardType type, bool force)
{
    if (LeaderboardManager* manager = LeaderboardManager::Instance())
        manager->LoadLeaderboard(type, m_LeaderboardScope, GetLeaderboardTimeframe(), force);
}

void LeaderboardMenu::ShowLeaderboardRewards(LeaderboardType type)
{
    // Fills the panel before showing it, so the previous board's tiers do not appear first.
    if (m_LeaderboardRewardPanel)
        m_LeaderboardRewardPanel->Initialize(type);
    SetLeaderbaordRewardPanelActive(true);
}

void LeaderboardMenu::SetLoadingIndicatorActive(bool active, bool spinning)
{
    if (m_LoadingIndicator)
        m_LoadingIndicator->SetActive(active);
    if (m_LoadingSpinner)
        m_LoadingSpinner->SetActive(spinning);
}

// Opening the panel turns the indicator on with the spinner off; closing it turns the indicator
// off and the spinner back on, the same pair that OnLoadingCompleted leaves.
void LeaderboardMenu::SetLeaderbaordRewardPanelActive(bool active)
{
    if (m_LeaderboardRewardPanel)
        m_LeaderboardRewardPanel->Node().SetActive(active);
    SetLoadingIndicatorActive(active, !active);
}

void LeaderboardMenu::SetLeaderboardPanelActive(bool active)
{
    for (auto* node : {m_LeaderboardPanelObj.Get(), m_BackgroundObj.Get(), m_FooterObj.Get()})
        if (node)
            node->SetActive(active);
}

void LeaderboardMenu::SetLeaderboardListActive(LeaderboardType type, bool active)
{
    if (LeaderboardList* list = ListOf(type))
        list->Node().SetActive(active);
}

void LeaderboardMenu::SetLeaderboardTimeToggleActive(LeaderboardType type, bool active)
{
    auto found = m_LeaderboardToggleListMap.find(type);
    if (found != m_LeaderboardToggleListMap.end() && found->second)
        found->second->Node().SetActive(active);
}

// Redraws right away rather than setting a flag for later. It starts no load, so callers that want
// fresh data call LoadLeaderboard first. Without a manager nothing changes.
void LeaderboardMenu::SetDirty()
{
    LeaderboardManager* manager = LeaderboardManager::Instance();
    if (!manager)
        return;
    manager->SetPlayerAvatarDirty();
    const LeaderboardTimeframe timeframe = GetLeaderboardTimeframe();
    if (m_LeaderboardPlayerInfo)
        m_LeaderboardPlayerInfo->Initialize(m_LeaderboardType, LeaderboardScope::GLOBAL, timeframe);
    const LeaderboardData* page = manager->GetLeaderboardData(m_LeaderboardType, m_LeaderboardScope, timeframe);
    LeaderboardList* list = ListOf(m_LeaderboardType);
    // When the manager has no page yet, the rows drawn before stay as they are.
    if (page && list) {
        list->Initialize(page->leaderboardEntries);
        if (m_LeaderboardScrollView)
            for (const auto& child : m_LeaderboardScrollView->Children())
                child->SetActive(child.get() == &list->Node());
    }
    // Said once the board has answered with no one on it; while it loads the spinner speaks.
    if (m_EmptyText) {
        const bool empty = page && page->init && page->leaderboardEntries.empty() && !manager->IsLeaderboardLoading();
        m_EmptyText->Node().SetActive(empty);
        if (empty)
            m_EmptyText->SetText(EmptyMessage(m_LeaderboardScope, timeframe));
    }
    // Passing false marks the current choice as selected and makes the others clickable, so the
    // buttons follow the state even when it was not changed by a click. The scope buttons must
    // stand in the order of LeaderboardScope.
    if (m_LeaderboardScopeToggle)
        m_LeaderboardScopeToggle->SetButtonInteractable(static_cast<int>(m_LeaderboardScope), false);
    auto toggles = m_LeaderboardToggleListMap.find(m_LeaderboardType);
    if (toggles != m_LeaderboardToggleListMap.end() && toggles->second)
        toggles->second->SetButtonInteractable(ToggleIndex(m_LeaderboardType, timeframe), false);
}

void LeaderboardMenu::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "BackButton") {
        SetLeaderboardPanelActive(false);
        SetLoadingIndicatorActive(false, false);
        // Over the menu the screen goes with its panel, so no blank cover stays behind.
        if (Node().Scene().Name() == sceneName)
            engine::World::Current().UnloadScene(Node().Scene());
    } else if (buttonName == "RefreshButton") {
        // The refresh button is the one place here that forces a load. SetDirty then draws what is
        // at hand, and OnLoadingCompleted draws the result.
        LoadLeaderboard(true);
        SetDirty();
    } else if (buttonName == "RankInfoButton") {
        ShowLeaderboardRewards(m_LeaderboardType);
    }
}

void LeaderboardMenu::OnPlayerRankClicked()
{
    ShowLeaderboardRewards(m_LeaderboardType);
}

void LeaderboardMenu::OnToggle(const std::string& id)
{
    if (!m_LeaderboardPlayerInfo)
        return;
    // One handler serves the scope and the timeframe toggles and tells them apart by the id. Scope
    // is tried first, so a name present in both enums would count as a scope; an id found in
    // neither is ignored.
    if (auto scope = EnumNamed<LeaderboardScope>(id))
        m_LeaderboardScope = *scope;
    else if (auto timeframe = EnumNamed<LeaderboardTimeframe>(id))
        SetLeaderboardTimeframe(*timeframe);
    else
        return;
    LoadLeaderboard(false);
    SetDirty();
    if (m_LeaderboardTimer)
        m_LeaderboardTimer->StartTimer(m_LeaderboardType, GetLeaderboardTimeframe());
}

engine::Routine LeaderboardMenu::WatchReset()
{
    // An open board follows the reset: once its period has ended it is loaded again and shows the new period.
    while (true) {
        co_await engine::RealSeconds{1};
        LeaderboardManager* manager = LeaderboardManager::Instance();
        // A running load will bring a new page anyway, so the check waits for a later second.
        if (!manager || manager->IsLeaderboardLoading())
            continue;
        const LeaderboardData* page =
            manager->GetLeaderboardData(m_LeaderboardType, m_LeaderboardScope, GetLeaderboardTimeframe());
        // Once for each period end: a device's clock that runs ahead of the backend's would otherwise ask on and on.
        if (!page || !LeaderboardManager::HasReset(*page) || page->resetsAt == reloadedForReset)
            continue;
        // Noted before the load starts. If a page ending at 1000 is reloaded and comes back still
        // ending at 1000, it is skipped from then on; a page with a later end is handled when that
        // end passes.
        reloadedForReset = page->resetsAt;
        LoadLeaderboard(false);
        SetDirty();
        if (m_LeaderboardTimer)
            m_LeaderboardTimer->StartTimer(m_LeaderboardType, GetLeaderboardTimeframe());
    }
}

// The period words are indexed by the timeframe, so global and weekly give "No one is ranked this
// week yet."
std::string LeaderboardMenu::EmptyMessage(LeaderboardScope scope, LeaderboardTimeframe timeframe)
{
    static constexpr const char* periods[] = {"today", "this week", "this month"};
    return engine::Format(scope == LeaderboardScope::FRIENDS ? "None of your friends is ranked {0} yet."
                                                             : "No one is ranked {0} yet.",
                          periods[static_cast<int>(timeframe)]);
}

// Calls with a count other than 0 are ignored, so the redraw waits for the call that reports 0.
void LeaderboardMenu::OnLoadingCompleted(int count)
{
    if (count != 0)
        return;
    SetDirty();
    SetLoadingIndicatorActive(false, true);
}
