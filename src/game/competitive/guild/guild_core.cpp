/*
 * Turns guild operations into backend group calls, all through one Send template that fixes how
 * answers travel. On success the caller's callback runs first, then OnGenericResult, whose preset
 * listener passes the kinds on to GenericResult to be logged, and last an optional follow-up.
 * Founding and disbanding use that follow-up to write a player event, which is itself a Send. An
 * error goes to OnGenericError instead, and the caller's callback is not run.
 */
#include "game/competitive/guild/guild_core.h"

#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/network_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/preset_event.h"
#include "protocol/calls/events.h"
#include "protocol/record.h"

#include <boost/json/object.hpp>
#include <type_traits>

namespace HalvernCore::Social::Guild {

namespace calls = tavorin::protocol::calls;
using tavorin::protocol::Nothing;
using Utilities::NetworkUtility;

namespace {

// The country every guild is founded in, as the events report it.
constexpr const char* countryCode = "PH";

void ForwardResult(const std::string& request, const std::string& result)
{
    GuildCore::GenericResult().Raise(request, result);
}

void LogResult(const std::string& request, const std::string& result)
{
    NetworkUtility::DefaultResult().Raise(request, result);
}

void LogError(const backend::BackendError& error)
{
    NetworkUtility::DefaultError().Raise(error);
}

// Each event comes with its listener already attached: the first hands on to the second, which
// logs. Raising GenericResult directly therefore logs without reaching OnGenericResult's
// listeners.
engine::Static<backend::PresetEvent<ForwardResult, const std::string&, const std::string&>> onGenericResult;
engine::Static<backend::PresetEvent<LogResult, const std::string&, const std::string&>> genericResult;
engine::Static<backend::PresetEvent<LogError, const backend::BackendError&>> onGenericError;

// Built from the call's own name, so a call named GetObjects is reported as GetObjectsRequest.
template <class C> std::string RequestKind()
{
    return std::string(C::name) + "Request";
}

// Calls that return Nothing share the one kind EmptyResponse, so listeners must tell them apart by
// the request kind.
template <class C> std::string ResultKind()
{
    if constexpr (std::is_same_v<typename C::Result, Nothing>)
        return "EmptyResponse";
    else
        return std::string(C::name) + "Response";
}

/// Sends a guild call: its result goes to the caller's callback, then OnGenericResult, then `after`.
template <class C>
void Send(const typename C::Arguments& arguments, std::function<void(const typename C::Result&)> onResult,
          std::function<void(const typename C::Result&)> after = {})
{
    backend::Call<C>(
        arguments,
        [onResult = std::move(onResult), after = std::move(after)](const typename C::Result& result) {
            if (onResult)
                onResult(result);
            GuildCore::OnGenericResult().Raise(RequestKind<C>(), ResultKind<C>());
            // Runs last, so a follow-up starts only once this result has been handed over and
            // reported. An error skips it, which keeps an event from being written for a guild
            // call that failed.
            if (after)
                after(result);
        },
        [](const backend::BackendError& error) { GuildCore::OnGenericError().Raise(error); });
}

/// An empty result's callback in the form Send takes.
std::function<void(const Nothing&)> Empty(GuildCore::Done done)
{
    // Stays empty when done is empty, so that Send's own test skips it; a lambda around an empty
    // done would pass that test and throw when called.
    if (!done)
        return {};
    return [done = std::move(done)](const Nothing&) { done(); };
}

// Goes through Send without a callback, so an event's success or failure reaches the same shared
// events as a guild call's. A failure here comes after the caller was told that the guild was
// created or deleted.
void WriteEvent(const std::string& name, boost::json::object body)
{
    Send<calls::WritePlayerEvent>({name, std::move(body)}, {});
}

} // namespace

engine::Event<const std::string&, const std::string&>& GuildCore::OnGenericResult()
{
    return onGenericResult->Event();
}

engine::Event<const std::string&, const std::string&>& GuildCore::GenericResult()
{
    return genericResult->Event();
}

engine::Event<const backend::BackendError&>& GuildCore::OnGenericError()
{
    return onGenericError->Event();
}

EntityKey GuildCore::PlayerEntityKey()
{
    // The session's key wins whenever it is there, copied field by field into the guild calls'
    // record.
    if (PlayfabSessionCore::HasEntityKey()) {
        const auto& key = PlayfabSessionCore::EntityKey();
        return {key.Id, key.Type};
    }
    // Before anyone asked for the entity token, the player's entity is the one his login came with.
    EntityKey key;
    // A token that is not an object, or has no Entity object, is tolerated: the key is then
    // returned as it was constructed, and the caller gets no error from here.
    const auto* token = backend::BackendClient::LoginEntityToken().if_object();
    const auto* entity = token ? token->if_contains("Entity") : nullptr;
    if (entity && entity->is_object())
        tavorin::protocol::FromJson(*entity, key);
    return key;
}

void GuildCore::GetGuild(const std::string& guildName, Callback<GroupRecord> onResult)
{
    Send<calls::GetGroup>({guildName, std::nullopt}, std::move(onResult));
}

void GuildCore::CreateGuild(const std::string& guildName, const std::string& guildMessage,
                            Callback<GroupRecord> onResult)
{
    // Both strings are copied into the follow-up, since it runs when the answer is in and the
    // caller's references may be gone by then. The id is taken from the answer.
    Send<calls::CreateGroup>({guildName}, std::move(onResult), [guildName, guildMessage](const GroupRecord& group) {
        WriteEvent("guild_created", {{"GuildId", group.Group.Id},
                                     {"GuildName", guildName},
                                     {"GuildMessage", guildMessage},
                                     {"CountryCode", countryCode}});
    });
}

void GuildCore::DisbandGuild(const std::string& guildId, Done onResult)
{
    // The guild is named by its id alone.
    Send<calls::DeleteGroup>({{guildId, ""}}, Empty(std::move(onResult)), [guildId](const Nothing&) {
        WriteEvent("guild_disbanded", {{"GuildId", guildId}});
    });
}

void GuildCore::InviteToGuild(const EntityKey& guildEntity, const EntityKey& playerEntity,
                              Callback<GroupInvitation> onResult)
{
    // The guild comes first and the player second, here and in the similar calls below; both are
    // EntityKey, so the compiler would accept them swapped.
    Send<calls::InviteToGroup>({guildEntity, playerEntity}, std::move(onResult));
}

void GuildCore::ApplyToGuild(const EntityKey& guildEntity, const EntityKey& playerEntity,
                             Callback<GroupApplication> onResult)
{
    Send<calls::ApplyToGroup>({guildEntity, playerEntity}, std::move(onResult));
}

void GuildCore::AcceptApplication(const EntityKey& guildEntity, const EntityKey& playerEntity, Done onResult)
{
    Send<calls::AcceptGroupApplication>({guildEntity, playerEntity}, Empty(std::move(onResult)));
}

void GuildCore::AcceptInvitation(const EntityKey& guildEntity, const EntityKey& playerEntity, Done onResult)
{
    Send<calls::AcceptGroupInvitation>({guildEntity, playerEntity}, Empty(std::move(onResult)));
}

void GuildCore::RejectApplication(const EntityKey& guildEntity, const EntityKey& playerEntity, Done onResult)
{
    // A rejection is sent as the removal of the application; RejectInvitation does the same with
    // an invitation.
    Send<calls::RemoveGroupApplication>({guildEntity, playerEntity}, Empty(std::move(onResult)));
}

void GuildCore::RejectInvitation(const EntityKey& guildEntity, const EntityKey& playerEntity, Done onResult)
{
    Send<calls::RemoveGroupInvitation>({guildEntity, playerEntity}, Empty(std::move(onResult)));
}

void GuildCore::ListMembers(const EntityKey& guildEntity, Callback<MembersResult> onResult)
{
    Send<calls::ListGroupMembers>({guildEntity}, std::move(onResult));
}

void GuildCore::ListApplications(const EntityKey& guildEntity, Callback<ApplicationsResult> onResult)
{
    Send<calls::ListGroupApplications>({guildEntity}, std::move(onResult));
}

void GuildCore::ListInvitations(const EntityKey& guildEntity, Callback<InvitationsResult> onResult)
{
    Send<calls::ListGroupInvitations>({guildEntity}, std::move(onResult));
}

void GuildCore::ListMembershipOpportunities(const EntityKey& playerEntity, Callback<OpportunitiesResult> onResult)
{
    Send<calls::ListMembershipOpportunities>({playerEntity}, std::move(onResult));
}

void GuildCore::KickMembers(const EntityKey& guildEntityKey, const std::vector<EntityKey>& playerEntityKeys,
                            Done onResult)
{
    Send<calls::RemoveMembers>({guildEntityKey, playerEntityKeys}, Empty(std::move(onResult)));
}

void GuildCore::KickMember(const EntityKey& guildEntityKey, const EntityKey& playerEntityKey, Done onResult)
{
    KickMembers(guildEntityKey, {playerEntityKey}, std::move(onResult));
}

void GuildCore::LeaveGuild(const EntityKey& guildEntity, Done onResult)
{
    // Leaving is a kick of oneself, so it is reported under the same request kind as KickMembers.
    // The player's key is read at the moment of the call.
    KickMember(guildEntity, PlayerEntityKey(), std::move(onResult));
}

void GuildCore::GetMembership(Callback<MembershipResult> onResult)
{
    Send<calls::ListMembership>({PlayerEntityKey()}, std::move(onResult));
}

} // namespace HalvernCore::Social::Guild
