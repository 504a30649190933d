/*
 * Declares the handlers for friends, support characters, match parties and base buildings, which
 * SocialModule's registration binds to their wire calls. They share one shape: the caller's
 * Context and the decoded arguments go in, and an optional result comes out. An empty optional
 * means the call has no result, which is different from an empty list.
 */
#pragma once

#include "protocol/functions/social.h"
#include "service/api/context.h"
#include "service/module.h"

#include <optional>
#include <vector>

namespace tavorin::service::functions {

// The result is true when new links were written, and false when the two players were already
// linked in either direction.
std::optional<protocol::functions::SendFriendRequestResult>
SendFriendRequest(Context& context, const protocol::functions::SendFriendRequestArguments& arguments);
std::optional<protocol::functions::AcceptFriendRequestResult>
AcceptFriendRequest(Context& context, const protocol::functions::FriendArguments& arguments);
std::optional<protocol::functions::FriendRemovedResult>
RejectFriendRequest(Context& context, const protocol::functions::FriendArguments& arguments);
// Needs just a link from the caller to the other player, whatever its tags, and drops both
// directions.
std::optional<protocol::functions::FriendRemovedResult>
RemoveFriend(Context& context, const protocol::functions::FriendArguments& arguments);
std::optional<protocol::functions::AddFriendResult> AddFriend(Context& context,
                                                              const protocol::functions::FriendArguments& arguments);
std::optional<protocol::functions::UpdateSupportCharacterResult>
UpdateSupportCharacter(Context& context, const protocol::functions::UpdateSupportCharacterArguments& arguments);
std::optional<protocol::functions::RewardSupportCharacterResult>
RewardSupportCharacter(Context& context, const protocol::functions::RewardSupportCharacterArguments& arguments);
std::optional<std::vector<protocol::functions::MatchPartySlot>>
RetrieveMatchPartyData(Context& context, const protocol::functions::RetrieveMatchPartyDataArguments& arguments);
std::optional<std::vector<protocol::functions::BaseBuildingLevel>>
RetrieveBaseBuildings(Context& context, const protocol::functions::RetrieveBaseBuildingsArguments& arguments);

} // namespace tavorin::service::functions
