/*
 * Runs friendship raids from opening to payout and serves the shared group data behind them. A
 * handler first takes a Raid, a snapshot of the group's entries and the expiry, checks it, and
 * then writes to the stores; the snapshot does not follow those writes. The group and the
 * creator's statistics describe the same raid, so Start and Close change both.
 * LoadFriendshipQuests supplies the templates that OpenRaid and OpenSeededQuest work from, so it
 * has to run before either.
 */
#include "service/functions/social/raids.h"

#include "protocol/calls/shared_groups.h"
#include "protocol/functions/raids.h"
#include "protocol/record.h"
#include "service/api/call_table.h"
#include "service/economy/ledger.h"
#include "service/social/friend_tags.h"

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <charconv>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;
namespace wire = protocol::functions;
namespace calls = protocol::calls;

namespace {

// A raid lives in the shared group of its creator's id: "Rewards" holds its milestones, and every other entry is a
// participant's contribution. The creator's statistics carry the packed quest ("FriendRaid", bit 0 = open) and the
// expiry's ticks in two signed halves, which is how his friends find it in their friends list.
const std::string rewardsKey = "Rewards";
const std::string raidKey = "FriendRaid";
const std::string expiryLowKey = "FriendRaidTime0";
const std::string expiryHighKey = "FriendRaidTime1";
const std::string startedKey = "friendship_quests_started";
const std::string joinedKey = "friendship_quests_joined";
const std::string finishedKey = "friendship_quests_finished";
// LoadFriendshipQuests demands this tag on each milestone's reward.
constexpr std::string_view giftTag = "InboxGift";

// Ticks are units of 100 nanoseconds counted from the start of year 1, as in .NET.
constexpr std::int64_t ticksPerSecond = 10'000'000;
// Seconds from the start of year 1 to the start of 1970; subtracting them turns tick time into
// Unix time.
constexpr std::int64_t unixEpochSeconds = 62'135'596'800;
constexpr std::int64_t raidSeconds = 3 * 60 * 60;
// The game reads the server time before it opens a raid; its answer may be a little old.
constexpr std::int64_t openSlackSeconds = 5 * 60;
// A battle started just before the expiry still counts when it is won.
constexpr std::int64_t exitGraceSeconds = 30 * 60;
constexpr std::size_t maxFriends = 500;

// Joins the two halves into Unix seconds. Each goes through uint32 first; otherwise the sign bits
// of a negative low half would overwrite the high one. For low -1 and high 0 the ticks are
// 4294967295, which is 429 whole seconds, and the result is 429 - 62135596800. A player without
// the statistics has 0 in both halves, which lies far in the past.
std::int64_t ExpirySeconds(std::int64_t low, std::int64_t high)
{
    const auto ticks =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) | static_cast<std::uint32_t>(low);
    return static_cast<std::int64_t>(ticks / ticksPerSecond) - unixEpochSeconds;
}

std::int64_t StatisticOf(Context& context, const std::string& playerId, const std::string& name)
{
    auto row = context.statistics.Find(playerId, name);
    return row ? row->value : 0;
}

// Adds one and stops at the largest signed 32-bit value, so a full counter stays there and does
// not wrap. The sum is made in 64 bits, so it cannot overflow before the limit applies.
void Count(Context& context, const std::string& playerId, const std::string& name)
{
    context.statistics.Set(playerId, name,
                           std::min<std::int64_t>(StatisticOf(context, playerId, name) + 1, 2147483647));
}

// The whole text must be a number: "12" gives 12, while "12x" and empty text give nothing. This is
// stricter than from_chars alone, which would accept the leading digits.
std::optional<std::int64_t> Decimal(const std::string& text)
{
    std::int64_t value = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// One raid as the functions see it: its group's entries, its score and its expiry.
struct Raid {
    // The shared group's id and the creator's player id at once, which is why the statistics are
    // looked up under it.
    std::string id;
    // A copy taken when the raid was read; later writes to the group do not show here.
    std::vector<storage::SharedGroupRow> rows;
    // Unix seconds, compared directly with context.now.
    std::int64_t expiresAt = 0;

    // Says whether the raid has entries, not whether it still runs: an expired raid stays open
    // until Close clears its group.
    bool Open() const { return !rows.empty(); }

    // The pointer leads into `rows`, so it is valid as long as this Raid lives and its rows are
    // not changed.
    const storage::SharedGroupRow* Entry(const std::string& key) const
    {
        auto found = std::ranges::find(rows, key, &storage::SharedGroupRow::key);
        return found == rows.end() ? nullptr : &*found;
    }

    // Adds up the contributions, leaving out the milestones' entry. Players with "2" and "1" make
    // a score of 3, and an entry that is not a number counts as 0.
    std::int64_t Score() const
    {
        std::int64_t score = 0;
        for (const auto& row : rows)
            if (row.key != rewardsKey)
                score += Decimal(row.value).value_or(0);
        return score;
    }

    std::vector<wire::RaidRewardRecord> Milestones() const
    {
        // Text that does not parse leaves the list empty, and such a raid cannot count as
        // complete, so it can be closed only after its expiry.
        std::vector<wire::RaidRewardRecord> milestones;
        if (const auto* stored = Entry(rewardsKey)) {
            boost::system::error_code error;
            auto parsed = json::parse(stored->value, error);
            if (!error)
                (void)protocol::FromJson(parsed, milestones);
        }
        // Callers depend on the ascending order: Close keeps the last milestone reached, and
        // CloseRaid takes the last one as the goal.
        std::ranges::stable_sort(milestones, {}, &wire::RaidRewardRecord::targetScore);
        return milestones;
    }
};

/// The raid a caller names; he must belong to its group.
Raid MemberRaid(Context& context, const std::string& named)
{
    const auto& id = args::Limit("SharedGroupId", named, 32);
    // An unknown group and one the caller does not belong to get the same refusal.
    if (!context.sharedGroups.Exists(id) || !context.sharedGroups.IsMember(id, context.playerId))
        Refuse(ErrorCode::ContainerNotOwned, "You were not invited to this quest.");
    return {id, context.sharedGroups.Data(id),
            ExpirySeconds(StatisticOf(context, id, expiryLowKey), StatisticOf(context, id, expiryHighKey))};
}

// Refuses a raid whose group has been emptied. The expiry is left to the callers because their
// limits differ: entering stops at the expiry, a won battle has a grace period, and closing early
// needs the goal.
Raid OpenMemberRaid(Context& context, const std::string& named)
{
    auto raid = MemberRaid(context, named);
    if (!raid.Open())
        Refuse(ErrorCode::ContainerNotOwned, "This quest has already been closed.");
    return raid;
}

// Finds the quest by its packed number and compares the sent milestones with its own, position by
// position. OpenRaid stores the milestones as the caller sent them, so this comparison is what
// ties the stored ones to the quest.
const FriendshipQuestTemplate& QuestTemplate(Context& context, const wire::OpenRaidArguments& arguments)
{
    auto found =
        std::ranges::find(context.content.friendshipQuests, arguments.RaidData, &FriendshipQuestTemplate::raidData);
    if (found == context.content.friendshipQuests.end())
        Refuse(ErrorCode::InvalidArguments, "argument RaidData names no friendship quest");
    const auto& milestones = found->milestones;
    // Comparing the sizes first keeps the index below within both lists.
    bool same = arguments.Rewards.size() == milestones.size();
    for (std::size_t i = 0; same && i < milestones.size(); ++i)
        same = arguments.Rewards[i].targetScore == milestones[i].targetScore &&
               arguments.Rewards[i].rewardId == milestones[i].rewardId &&
               arguments.Rewards[i].iconKey == milestones[i].iconKey;
    if (!same)
        Refuse(ErrorCode::InvalidArguments, "argument Rewards must be the quest's own milestones");
    return *found;
}

/// Opens a raid in the creator's group, whose members are then only the creator.
void Start(Context& context, const std::string& creator, const std::string& rewards, std::int64_t raidData,
           std::int64_t low, std::int64_t high)
{
    context.sharedGroups.KeepOnlyOwner(creator);
    // This entry is what makes Open() true, even before anyone has contributed.
    context.sharedGroups.Set(creator, rewardsKey, rewards, context.now, creator);
    context.statistics.Set(creator, raidKey, raidData);
    context.statistics.Set(creator, expiryLowKey, low);
    context.statistics.Set(creator, expiryHighKey, high);
    Count(context, creator, startedKey);
}

// Reads the caller's own link. A pending request carries the Acquaintance tag in both directions,
// so it does not count as a friendship yet.
bool AcceptedFriends(Context& context, const std::string& friendId)
{
    auto link = context.friends.Find(context.playerId, friendId);
    return link && !Holds(ReadTagLines(link->tags), {"Acquaintance"});
}

// Opens the caller's raid for those of the named players who are his accepted friends. The milestones must be one
// of the game's quests, and the expiry about three hours from now.
std::optional<wire::OpenRaidResult> OpenRaid(Context& context, const wire::OpenRaidArguments& arguments)
{
    args::Limit("FriendIds", arguments.FriendIds, maxFriends);
    QuestTemplate(context, arguments);
    const auto& self = context.playerId;
    context.sharedGroups.Create(self);
    // Any entry left counts as an open raid, even one past its expiry; that raid has to be closed
    // before a new one can start.
    if (!context.sharedGroups.Data(self).empty())
        Refuse(ErrorCode::InvalidRequest, "You already have an open friendship quest.");
    // The halves must fit signed 32-bit numbers, the form in which the statistics hold them.
    auto low = args::Range("Expiration.A", arguments.Expiration.A, -2147483648LL, 2147483647);
    auto high = args::Range("Expiration.B", arguments.Expiration.B, -2147483648LL, 2147483647);
    auto expiresAt = ExpirySeconds(low, high);
    // The upper limit is 10800 + 300 = 11100 seconds ahead. At a time of 1000, expiries from 1001
    // to 12100 are accepted.
    if (expiresAt <= context.now || expiresAt > context.now + raidSeconds + openSlackSeconds)
        Refuse(ErrorCode::InvalidArguments, "argument Expiration must lie about three hours ahead");

    Start(context, self, json::serialize(protocol::ToJson(arguments.Rewards)), arguments.RaidData, low, high);
    // Players who are not accepted friends are passed over without an error, so the caller learns
    // from the returned members who was let in.
    for (const auto& friendId : arguments.FriendIds)
        if (friendId != self && AcceptedFriends(context, friendId))
            context.sharedGroups.AddMember(self, friendId);
    return wire::OpenRaidResult{context.sharedGroups.Members(self)};
}

// An entry under the caller's id is what "took part" means when the raid closes.
std::optional<wire::RaidContributionResult> EnterRaid(Context& context, const wire::SharedGroupArguments& arguments)
{
    auto raid = OpenMemberRaid(context, arguments.SharedGroupId);
    if (context.now >= raid.expiresAt)
        Refuse(ErrorCode::ContainerNotOwned, "This quest has expired.");
    const auto* entry = raid.Entry(context.playerId);
    // Entering again keeps the contribution and does not raise the joined counter a second time.
    // The creator gets an entry too, but his own raid does not count as joined.
    if (entry == nullptr) {
        context.sharedGroups.Set(raid.id, context.playerId, "0", context.now, context.playerId);
        if (raid.id != context.playerId)
            Count(context, context.playerId, joinedKey);
    }
    // The score comes from the snapshot taken before the write, which is still right because a new
    // entry adds 0.
    return wire::RaidContributionResult{entry ? Decimal(entry->value).value_or(0) : 0, raid.Score()};
}

std::optional<wire::RaidContributionResult> ExitRaid(Context& context, const wire::ExitRaidArguments& arguments)
{
    // The range allows exactly 1, so one call adds one point.
    auto amount = args::Range("Amount", arguments.Amount, 1, 1);
    auto raid = OpenMemberRaid(context, arguments.SharedGroupId);
    const auto* entry = raid.Entry(context.playerId);
    if (entry == nullptr)
        Refuse(ErrorCode::InvalidRequest, "You have not entered this quest.");
    // With an expiry at 10000 the last accepted second is 11799. The grace period ends early if
    // someone closes the raid in the meantime, since OpenMemberRaid then refuses.
    if (context.now >= raid.expiresAt + exitGraceSeconds)
        Refuse(ErrorCode::ContainerNotOwned, "This quest has expired.");
    auto contribution = Decimal(entry->value).value_or(0) + amount;
    context.sharedGroups.Set(raid.id, context.playerId, std::to_string(contribution), context.now, context.playerId);
    // The snapshot lacks the point just written, so it is added here. With 2 points of the
    // caller's and 3 of others, the answer is a contribution of 3 and a score of 6.
    return wire::RaidContributionResult{contribution, raid.Score() + amount};
}

/// Pays every participant the highest milestone reached, empties the group and clears the open flag.
wire::CloseRaidResult Close(Context& context, const Raid& raid)
{
    auto milestones = raid.Milestones();
    auto score = raid.Score();
    wire::CloseRaidResult result;
    // The milestones ascend, so each match overwrites a lower one. With targets 5, 10 and 20 and a
    // score of 12, the reward of target 10 remains.
    for (const auto& milestone : milestones)
        if (milestone.targetScore <= score)
            result.RewardId = milestone.rewardId;
    // Below the first milestone there is no gift, but the participants' finished counters still go
    // up.
    const auto* gift = result.RewardId.empty() ? nullptr : context.content.Item(result.RewardId);
    for (const auto& row : raid.rows) {
        // Skips the milestones' entry and participants whose account no longer exists.
        if (row.key == rewardsKey || !context.accounts.Exists(row.key))
            continue;
        if (gift != nullptr) {
            Ledger(context, row.key).GrantItem(gift->itemId, 1, {});
            result.Rewarded.push_back(row.key);
        }
        Count(context, row.key, finishedKey);
    }
    // Emptying the group is what ends the raid: a later CloseRaid finds no entries and is refused,
    // so the gifts are not paid again.
    context.sharedGroups.Clear(raid.id);
    context.statistics.Set(raid.id, raidKey, 0);
    return result;
}

// Any member may close a raid once it has expired or reached its goal; every participant gets the highest reached
// milestone's gift in his inventory, where the inbox finds it.
std::optional<wire::CloseRaidResult> CloseRaid(Context& context, const wire::SharedGroupArguments& arguments)
{
    auto raid = OpenMemberRaid(context, arguments.SharedGroupId);
    auto milestones = raid.Milestones();
    auto score = raid.Score();
    // The goal is the highest target, not the first one. Without milestones back() must not be
    // called, and the raid is not complete.
    bool complete = !milestones.empty() && score >= milestones.back().targetScore;
    if (context.now < raid.expiresAt && !complete)
        Refuse(ErrorCode::InvalidRequest, "This quest is still running.");
    return Close(context, raid);
}

std::optional<wire::FlagInvalidFriendRaidResult> FlagInvalidFriendRaid(Context& context,
                                                                       const wire::SharedGroupArguments& arguments)
{
    // Uses MemberRaid because it looks for a raid that is already closed, which OpenMemberRaid
    // would refuse. It clears the creator's statistic when that still has the open bit set
    // although the group has no entries.
    auto raid = MemberRaid(context, arguments.SharedGroupId);
    bool cleared = !raid.Open() && (StatisticOf(context, raid.id, raidKey) & 1) != 0;
    if (cleared)
        context.statistics.Set(raid.id, raidKey, 0);
    return wire::FlagInvalidFriendRaidResult{cleared};
}

// The positions in these two lists are packed into raidData by LoadFriendshipQuests. Reordering
// them changes the numbers of existing quests, so new names belong at the end.
constexpr std::array<std::string_view, 3> questTypes = {"HeroFragment", "HeroPowerup", "WeaponEnhance"};
constexpr std::array<std::string_view, 3> questDifficulties = {"Easy", "Normal", "Hard"};

// A quest's rewards reach the inbox when it closes; this only notes the quest in the player's events.
std::optional<wire::RewardFriendshipQuestResult>
RewardFriendshipQuest(Context& context, const wire::RewardFriendshipQuestArguments& arguments)
{
    if (std::ranges::find(questTypes, args::Limit("QuestType", arguments.QuestType, 32)) == questTypes.end())
        Refuse(ErrorCode::InvalidArguments, "argument QuestType names no quest type");
    if (std::ranges::find(questDifficulties, args::Limit("QuestDifficulty", arguments.QuestDifficulty, 32)) ==
        questDifficulties.end())
        Refuse(ErrorCode::InvalidArguments, "argument QuestDifficulty names no difficulty");
    context.events.Write(context.playerId, "player_rewarded_friendship_quest",
                         json::serialize(protocol::ToJson(arguments)), context.now);
    return wire::RewardFriendshipQuestResult{false};
}

calls::GetSharedGroupDataResult GetSharedGroupData(Context& context,
                                                   const calls::GetSharedGroupDataArguments& arguments)
{
    const auto& id = args::Limit("SharedGroupId", arguments.SharedGroupId, 32);
    // An omitted Keys is passed on as an empty list.
    const auto keys = arguments.Keys ? args::Limit("Keys", *arguments.Keys) : std::vector<std::string>{};
    if (!context.sharedGroups.Exists(id) || !context.sharedGroups.IsMember(id, context.playerId))
        Refuse(ErrorCode::ContainerNotOwned, "no such shared group of yours");
    calls::GetSharedGroupDataResult result;
    for (const auto& row : context.sharedGroups.Data(id, keys))
        result.Data.Set(row.key, {row.value, IsoTime(row.updatedAt), row.updatedBy});
    // Members are filled in on request; an omitted GetMembers counts as false.
    if (arguments.GetMembers.value_or(false))
        result.Members = context.sharedGroups.Members(id);
    return result;
}

} // namespace

// The seeded friend's quest is one raid that every newcomer is invited to: an expired one is closed (its
// participants get their gifts) and a fresh one of the first template opened for three hours.
void OpenSeededQuest(Context& context, const std::string& creatorId, const std::string& newcomer)
{
    // Without a quest template or the creator's account nothing is written, and the newcomer is
    // not invited.
    if (context.content.friendshipQuests.empty() || !context.accounts.Exists(creatorId))
        return;
    context.sharedGroups.Create(creatorId);
    Raid raid{
        creatorId, context.sharedGroups.Data(creatorId),
        ExpirySeconds(StatisticOf(context, creatorId, expiryLowKey), StatisticOf(context, creatorId, expiryHighKey))};
    if (raid.Open() && context.now >= raid.expiresAt)
        Close(context, raid);
    // Close does not change the snapshot, so Open() still reports the old entries. The expiry is
    // therefore tested again, or no new raid would follow the one just closed.
    if (!raid.Open() || context.now >= raid.expiresAt) {
        const auto& quest = context.content.friendshipQuests.front();
        json::array rewards;
        // The field names must be those of RaidRewardRecord, since Milestones() reads this text
        // back into that type.
        for (const auto& milestone : quest.milestones)
            rewards.push_back({{"targetScore", milestone.targetScore},
                               {"rewardId", milestone.rewardId},
                               {"iconKey", milestone.iconKey}});
        // The reverse of ExpirySeconds: three hours from now, moved from Unix time to year 1 and
        // scaled to ticks.
        const auto ticks = static_cast<std::uint64_t>((context.now + raidSeconds + unixEpochSeconds) * ticksPerSecond);
        // Each half is stored as a signed 32-bit number, the same form OpenRaid accepts. A low
        // half of 4294967295 is stored as -1, and ExpirySeconds turns it back.
        Start(context, creatorId, json::serialize(rewards), quest.raidData,
              static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks)),
              static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks >> 32)));
    }
    // Has to follow Start, whose KeepOnlyOwner would remove the newcomer again. He is added
    // whether the raid is new or still running.
    context.sharedGroups.AddMember(creatorId, newcomer);
}

// SocialModule's registration calls this, as the handlers above are not visible outside this
// source.
void RegisterRaids(CallTable& table)
{
    table.Add<wire::OpenRaid>(OpenRaid);
    table.Add<wire::EnterRaid>(EnterRaid);
    table.Add<wire::ExitRaid>(ExitRaid);
    table.Add<wire::CloseRaid>(CloseRaid);
    table.Add<wire::FlagInvalidFriendRaid>(FlagInvalidFriendRaid);
    table.Add<wire::RewardFriendshipQuest>(RewardFriendshipQuest);
    table.Add<calls::GetSharedGroupData>(GetSharedGroupData);
}

// Builds the quest templates from the definitions and checks them. The catalog must be loaded
// before, because each reward is looked up in it. The order of the ids matters as well:
// OpenSeededQuest uses the first template.
void LoadFriendshipQuests(TitleContent& content, const Definitions& definitions)
{
    for (const auto& id : definitions.IdsOf("FriendshipQuestRewards")) {
        auto type = std::ranges::find(questTypes, definitions.Text(id, "questType"));
        auto difficulty = std::ranges::find(questDifficulties, definitions.Text(id, "questDifficulty"));
        if (type == questTypes.end())
            definitions.Fail(id, "questType", "names no quest type");
        if (difficulty == questDifficulties.end())
            definitions.Fail(id, "questDifficulty", "names no difficulty");
        // Bit 0 is the open flag, the type's position starts at bit 1 and the difficulty's at bit
        // 5. HeroPowerup at Hard gives 1 + 1 * 2 + 2 * 32 = 67. Both names must have been found,
        // or the subtractions would yield a position past the list.
        FriendshipQuestTemplate quest{
            1 + (type - questTypes.begin()) * 2 + (difficulty - questDifficulties.begin()) * 32, {}};
        // QuestTemplate finds a quest by this number alone, so a second quest with the same one
        // could not be reached.
        if (std::ranges::find(content.friendshipQuests, quest.raidData, &FriendshipQuestTemplate::raidData) !=
            content.friendshipQuests.end())
            definitions.Fail(id, "questType", "repeats another quest's type and difficulty");
        const auto& rewards = definitions.List(id, "rewards");
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const std::string at = fmt::format("rewards.{}", i);
            const auto* entry = rewards[i].if_object();
            const auto* target = entry ? entry->if_contains("targetScore") : nullptr;
            const auto* reward = entry ? entry->if_contains("rewardId") : nullptr;
            const auto* icon = entry ? entry->if_contains("iconKey") : nullptr;
            // A target of 5.0 is refused, as JSON reads it as a floating-point number. The minimum
            // of 1 means that a raid with a score of 0 earns no gift.
            if (target == nullptr || !target->is_int64() || target->get_int64() < 1)
                definitions.Fail(id, at + ".targetScore", "must be a whole number from 1");
            QuestMilestone milestone{target->get_int64(),
                                     reward && reward->is_string() ? std::string(reward->get_string()) : "",
                                     icon && icon->is_string() ? std::string(icon->get_string()) : ""};
            // The null test has to come first, because the tag search reads through the pointer.
            // An icon that is missing is accepted and stays empty, but the reward must exist and
            // carry the tag.
            const auto* gift = content.Item(milestone.rewardId);
            if (gift == nullptr || std::ranges::find(gift->tags, giftTag) == gift->tags.end())
                definitions.Fail(id, at + ".rewardId", "must be a catalog item tagged InboxGift");
            quest.milestones.push_back(std::move(milestone));
        }
        content.friendshipQuests.push_back(std::move(quest));
    }
}

} // namespace tavorin::service::functions
