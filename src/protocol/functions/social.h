#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::functions {

/// The other player of a friend link.
struct FriendArguments {
    std::string FriendId;
};
BOOST_DESCRIBE_STRUCT(FriendArguments, (), (FriendId))

struct SendFriendRequestArguments {
    /// The receiver's tags for the sender, "Requester|Acquaintance".
    std::string RequesterTag;
    /// The sender's tags for the receiver, "Requestee|Acquaintance".
    std::string RequesteeTag;
    std::string FriendId;
};
BOOST_DESCRIBE_STRUCT(SendFriendRequestArguments, (), (RequesterTag, RequesteeTag, FriendId))

struct SendFriendRequestResult {
    /// False when the players were linked already; the links are left as they were then.
    bool Sent = false;
};
BOOST_DESCRIBE_STRUCT(SendFriendRequestResult, (), (Sent))

struct SendFriendRequest : Function<SendFriendRequestArguments, SendFriendRequestResult> {
    static constexpr std::string_view name = "SendFriendRequest";
};

struct AcceptFriendRequestResult {
    bool Accepted = false;
};
BOOST_DESCRIBE_STRUCT(AcceptFriendRequestResult, (), (Accepted))

struct AcceptFriendRequest : Function<FriendArguments, AcceptFriendRequestResult> {
    static constexpr std::string_view name = "AcceptFriendRequest";
};

/// The answer of the calls that drop a link both ways.
struct FriendRemovedResult {
    bool Removed = false;
};
BOOST_DESCRIBE_STRUCT(FriendRemovedResult, (), (Removed))

/// Refuses a received request or withdraws a sent one.
struct RejectFriendRequest : Function<FriendArguments, FriendRemovedResult> {
    static constexpr std::string_view name = "RejectFriendRequest";
};

struct RemoveFriend : Function<FriendArguments, FriendRemovedResult> {
    static constexpr std::string_view name = "RemoveFriend";
};

struct AddFriendResult {
    bool Added = false;
};
BOOST_DESCRIBE_STRUCT(AddFriendResult, (), (Added))

/// Links two players as friends at once.
struct AddFriend : Function<FriendArguments, AddFriendResult> {
    static constexpr std::string_view name = "AddFriend";
};

/// A statistic as a {"Key", "Value"} pair whose key names the statistic.
struct StatisticEntry {
    std::string Key;
    std::int64_t Value = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticEntry, (), (Key, Value))

struct UpdateSupportCharacterArguments {
    /// The index into the support heroes.
    StatisticEntry SupportCharacterId;
    /// Experience + awaken x 2^28.
    StatisticEntry SupportCharacterData;
};
BOOST_DESCRIBE_STRUCT(UpdateSupportCharacterArguments, (), (SupportCharacterId, SupportCharacterData))

struct UpdateSupportCharacterResult {
    std::int64_t SupportCharacterId = 0;
    std::int64_t SupportCharacterData = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateSupportCharacterResult, (), (SupportCharacterId, SupportCharacterData))

/// Publishes the caller's support hero.
struct UpdateSupportCharacter : Function<UpdateSupportCharacterArguments, UpdateSupportCharacterResult> {
    static constexpr std::string_view name = "UpdateSupportCharacter";
};

struct RewardSupportCharacterArguments {
    /// The lender's player id.
    std::string RewardeeId;
};
BOOST_DESCRIBE_STRUCT(RewardSupportCharacterArguments, (), (RewardeeId))

struct RewardSupportCharacterResult {
    /// False when this lender was thanked in the current window already.
    bool Rewarded = false;
};
BOOST_DESCRIBE_STRUCT(RewardSupportCharacterResult, (), (Rewarded))

/// Thanks the lender of a support hero, once per lender and borrower in each 30-minute window.
struct RewardSupportCharacter : Function<RewardSupportCharacterArguments, RewardSupportCharacterResult> {
    static constexpr std::string_view name = "RewardSupportCharacter";
};

struct RetrieveMatchPartyDataArguments {
    std::string PlayfabId;
};
BOOST_DESCRIBE_STRUCT(RetrieveMatchPartyDataArguments, (), (PlayfabId))

/// One owned item as the arena reads it; empty ids (and " " for the equipment) stand for an empty slot.
struct MatchPartyItem {
    std::string masterId;
    std::string instanceId;
    std::string weaponId = " ";
    std::string accessoryId = " ";
    std::int64_t xpTotalKey = 0;
    std::int64_t tierKey = 0;
    std::int64_t awakenKey = 0;
};
BOOST_DESCRIBE_STRUCT(MatchPartyItem, (), (masterId, instanceId, weaponId, accessoryId, xpTotalKey, tierKey, awakenKey))

/// One hero of the party with its equipped weapon and accessory.
struct MatchPartySlot {
    MatchPartyItem Character;
    MatchPartyItem Weapon;
    MatchPartyItem Accessory;
};
BOOST_DESCRIBE_STRUCT(MatchPartySlot, (), (Character, Weapon, Accessory))

/// Another player's first party joined with their inventory, slot by slot; a player without a stored party
/// gets no result.
struct RetrieveMatchPartyData : Function<RetrieveMatchPartyDataArguments, std::vector<MatchPartySlot>> {
    static constexpr std::string_view name = "RetrieveMatchPartyData";
};

struct RetrieveBaseBuildingsArguments {
    std::string PlayfabId;
};
BOOST_DESCRIBE_STRUCT(RetrieveBaseBuildingsArguments, (), (PlayfabId))

/// One building of a player's base as others may see it.
struct BaseBuildingLevel {
    std::string masterId;
    /// The base's own id of the building ("goldMine.0").
    std::string instanceId;
    std::int64_t upgradeLevel = 0;
};
BOOST_DESCRIBE_STRUCT(BaseBuildingLevel, (), (masterId, instanceId, upgradeLevel))

/// The buildings of a player's base with their levels, for his profile; anyone may read them.
struct RetrieveBaseBuildings : Function<RetrieveBaseBuildingsArguments, std::vector<BaseBuildingLevel>> {
    static constexpr std::string_view name = "RetrieveBaseBuildings";
};

} // namespace tavorin::protocol::functions
