/*
 * Describes the social subsystem to the service as a Module: its name, the function that registers
 * its calls and the one that loads its title data. Register binds each wire call type to its
 * handler and hands the raid calls over to RegisterRaids.
 */
#include "service/functions/social/module.h"

#include "service/api/call_table.h"
#include "service/functions/social/functions.h"
#include "service/functions/social/profile_functions.h"
#include "service/functions/social/raids.h"
#include "service/functions/social/title_content.h"

namespace tavorin::service::functions {

namespace {

// Declaring a handler in a header does not make it callable; it also needs its line here or in
// RegisterRaids.
void Register(CallTable& table)
{
    table.Add<protocol::functions::SendFriendRequest>(SendFriendRequest);
    table.Add<protocol::functions::AcceptFriendRequest>(AcceptFriendRequest);
    table.Add<protocol::functions::RejectFriendRequest>(RejectFriendRequest);
    table.Add<protocol::functions::RemoveFriend>(RemoveFriend);
    table.Add<protocol::functions::AddFriend>(AddFriend);
    table.Add<protocol::functions::UpdateSupportCharacter>(UpdateSupportCharacter);
    table.Add<protocol::functions::RewardSupportCharacter>(RewardSupportCharacter);
    table.Add<protocol::functions::RetrieveMatchPartyData>(RetrieveMatchPartyData);
    table.Add<protocol::functions::RetrieveBaseBuildings>(RetrieveBaseBuildings);
    table.Add<protocol::functions::IsNameValid>(IsNameValid);
    table.Add<protocol::functions::GetNameChangeCost>(GetNameChangeCost);
    table.Add<protocol::functions::IsNameChangeFree>(IsNameChangeFree);
    table.Add<protocol::functions::GetUnlockedAvatars>(GetUnlockedAvatars);
    // The raid handlers sit in an unnamed namespace, so their own source has to add them.
    RegisterRaids(table);
}

} // namespace

Module SocialModule()
{
    // Both functions are passed on uncalled; nothing is registered or loaded here.
    return {"social", Register, LoadSocialTitle};
}

} // namespace tavorin::service::functions
