/*
 * Keeps the game's cached leaderboard pages, the player's own row and the reward tiers in one
 * shared manager. Awake claims the instance and fills the statistic names, and Start waits for the
 * login before it asks for the rewards and builds the player's row. Loads narrow from a type to a
 * scope to a single page, where the cache is either accepted or fetched again. Every change of the
 * loading count goes through SetLoadingCount, which raises the shared event that tells listeners
 * how far a load is. The avatar injector at the end supplies the picture collection through a
 * callback on the manager.
 */
#include "game/competitive/leaderboards/leaderboard_manager.h"

#include "engine/assets/json.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"
#include "game/backend/cloud_data_utility.h"
#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "game/competitive/leaderboards/leaderboard.h"
#include "game/competitive/leaderboards/leaderboard_menu.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/social/friends_api.h"
#include "game/social/profile_avatars.h"

#include <algorithm>
#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace calls = tavorin::protocol::calls;
using Brelvik::Tavorin::Profile::ProfileAvatarCollection;
namespace {

// The event lives beside the instance and not in it, so listeners can subscribe before a manager
// exists and stay subscribed when one is destroyed.
struct Shared {
    engine::Ref<LeaderboardManager> instance;
    engine::Event<int> onLoadingCompleted;
};

engine::Static<Shared> shared;

// These lists drive the loops below. A new timeframe has to be added here and in Awake's statistic
// names, or it is neither loaded nor found.
constexpr LeaderboardScope scopes[] = {LeaderboardScope::GLOBAL, LeaderboardScope::FRIENDS};
constexpr LeaderboardTimeframe timeframes[] = {LeaderboardTimeframe::DAILY, LeaderboardTimeframe::WEEKLY,
                                               LeaderboardTimeframe::MONTHLY};
constexpr LeaderboardType types[] = {LeaderboardType::BLITZ_RAID, LeaderboardType::PVP};

} // namespace

int LeaderboardEntry::Level() const
{
    // Without a level curve every entry counts as level 1.
    const auto* curve = RPGGameData::Instance().levelInterpreter;
    return curve ? curve->interpreter.ConvertXpToLevel(static_cast<int>(experience)) : 1;
}

LeaderboardManager* LeaderboardManager::Instance()
{
    return shared->instance.Get();
}

LeaderboardManager& LeaderboardManager::Ensure()
{
    if (LeaderboardManager* manager = Instance())
        return *manager;
    auto& world = engine::World::Current();
    auto& node = world.CreateNode("LeaderboardManager");
    world.DontDestroyOnLoad(node);
    // The manager is added before the injector, whose OnEnable looks for Instance() and does
    // nothing when there is none.
    auto& manager = node.Add<LeaderboardManager>();
    // Rows show the game's own avatars for as long as the manager lives.
    node.Add<KTR::LeaderboardProfileAvatarCollectionInjector>().profileAvatarCollection =
        ProfileAvatarCollection::Load();
    return manager;
}

engine::Event<int>& LeaderboardManager::OnLeaderboardLoadingCompleted()
{
    return shared->onLoadingCompleted;
}

const ProfileAvatarCollection* LeaderboardManager::ProfileAvatarCollection() const
{
    // Null when no injector is enabled, so callers must be ready for a missing collection.
    return profileAvatarCollectionFetcher ? profileAvatarCollectionFetcher() : nullptr;
}

const std::string& LeaderboardManager::StatisticName(LeaderboardType type, LeaderboardTimeframe timeframe) const
{
    // Uses at(), which throws std::out_of_range for a pair that Awake did not enter, and so also
    // before Awake has run.
    return m_LeaderboardIDMap.at(type).at(timeframe);
}

void LeaderboardManager::Awake()
{
    // A second manager destroys its whole node, other components included, and returns before it
    // touches the shared instance or fills its maps.
    if (Instance() != nullptr && Instance() != this) {
        Node().Destroy();
        return;
    }
    shared->instance = this;
    engine::World::Current().DontDestroyOnLoad(Node());
    m_LeaderboardIDMap[LeaderboardType::PVP] = {{LeaderboardTimeframe::DAILY, LEADERBOARD_PVP_DAILY_ID},
                                                {LeaderboardTimeframe::WEEKLY, LEADERBOARD_PVP_WEEKLY_ID},
                                                {LeaderboardTimeframe::MONTHLY, LEADERBOARD_PVP_MONTHLY_ID}};
    m_LeaderboardIDMap[LeaderboardType::BLITZ_RAID] = {
        {LeaderboardTimeframe::DAILY, LEADERBOARD_BLITZ_RAID_DAILY_ID},
        {LeaderboardTimeframe::WEEKLY, LEADERBOARD_BLITZ_RAID_WEEKLY_ID},
        {LeaderboardTimeframe::MONTHLY, LEADERBOARD_BLITZ_RAID_MONTHLY_ID}};
    // Gives each pair an empty tier list, so a board without rewards still has an entry to look
    // up.
    for (auto type : types)
        for (auto timeframe : timeframes)
            m_LeaderboardRewardMap[type][timeframe] = {};
}

void LeaderboardManager::Start()
{
    // Tested again so that a duplicate on its way out does not begin a second start-up.
    if (Instance() == this)
        StartRoutine(StartUp());
}

void LeaderboardManager::OnDestroy()
{
    // Only the registered manager clears the instance; a destroyed duplicate leaves the real one
    // in place.
    if (shared->instance.Get() == this)
        shared->instance = {};
}

engine::Routine LeaderboardManager::StartUp()
{
    co_await engine::NextFrame{};
    // Both conditions matter: InitializeLeaderboard dereferences the profile without testing it,
    // so anyone calling it directly must make sure of the profile first.
    co_await engine::Until([] {
        return HalvernCore::Social::PlayfabSessionCore::IsLoggedIn() &&
               HalvernCore::Social::PlayfabSessionCore::PlayerProfile().has_value();
    });
    InitializeLeaderboard();
}

void LeaderboardManager::InitializeLeaderboard()
{
    if (LeaderboardMenu* menu = LeaderboardMenu::Instance())
        menu->Initialize();
    // The rewards may arrive after the manager is gone; the Ref then tests false and the text is
    // dropped.
    const engine::Ref<LeaderboardManager> self(this);
    HalvernCore::CloudDataUtility::CloudDataUtility::LoadInternalCloudData(
        rewardsTitleKey,
        [self](const std::string& text) {
            if (self)
                self->ParseLeaderboardRewards(text);
        },
        [](const backend::BackendError& error) {
            spdlog::error("{} ({}): {}", error.name, error.code, error.message);
        });
    const auto& profile = *HalvernCore::Social::PlayfabSessionCore::PlayerProfile();
    // Only the identity is known here; points, rank and experience keep their zero defaults.
    LeaderboardEntry player;
    player.playfabId = profile.PlayerId;
    player.name = profile.DisplayName;
    player.avatarUrl = profile.AvatarUrl;
    m_PlayerLeaderboardEntry = std::move(player);
}

void LeaderboardManager::ParseLeaderboardRewards(std::string_view text)
{
    // Everything is read into a local list first, so either failure below returns with the tiers
    // untouched.
    std::vector<LeaderboardRankingRewards> read;
    auto parsed = engine::json::Parse(text);
    if (!parsed) {
        spdlog::error("[LEADERBOARD] the reward tiers do not read as JSON: {}", parsed.error);
        return;
    }
    // FromJson returns a problem on failure, so a true result here means the text did not fit.
    if (auto problem = tavorin::protocol::FromJson(parsed.result, read)) {
        spdlog::error("[LEADERBOARD] the reward tiers do not read: {} {}", problem->path, problem->message);
        return;
    }
    for (const auto& [type, byTimeframe] : m_LeaderboardIDMap)
        for (const auto& [timeframe, statistic] : byTimeframe) {
            // Walks the known statistics and not the text: "ArenaMMR_Daily" fills PVP and DAILY,
            // ids the game does not know are ignored, and a board the text leaves out keeps its
            // tiers. If an id appears twice, the first one wins.
            auto found = std::ranges::find(read, statistic, &LeaderboardRankingRewards::LeaderboardId);
            if (found != read.end())
                m_LeaderboardRewardMap[type][timeframe] = found->TierRewards;
        }
}

// Loads --------------------------------------------------------------------------------------------

void LeaderboardManager::SetLoadingCount(int count)
{
    m_LeaderboardLoadingCount = count;
    m_LeaderboardLoadingMax = std::max(m_LeaderboardLoadingMax, count);
    // Raised after both fields are set, so a listener that asks the manager sees the same count.
    // It is raised even when the count has not changed.
    OnLeaderboardLoadingCompleted().Raise(count);
}

void LeaderboardManager::LoadLeaderboard(LeaderboardType type, bool force)
{
    // Two scopes of three timeframes each make six single-page loads.
    for (auto scope : scopes)
        LoadLeaderboard(type, scope, force);
}

void LeaderboardManager::LoadLeaderboard(LeaderboardType type, LeaderboardScope scope, bool force)
{
    for (auto timeframe : timeframes)
        LoadLeaderboard(type, scope, timeframe, force);
}

void LeaderboardManager::LoadLeaderboard(LeaderboardType type, LeaderboardScope scope, LeaderboardTimeframe timeframe,
                                         bool force)
{
    if (LeaderboardMenu* menu = LeaderboardMenu::Instance())
        menu->SetLoadingIndicatorActive(true, true);
    // A period that has ended takes its rows and the player's ranks with it, in both scopes: the board is asked
    // for again, as a player expects the new period's board and not the last one's.
    const LeaderboardData* cached = GetLeaderboardData(type, scope, timeframe);
    // The reset assigns into the existing map entry, so `cached` still points at it and now reads
    // init as false. That is what sends an expired page past the cache test below.
    if (cached && HasReset(*cached))
        for (auto each : scopes)
            m_LeaderboardDataMap[type][each][timeframe] = LeaderboardData{};
    // A cached page is accepted only while nothing is in flight, since SetLoadingCount(0) would
    // wipe out the count of a running load. Raising 0 still tells listeners that this load is
    // over.
    if (m_LeaderboardLoadingCount < 1 && !force && cached && cached->init) {
        SetLoadingCount(0);
        return;
    }
    auto& byScope = m_LeaderboardDataMap[type];
    // Pages are made in both scopes because FetchRankings asks for the player's global and friends
    // ranks whichever scope is loaded. try_emplace leaves a page that already exists as it is.
    for (auto each : scopes)
        byScope[each].try_emplace(timeframe);
    if (!m_HasLoadedAllAvatars) {
        m_HasLoadedAllAvatars = true;
        spdlog::info("Loading profile avatar collection");
        // The first load holds a count of its own while FetchRankings runs. The release is
        // relative, so it takes back just that one.
        SetLoadingCount(1);
        FetchRankings(type, scope, timeframe);
        ChangeLoadingCount(-1);
    } else {
        FetchRankings(type, scope, timeframe);
    }
    // Marks the page as asked for, not as answered, and only in the requested scope; the other
    // scope's page stays unmarked until it is loaded itself.
    byScope[scope][timeframe].init = true;
}

const LeaderboardData* LeaderboardManager::GetLeaderboardData(LeaderboardType type, LeaderboardScope scope,
                                                              LeaderboardTimeframe timeframe) const
{
    // Looks up with find and not [], so that asking for a page never creates one. Map entries do
    // not move, so the pointer survives later insertions, though a load may change what it points
    // at.
    auto byType = m_LeaderboardDataMap.find(type);
    if (byType == m_LeaderboardDataMap.end())
        return nullptr;
    auto byScope = byType->second.find(scope);
    if (byScope == byType->second.end())
        return nullptr;
    auto page = byScope->second.find(timeframe);
    return page == byScope->second.end() ? nullptr : &page->second;
}

int LeaderboardManager::GetPlayerRank(LeaderboardType type, LeaderboardScope scope,
                                      LeaderboardTimeframe timeframe) const
{
    const LeaderboardData* page = GetLeaderboardData(type, scope, timeframe);
    // 0 stands both for a page that does not exist and for a player who is not ranked.
    return page ? page->rank : 0;
}

std::int64_t LeaderboardManager::ServerNow()
{
    const BlitzRaidManager* raid = BlitzRaidManager::Instance();
    const auto now =
        raid && raid->IsInitialized() ? raid->ServerNow().ToUniversalTime() : engine::DeviceClock::UtcNow();
    return now.ToUnixSeconds();
}

bool LeaderboardManager::HasReset(const LeaderboardData& page)
{
    // With resetsAt at 1000 the page is current at 999 and over at 1000. An unknown end, 0, never
    // expires it.
    return page.resetsAt > 0 && ServerNow() >= page.resetsAt;
}

void LeaderboardManager::SetPlayerLeaderboard(LeaderboardType type, LeaderboardTimeframe timeframe, int value)
{
    SetPlayerLeaderboard(StatisticName(type, timeframe), value);
}

void LeaderboardManager::SetPlayerLeaderboard(const std::string& leaderboardId, int value)
{
    // Sends the value only; cached pages change through SetAndSortLeaderboard or a new load. The
    // empty failure callback is allowed, as the gateway logs the error itself.
    HalvernCore::Leaderboard::Leaderboard::SetLeaderboardStatistic(
        leaderboardId, value,
        [leaderboardId, value] { spdlog::info("[LEADERBOARD] Updated {} with value {}.", leaderboardId, value); }, {});
}

void LeaderboardManager::SetPlayerAvatarDirty()
{
    if (!m_PlayerLeaderboardEntry)
        return;
    LeaderboardEntry& player = *m_PlayerLeaderboardEntry;
    // The player's row is refreshed first because the loops below copy the picture and colour from
    // it into the cached pages.
    ShowAvatar(player);
    for (auto& [type, byScope] : m_LeaderboardDataMap)
        for (auto& [scope, byTimeframe] : byScope)
            for (auto& [timeframe, page] : byTimeframe) {
                if (!page.init)
                    continue;
                auto own = std::ranges::find(page.leaderboardEntries, player.playfabId, &LeaderboardEntry::playfabId);
                if (own != page.leaderboardEntries.end()) {
                    own->avatar = player.avatar;
                    own->avatarBackgroundColor = player.avatarBackgroundColor;
                }
            }
}

bool LeaderboardManager::SortLeaderboardEntries(const LeaderboardEntry& a, const LeaderboardEntry& b)
{
    if (a.points != 0 && b.points != 0)
        return a.points > b.points;
    return a.rank < b.rank;
}

bool LeaderboardManager::SetAndSortLeaderboard(int value, LeaderboardData& data) const
{
    const auto& self = HalvernCore::Social::PlayfabSessionCore::PlayfabId();
    auto own = std::ranges::find(data.leaderboardEntries, self, &LeaderboardEntry::playfabId);
    // A page without the player is left entirely unchanged.
    if (own == data.leaderboardEntries.end())
        return false;
    own->points = value;
    // With rows at 50, 40 and the player's 30, a new value of 45 gives 50, 45, 40 and the player
    // rank 2. A new value of 40 leaves him third, since the stable sort keeps equal rows in their
    // earlier order.
    std::ranges::stable_sort(data.leaderboardEntries, SortLeaderboardEntries);
    // Ranks are counted afresh from the top, so the page has to begin at first place. Equal points
    // still get different ranks.
    int rank = 1;
    for (auto& entry : data.leaderboardEntries) {
        entry.rank = rank++;
        if (entry.playfabId == self)
            data.rank = entry.rank;
    }
    data.score = value;
    return true;
}

namespace KTR {

void LeaderboardProfileAvatarCollectionInjector::OnEnable()
{
    // Read when asked, so a collection set after the injector woke still reaches the rows.
    if (LeaderboardManager* manager = LeaderboardManager::Instance())
        manager->profileAvatarCollectionFetcher =
            [self = engine::Ref<LeaderboardProfileAvatarCollectionInjector>(
                 this)]() -> const Brelvik::Tavorin::Profile::ProfileAvatarCollection* {
            // The fetcher holds a Ref and not a bare pointer, so a call after the injector is gone
            // gives null.
            return self ? self->profileAvatarCollection : nullptr;
        };
}

void LeaderboardProfileAvatarCollectionInjector::OnDisable()
{
    // Drops the fetcher without asking which injector set it, which suits one enabled injector at
    // a time.
    if (LeaderboardManager* manager = LeaderboardManager::Instance())
        manager->profileAvatarCollectionFetcher = nullptr;
}

} // namespace KTR
