#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/backend/backend_client.h"
#include "game/competitive/guild/applicant_controller.h"
#include "game/competitive/guild/guild_controller.h"
#include "game/competitive/guild/guild_raid_controller.h"
#include "game/devtools/guild_demo_screens.h"

#include <string>

namespace HalvernCore::Social::Guild::Demo {

/// Drives the guild, applicant and raid clients from the demo's panels, and writes what each call sent and what
/// came back to the guild and applicant panels' logs.
class GuildDemo : public engine::Component {
public:
    std::string guildName = "proto_guild";
    /// The player invited, kicked, accepted or rejected.
    EntityKey playerEntity;
    engine::Ref<Guild::GuildController> guildController;
    engine::Ref<Guild::ApplicantController> applicantController;
    engine::Ref<Guild::GuildRaidController> guildRaidController;
    engine::Ref<GuildScreenDemo> guildScreen;
    engine::Ref<ApplicantScreenDemo> applicantScreen;
    engine::Ref<RaidScreenDemo> raidScreen;

    Guild::GuildController& GuildController() const { return *guildController; }
    Guild::ApplicantController& ApplicantController() const { return *applicantController; }
    Guild::GuildRaidController& GuildRaidController() const { return *guildRaidController; }

    void GetGuild();
    void CreateGuild();
    void DisbandGuild();
    void RejectApplication();
    void AcceptApplication();
    void InviteToGuild();
    void KickMember();
    void ListGuildMembers();
    void ListGuildApplications();
    void ListGuildInvitations();
    void ApplyToGuild();
    void AcceptGuildInvite();
    void RejectGuildInvite();
    void LeaveGuild();
    void GetMembershipOpportunities();
    void GetMembership();
    void ShowRaidBossData();
    void ShowChallengers();
    void ShowDamagers();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LogSuccess(const std::string& request, const std::string& result);
    void LogError(const backend::BackendError& error);
    /// Replaces the guild and applicant panels' logs.
    void Log(const std::string& text);
    /// The current guild's key, empty while there is none.
    EntityKey Guild() const;
};

} // namespace HalvernCore::Social::Guild::Demo
