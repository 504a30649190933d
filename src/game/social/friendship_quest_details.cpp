/*
 * Turns raid data into a displayable friendship quest, and offers the calls that show the quest
 * screen, grant a reward or move the expiry. A quest's details come from two sources: the raid's
 * shared group gives milestones and score, the creator's statistics give type, difficulty and
 * expiry. Both Configure steps must succeed before the details are complete, and they can run in
 * either order. Pack and ConfigureStatistics are the two ends of one bit layout, BIT_SIZES, and
 * have to change together. Backend answers arrive later through callbacks that own copies of what
 * they need.
 */
#include "game/social/friendship_quest_details.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/utilities/core_extensions.h"
#include "game/core/utilities/text_extensions.h"
#include "protocol/calls/statistics.h"
#include "protocol/functions/raids.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace Brelvik::Tavorin::FriendshipQuest {

namespace calls = tavorin::protocol::calls;
namespace wire = tavorin::protocol::functions;
using Social::Friends::Raid::FriendsRaidAPI;
using Social::Friends::Raid::FriendsRaidExtensions;

namespace {

// The member pointers let one search serve both statistic structs, whose name fields differ. The
// loop runs to the end so that a later duplicate replaces an earlier one: 3 and then 35 under the
// same key gives 35. A missing key gives none, which stays distinct from a stored 0.
template <class Statistic, class Name, class Value>
std::optional<std::int32_t> Last(const std::vector<Statistic>& statistics, Name name, Value value, const char* key)
{
    std::optional<std::int32_t> found;
    for (const auto& statistic : statistics)
        if (statistic.*name == key)
            found = statistic.*value;
    return found;
}

} // namespace

bool FriendshipQuestDetails::Configure(const RaidGroup& group)
{
    auto rewards = FriendsRaidExtensions::GetRewards(group);
    auto score = FriendsRaidExtensions::GetCurrentScore(group);
    // Both parts are read and checked before any member is written, so a failure leaves the
    // details as they were. With targets 10 and 30 and contributions 5 and 7, `current` becomes 12
    // and `goal` 30.
    if (!rewards || rewards->empty() || !score)
        return false;
    questRewards = std::move(*rewards);
    current = *score;
    goal = FriendsRaidExtensions::GetGoal(questRewards);
    return true;
}

// Type and difficulty are written before the expiry is checked, so after false the details may be
// partly updated and are not fit to show.
bool FriendshipQuestDetails::ConfigureStatistics(std::optional<std::int32_t> raid, std::optional<std::int32_t> low,
                                                 std::optional<std::int32_t> high)
{
    if (!raid || !low || !high)
        return false;
    std::vector<std::int32_t> fields;
    try {
        fields = CoreExtensions::Unpack(*raid, FriendshipQuestAPI::BIT_SIZES);
    } catch (const std::invalid_argument&) {
        return false;
    }
    // The size test guards the indexing. A four-bit field can hold up to 15 but the enums end at
    // 2, so larger values are refused before the casts. The raid value 67 is 1 + 1 x 2 + 2 x 32
    // and gives HeroPowerup and Hard; 7 holds type 3 and is refused.
    if (fields.size() != 3 || fields[1] > 2 || fields[2] > 2)
        return false;
    questType = static_cast<FriendshipQuestType>(fields[1]);
    questDifficulty = static_cast<FriendshipQuestDifficulty>(fields[2]);
    const auto ticks = FriendsRaidAPI::JoinHalves(*low, *high);
    // The halves are arbitrary stored integers, so their joined value is checked before a DateTime
    // is built from it. A negative high half, for instance, makes the whole count negative.
    if (ticks < 0 || ticks > engine::DateTime::maxTicks)
        return false;
    expiration = engine::DateTime(ticks, engine::DateTimeKind::Utc);
    return true;
}

bool FriendshipQuestDetails::Configure(const std::vector<Social::StatisticValue>& statistics)
{
    using S = Social::StatisticValue;
    return ConfigureStatistics(Last(statistics, &S::StatisticName, &S::Value, FriendsRaidAPI::KEY),
                               Last(statistics, &S::StatisticName, &S::Value, FriendsRaidAPI::KEY_TIME_0),
                               Last(statistics, &S::StatisticName, &S::Value, FriendsRaidAPI::KEY_TIME_1));
}

bool FriendshipQuestDetails::Configure(const std::vector<Social::StatisticModel>& profileStatistics)
{
    using S = Social::StatisticModel;
    return ConfigureStatistics(Last(profileStatistics, &S::Name, &S::Value, FriendsRaidAPI::KEY),
                               Last(profileStatistics, &S::Name, &S::Value, FriendsRaidAPI::KEY_TIME_0),
                               Last(profileStatistics, &S::Name, &S::Value, FriendsRaidAPI::KEY_TIME_1));
}

bool FriendshipQuestDetails::Configure(const Social::Friends::FriendInfo& friendInfo)
{
    // Id and name are set even when the result is false, because the statistics are tried last.
    // The milestones are not touched here and still need the group's Configure.
    creatorId = friendInfo.FriendPlayerId;
    // The profile's display name is preferred; the title display name steps in when there is no
    // profile or its name is empty.
    const std::string name = friendInfo.Profile && !friendInfo.Profile->DisplayName.empty()
                                 ? friendInfo.Profile->DisplayName
                                 : friendInfo.TitleDisplayName;
    creatorName = Social::PlayFabExtensions::DisplayName(name, creatorId);
    return friendInfo.Profile && Configure(friendInfo.Profile->Statistics);
}

void FriendshipQuestDetails::ConfigureSelf()
{
    creatorId = HalvernCore::Social::PlayfabSessionCore::PlayfabId();
    creatorName = "You";
}

std::string FriendshipQuestExtensions::ToDisplayString(FriendshipQuestDifficulty difficulty)
{
    using Extensions::Text::Color;
    switch (difficulty) {
    case FriendshipQuestDifficulty::Easy:
        return Color("(Easy)", {0, 1, 0, 1});
    case FriendshipQuestDifficulty::Normal:
        return Color("(Normal)", {1, 0.9216f, 0.0157f, 1});
    case FriendshipQuestDifficulty::Hard:
        return Color("(Hard)", {1, 0, 0, 1});
    }
    // A value outside the enum still gets a text: 7 would show as "(7)" in white.
    return Color(fmt::format("({})", static_cast<int>(difficulty)), {1, 1, 1, 1});
}

std::string FriendshipQuestExtensions::ToDisplayString(FriendshipQuestType type)
{
    // A value that is not described yields the fallback "", and the loop then returns an empty
    // string.
    const char* name = boost::describe::enum_to_string(type, "");
    std::string spaced;
    for (const char* c = name; *c != '\0'; ++c) {
        if (*c >= 'A' && *c <= 'Z')
            spaced += ' ';
        spaced += *c;
    }
    return spaced;
}

std::string FriendshipQuestExtensions::ToDisplayString(engine::TimeSpan span)
{
    // Hours() is the hour part of the span, not its total, so one day and three hours prints as
    // "03:00:00".
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

engine::TimeSpan FriendshipQuestExtensions::Interval(std::int64_t startTicks, std::int64_t endTicks)
{
    // The sign is kept: an end before the start gives a negative span.
    return engine::TimeSpan(endTicks - startTicks);
}

std::int32_t FriendshipQuestExtensions::Hash(FriendshipQuestType type, FriendshipQuestDifficulty difficulty)
{
    return static_cast<std::int32_t>(type) | static_cast<std::int32_t>(difficulty);
}

std::int32_t FriendshipQuestExtensions::Hash(FriendshipQuestDifficulty difficulty, FriendshipQuestType type)
{
    return Hash(type, difficulty);
}

void FriendshipQuestAPI::ShowScreen()
{
    // Additive loading keeps the current scenes in place. The lookup comes first because loading
    // again would add a second copy of the screen.
    auto& world = engine::World::Current();
    if (world.FindScene(sceneName) == nullptr)
        world.LoadScene(sceneName, engine::LoadMode::Additive);
}

void FriendshipQuestAPI::HideScreen()
{
    auto& world = engine::World::Current();
    // Does nothing when the screen is not loaded.
    if (engine::Scene* scene = world.FindScene(sceneName))
        world.UnloadScene(*scene);
}

// The details must be configured beforehand, since default ones would claim a HeroFragment quest
// on Easy. There is no error callback: a script error is logged, a failed request is routed, and
// the caller hears of neither.
void FriendshipQuestAPI::GrantReward(const FriendshipQuestDetails& details, std::function<void()> onSuccess)
{
    backend::Execute<wire::RewardFriendshipQuest>(
        {boost::describe::enum_to_string(details.questType, ""),
         boost::describe::enum_to_string(details.questDifficulty, "")},
        false,
        [onSuccess = std::move(onSuccess)](const backend::FunctionAnswer<wire::RewardFriendshipQuest>& answer) {
            if (answer.Error) {
                Social::PlayFabExtensions::LogError(answer);
                return;
            }
            spdlog::info("friendship quest rewarded");
            if (onSuccess)
                onSuccess();
        },
        [](const backend::BackendError& error) { Social::NetworkMethods::CheckNetworkError(error); });
}

void FriendshipQuestAPI::ExpireQuest(int seconds)
{
    // Three requests run in sequence: server time, own raid, statistics update. The new expiry
    // counts from the time fetched first, not from the moment the update is sent. A negative
    // `seconds` puts it in the past.
    HalvernCore::CloudDataUtility::CloudDataUtility::GetServerTime([seconds](const engine::DateTime& serverTime) {
        FriendsRaidAPI::FetchSelfRaid([seconds, serverTime](const RaidGroup& group,
                                                            const std::vector<Social::StatisticValue>& statistics) {
            FriendshipQuestDetails details;
            // The details serve purely as a check that the raid can be read as a quest; they are
            // discarded afterwards.
            if (group.Data.empty() || !details.Configure(group) || !details.Configure(statistics)) {
                spdlog::warn("[FriendshipQuest] no open quest of yours to expire");
                return;
            }
            // Split the same way as in ExpiryHalves, so that JoinHalves can rebuild the count.
            // Both halves go in one request because they belong to the same instant, and the
            // packed raid value is left out and stays as it is.
            const auto ticks = static_cast<std::uint64_t>(serverTime.AddSeconds(seconds).Ticks());
            backend::Call<calls::UpdateStatistics>(
                {{{FriendsRaidAPI::KEY_TIME_0, static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks))},
                  {FriendsRaidAPI::KEY_TIME_1, static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks >> 32))}}},
                {}, [](const backend::BackendError& error) { Social::NetworkMethods::CheckNetworkError(error); });
        });
    });
}

std::string FriendshipQuestAPI::DifficultyLabel(FriendshipQuestDifficulty difficulty, const std::string& size,
                                                const std::string& font)
{
    using namespace Extensions::Text;
    // The tags nest from the inside out: the coloured difficulty text, then size, then the outer
    // colour, then the font. `size` and `font` are inserted as given.
    std::string sized = fmt::format("<size={}>{}</size>", size, FriendshipQuestExtensions::ToDisplayString(difficulty));
    return Font(Color(sized, DifficultyColor(difficulty)), font);
}

engine::Color FriendshipQuestAPI::DifficultyColor(FriendshipQuestDifficulty)
{
    return {1, 1, 1, 1};
}

std::int32_t FriendshipQuestAPI::Pack(FriendshipQuestType type, FriendshipQuestDifficulty difficulty)
{
    // The row order must match the field indexes ConfigureStatistics reads: open flag, type,
    // difficulty. The leading 1 is what OpenFlag tests. WeaponEnhance on Normal packs to 1 + 2 x 2
    // + 1 x 32 = 37.
    const std::array<CoreExtensions::PackRow, 3> rows{
        {{1, BIT_SIZES[0]}, {static_cast<int>(type), BIT_SIZES[1]}, {static_cast<int>(difficulty), BIT_SIZES[2]}}};
    return CoreExtensions::Pack(rows);
}

} // namespace Brelvik::Tavorin::FriendshipQuest
