#include "service/functions/social/module.h"

#include "service/api/call_table.h"
#include "service/functions/social/functions.h"
#include "service/functions/social/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.AddFunction("SendFriendRequest", SendFriendRequest);
    table.AddFunction("AcceptFriendRequest", AcceptFriendRequest);
    table.AddFunction("RejectFriendRequest", RejectFriendRequest);
    table.AddFunction("RemoveFriend", RemoveFriend);
    table.AddFunction("AddFriend", AddFriend);
    table.AddFunction("UpdateSupportCharacter", UpdateSupportCharacter);
    table.AddFunction("RewardSupportCharacter", RewardSupportCharacter);
    table.AddFunction("RetrieveMatchPartyData", RetrieveMatchPartyData);
}

} // namespace

Module SocialModule()
{
    return {"social", Register, LoadSocialTitle};
}

} // namespace tavorin::service::functions
