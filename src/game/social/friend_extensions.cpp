/*
 * Turns backend friend and leaderboard records into the game's own types, and reads, writes and
 * filters by the tag lines on a friend link. Tags travel as names joined by '|', and reading a
 * line splits it again and compares whole parts. The filters build on that reading: "Acquaintance"
 * keeps a link out of the accepted group, and it must share a line with a direction tag to make
 * the link pending. A link tagged "Acquaintance" alone is thus in neither group. Nothing here
 * keeps state between calls.
 */
#include "game/social/friend_extensions.h"

#include <boost/json.hpp>
#include <ranges>
#include <spdlog/spdlog.h>

namespace Brelvik::Social::Friends {

namespace json = boost::json;

namespace {

// ToList walks this table, so the row order and not the bit values decides the order of names:
// Requester | Requestee is 3 and becomes "Requestee|Requester".
constexpr std::pair<FriendTags, const char*> order[] = {{FriendTags::Requestee, "Requestee"},
                                                        {FriendTags::Requester, "Requester"},
                                                        {FriendTags::Acquaintance, "Acquaintance"},
                                                        {FriendTags::Item, "Item"}};

// Empty parts are kept, so "Item||Requester" gives three parts, the middle one empty.
std::vector<std::string> Split(std::string_view line)
{
    std::vector<std::string> parts;
    for (auto part : line | std::views::split(FriendExtensions::delimiter))
        parts.emplace_back(part.begin(), part.end());
    return parts;
}

std::string Join(const std::vector<std::string>& parts)
{
    std::string line;
    for (std::size_t i = 0; i < parts.size(); ++i)
        line += (i ? "|" : "") + parts[i];
    return line;
}

// Tests presence before emptiness; the filters rely on this result before they dereference Tags.
bool HasLines(const FriendInfo& link)
{
    return link.Tags && !link.Tags->empty();
}

} // namespace

FriendInfo FriendInfo::From(const tavorin::protocol::calls::FriendRecord& record)
{
    return {record.FriendPlayerId, record.TitleDisplayName, record.Tags,
            backend::PlayerProfileModel::From(record.Profile)};
}

PlayerLeaderboardEntry PlayerLeaderboardEntry::From(const tavorin::protocol::calls::LeaderboardRow& row)
{
    return {row.PlayerId, row.DisplayName, static_cast<int>(row.Position), static_cast<int>(row.StatValue),
            backend::PlayerProfileModel::From(row.Profile)};
}

std::vector<std::string> FriendExtensions::ToList(FriendTags tags)
{
    std::vector<std::string> names;
    for (const auto& [flag, name] : order)
        if (Flagged(tags, flag))
            names.emplace_back(name);
    return names;
}

std::string FriendExtensions::Tagline(FriendTags tags)
{
    return Join(ToList(tags));
}

std::string FriendExtensions::AppendTag(const std::string& line, const std::string& tag)
{
    if (Flagged(line, tag))
        return line;
    return line + delimiter + tag;
}

// Takes out the first match only. Rejoining the parts leaves no stray delimiter:
// "Requester|Acquaintance" without "Requester" is "Acquaintance". A line without the tag comes
// back unchanged.
std::string FriendExtensions::RemoveTag(const std::string& line, const std::string& tag)
{
    auto parts = Split(line);
    if (auto found = std::ranges::find(parts, tag); found != parts.end())
        parts.erase(found);
    return Join(parts);
}

bool FriendExtensions::Flagged(std::string_view line, std::string_view tag)
{
    auto parts = Split(line);
    return std::ranges::find(parts, tag) != parts.end();
}

// An empty tag list is met by any line.
bool FriendExtensions::Flagged(std::string_view line, const std::vector<std::string>& tags)
{
    return std::ranges::all_of(tags, [&](const std::string& tag) { return Flagged(line, tag); });
}

bool FriendExtensions::Flagged(const std::vector<std::string>& lines, std::string_view tag)
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return Flagged(line, tag); });
}

// One single line has to hold all the tags: {"Requester|Acquaintance"} meets both names,
// {"Requester", "Acquaintance"} does not.
bool FriendExtensions::Flagged(const std::vector<std::string>& lines, const std::vector<std::string>& tags)
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return Flagged(line, tags); });
}

// One shared bit is enough, and None matches nothing, not even None.
bool FriendExtensions::Flagged(FriendTags a, FriendTags b)
{
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

bool FriendExtensions::Flagged(FriendFetch a, FriendFetch b)
{
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

bool FriendExtensions::Flagged(const FriendInfo& link, FriendTags tags)
{
    if (!link.Tags)
        return false;
    // Rebuilds the direction bits from the names. A link with "Requester|Acquaintance" gives 1,
    // which matches tags of 5 (1 | 4) but not Acquaintance (4) alone.
    std::int32_t value = 0;
    if (Flagged(*link.Tags, "Requestee"))
        value |= 2;
    if (Flagged(*link.Tags, "Requester"))
        value |= 1;
    return (value & static_cast<std::int32_t>(tags)) != 0;
}

std::vector<FriendInfo> FriendExtensions::GetAcceptedFriends(const std::vector<FriendInfo>& links)
{
    if (links.empty())
        spdlog::info("No friends of player.");
    std::vector<FriendInfo> accepted;
    // HasLines comes first because Tags may be absent; such a link counts as accepted.
    for (const auto& link : links)
        if (!HasLines(link) || !Flagged(*link.Tags, "Acquaintance"))
            accepted.push_back(link);
    return accepted;
}

std::vector<FriendInfo> FriendExtensions::GetPendingFriends(const std::vector<FriendInfo>& links, bool selfRequested)
{
    if (links.empty())
        spdlog::info("No friend requests to player.");
    // Both names go to the overload that wants them on the same line.
    const std::vector<std::string> wanted{selfRequested ? "Requestee" : "Requester", "Acquaintance"};
    std::vector<FriendInfo> pending;
    for (const auto& link : links)
        if (HasLines(link) && Flagged(*link.Tags, wanted))
            pending.push_back(link);
    return pending;
}

std::vector<FriendInfo> FriendExtensions::Filter(const std::vector<FriendInfo>& links, FriendFetch fetchType)
{
    // Returns before the grouping, which would change the order, lose links that fit neither
    // group, and repeat a link whose line holds both direction tags with "Acquaintance".
    if (fetchType == FriendFetch::All)
        return links;
    std::vector<FriendInfo> selected;
    auto append = [&](const std::vector<FriendInfo>& group) {
        selected.insert(selected.end(), group.begin(), group.end());
    };
    if (Flagged(fetchType, FriendFetch::Accepted))
        append(GetAcceptedFriends(links));
    if (Flagged(fetchType, FriendFetch::Requestees))
        append(GetPendingFriends(links, true));
    if (Flagged(fetchType, FriendFetch::Requesters))
        append(GetPendingFriends(links, false));
    return selected;
}

backend::PlayerProfileModel ProfileOf(const FriendInfo& link)
{
    if (link.Profile)
        return *link.Profile;
    backend::PlayerProfileModel profile;
    profile.PlayerId = link.FriendPlayerId;
    profile.DisplayName = link.TitleDisplayName;
    return profile;
}

backend::PlayerProfileModel ProfileOf(const PlayerLeaderboardEntry& row)
{
    if (row.Profile)
        return *row.Profile;
    backend::PlayerProfileModel profile;
    profile.PlayerId = row.PlayFabId;
    profile.DisplayName = row.DisplayName;
    return profile;
}

} // namespace Brelvik::Social::Friends
