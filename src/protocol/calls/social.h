/*
 * Declares the calls by which a player reads and changes his friends, profile, display name,
 * avatar and account details. Each call is a type deriving from Call with its argument and result
 * records, and a name constant holding the call's own name. The records are plain data whose
 * members are listed again for Boost.Describe, so generic code can walk them by name. The profile
 * types shared with the leaderboards come from profiles.h.
 */
#pragma once

#include "protocol/calls/profiles.h"
#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

// All three fields are optional, so a flag left out stays distinct from one sent as false.
struct GetFriendsArguments {
    std::optional<bool> IncludeFacebookFriends;
    std::optional<bool> IncludeSteamFriends;
    std::optional<ProfileConstraintsRecord> ProfileConstraints;
};
// A member missing from this list still compiles, but code that walks the description would not
// see it; change the struct and its list together.
BOOST_DESCRIBE_STRUCT(GetFriendsArguments, (), (IncludeFacebookFriends, IncludeSteamFriends, ProfileConstraints))

struct FriendRecord {
    std::string FriendPlayerId;
    std::string TitleDisplayName;
    /// The tags of the friendship, one a line.
    std::vector<std::string> Tags;
    // In a ListedProfile a nameless player shows "", whereas PlayerProfileRecord leaves the name
    // out.
    ListedProfile Profile;
};
BOOST_DESCRIBE_STRUCT(FriendRecord, (), (FriendPlayerId, TitleDisplayName, Tags, Profile))

struct GetFriendsResult {
    std::vector<FriendRecord> Friends;
};
BOOST_DESCRIBE_STRUCT(GetFriendsResult, (), (Friends))

struct GetFriends : Call<GetFriendsArguments, GetFriendsResult> {
    static constexpr std::string_view name = "GetFriends";
};

// Shared by AddFriend and RemoveFriend, so a field added here appears in both calls.
struct FriendArguments {
    std::string FriendPlayerId;
};
BOOST_DESCRIBE_STRUCT(FriendArguments, (), (FriendPlayerId))

struct AddFriendResult {
    // Starts false, so a result that nobody fills in reports nothing created.
    bool Created = false;
};
BOOST_DESCRIBE_STRUCT(AddFriendResult, (), (Created))

struct AddFriend : Call<FriendArguments, AddFriendResult> {
    static constexpr std::string_view name = "AddFriend";
};

// The result is Nothing: unlike AddFriend, this call has no flag to tell whether anything changed.
struct RemoveFriend : Call<FriendArguments, Nothing> {
    static constexpr std::string_view name = "RemoveFriend";
};

struct GetPlayerProfileArguments {
    /// The caller's own profile when left out.
    std::optional<std::string> PlayerId;
    std::optional<ProfileConstraintsRecord> ProfileConstraints;
};
BOOST_DESCRIBE_STRUCT(GetPlayerProfileArguments, (), (PlayerId, ProfileConstraints))

/// A player's profile; the name is left out while the player has none.
struct PlayerProfileRecord {
    std::string PlayerId;
    std::string AvatarUrl;
    std::vector<ProfileStatistic> Statistics;
    // Optional rather than "", so an empty value here means that there is no name.
    std::optional<std::string> DisplayName;
};
BOOST_DESCRIBE_STRUCT(PlayerProfileRecord, (), (PlayerId, AvatarUrl, Statistics, DisplayName))

struct GetPlayerProfileResult {
    PlayerProfileRecord PlayerProfile;
};
BOOST_DESCRIBE_STRUCT(GetPlayerProfileResult, (), (PlayerProfile))

struct GetPlayerProfile : Call<GetPlayerProfileArguments, GetPlayerProfileResult> {
    static constexpr std::string_view name = "GetPlayerProfile";
};

struct UpdateDisplayNameArguments {
    /// 3 to 25 characters, not taken by another player.
    std::string DisplayName;
};
BOOST_DESCRIBE_STRUCT(UpdateDisplayNameArguments, (), (DisplayName))

struct UpdateDisplayNameResult {
    std::string DisplayName;
};
BOOST_DESCRIBE_STRUCT(UpdateDisplayNameResult, (), (DisplayName))

struct UpdateDisplayName : Call<UpdateDisplayNameArguments, UpdateDisplayNameResult> {
    static constexpr std::string_view name = "UpdateDisplayName";
};

// The text is called ImageUrl here but AvatarUrl in the profile and account records. Described
// names follow the member names, so renaming one to match the other changes what reflecting code
// sees.
struct UpdateAvatarUrlArguments {
    /// Any short text; the game stores an avatar's id here.
    std::string ImageUrl;
};
BOOST_DESCRIBE_STRUCT(UpdateAvatarUrlArguments, (), (ImageUrl))

struct UpdateAvatarUrl : Call<UpdateAvatarUrlArguments, Nothing> {
    static constexpr std::string_view name = "UpdateAvatarUrl";
};

struct GetAccountInfoArguments {
    /// Finds the player by display name; takes precedence over PlayerId.
    std::optional<std::string> TitleDisplayName;
    /// The caller's own account when neither is given.
    std::optional<std::string> PlayerId;
};
BOOST_DESCRIBE_STRUCT(GetAccountInfoArguments, (), (TitleDisplayName, PlayerId))

struct AccountTitleInfo {
    // A plain string cannot be left out, so a missing name can only show as empty text here.
    std::string DisplayName;
    std::string AvatarUrl;
};
BOOST_DESCRIBE_STRUCT(AccountTitleInfo, (), (DisplayName, AvatarUrl))

/// Present when a network is linked. Identities are kept hashed, so the service names no id.
struct LinkedFacebookInfo {
    std::optional<std::string> FacebookId;
};
BOOST_DESCRIBE_STRUCT(LinkedFacebookInfo, (), (FacebookId))

struct LinkedGoogleInfo {
    std::optional<std::string> GoogleId;
};
BOOST_DESCRIBE_STRUCT(LinkedGoogleInfo, (), (GoogleId))

struct LinkedGameCenterInfo {
    std::optional<std::string> GameCenterId;
};
BOOST_DESCRIBE_STRUCT(LinkedGameCenterInfo, (), (GameCenterId))

struct AccountInfoRecord {
    std::string PlayerId;
    std::string Username;
    AccountTitleInfo TitleInfo;
    // Two levels of optional tell three cases apart: no record means not linked, a record without
    // an id means linked but unnamed, and a record with an id would name it. The two fields below
    // work alike.
    std::optional<LinkedFacebookInfo> FacebookInfo;
    std::optional<LinkedGoogleInfo> GoogleInfo;
    std::optional<LinkedGameCenterInfo> GameCenterInfo;
};
// The nested records are described above as well, which lets generic code descend from this one
// into each of them.
BOOST_DESCRIBE_STRUCT(AccountInfoRecord, (), (PlayerId, Username, TitleInfo, FacebookInfo, GoogleInfo, GameCenterInfo))

struct GetAccountInfoResult {
    AccountInfoRecord AccountInfo;
};
BOOST_DESCRIBE_STRUCT(GetAccountInfoResult, (), (AccountInfo))

struct GetAccountInfo : Call<GetAccountInfoArguments, GetAccountInfoResult> {
    static constexpr std::string_view name = "GetAccountInfo";
};

} // namespace tavorin::protocol::calls
