/*
 * Connects three controllers, which send the requests, to the panels, which show logs, buttons and
 * rows. An action calls a controller and then logs a pending line, which stays until the GuildCore
 * result or error events replace it. The list methods instead wait for a fetch callback, read the
 * data back from the controller and build rows, some with buttons that start further requests.
 * Raid data is shown directly from what the raid controller already holds. Update runs alongside
 * this and keeps the panels' buttons in step with whether there is a guild and a raid boss.
 */
#include "game/devtools/guild_demo.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace HalvernCore::Social::Guild::Demo {

namespace {

void Hide(engine::ui::Button& button)
{
    button.Node().SetActive(false);
}

/// Shows the row's button with `text`, doing `action` when pressed.
void Offer(engine::ui::Button& button, const engine::Ref<engine::ui::Text>& label, std::string text,
           std::function<void()> action)
{
    button.Node().SetActive(true);
    if (label)
        label->SetText(std::move(text));
    // Without the removal, a button offered twice would run its earlier action as well as the new
    // one. Both calls pass the button's node as owner, so the removal covers what a previous Offer
    // added.
    button.onClick.RemoveAll(&button.Node());
    button.onClick.Add(&button.Node(), std::move(action));
}

} // namespace

// A missing controller also gives the empty key, so callers can print Guild().Id without testing
// first.
EntityKey GuildDemo::Guild() const
{
    if (!guildController || !guildController->GuildEntityKey)
        return {};
    return *guildController->GuildEntityKey;
}

// Controllers assigned beforehand are kept; only the empty ones are looked up on this component's
// own node. The accessors dereference these fields without a test, so all three must be found here
// or assigned before an action uses them.
void GuildDemo::Awake()
{
    if (!guildController)
        guildController = Node().Get<Guild::GuildController>();
    if (!applicantController)
        applicantController = Node().Get<Guild::ApplicantController>();
    if (!guildRaidController)
        guildRaidController = Node().Get<Guild::GuildRaidController>();
}

void GuildDemo::Start()
{
    // Empties both logs, so that text left in the labels does not look like a result.
    Log("");
}

// The events are reached through static functions and are not tied to this object, so OnDisable
// must remove exactly the pairs added here. Otherwise a disabled demo would go on logging, and
// enabling it again would add the handlers a second time.
void GuildDemo::OnEnable()
{
    GuildCore::OnGenericResult().Add(this, &GuildDemo::LogSuccess);
    GuildCore::OnGenericError().Add(this, &GuildDemo::LogError);
}

void GuildDemo::OnDisable()
{
    GuildCore::OnGenericResult().Remove(this, &GuildDemo::LogSuccess);
    GuildCore::OnGenericError().Remove(this, &GuildDemo::LogError);
}

// The state is polled every frame rather than pushed by the controllers, so a guild gained or lost
// shows up on the buttons without any action having to report it.
void GuildDemo::Update()
{
    const bool hasGuild = guildController && guildController->HasGuildEntityKey();
    if (guildScreen)
        guildScreen->SetHasGuildEntityKey(hasGuild);
    if (applicantScreen)
        applicantScreen->SetHasGuildEntityKey(hasGuild);
    if (raidScreen) {
        raidScreen->SetHasGuild(hasGuild);
        // Raid buttons need both a guild and a boss. The controller is tested before HasRaidBoss
        // is called on it, so the order of the conditions matters.
        raidScreen->SetHasGuildEntityKey(hasGuild && guildRaidController && guildRaidController->HasRaidBoss());
    }
}

void GuildDemo::Log(const std::string& text)
{
    if (guildScreen)
        guildScreen->SetLog(text);
    if (applicantScreen)
        applicantScreen->SetLog(text);
}

void GuildDemo::LogSuccess(const std::string& request, const std::string& result)
{
    // A request "A" answered by a result "B" is logged as "A: successful response of type: B."
    Log(fmt::format("{}: successful response of type: {}.", request, result));
}

void GuildDemo::LogError(const backend::BackendError& error)
{
    Log(fmt::format("Backend error {} {}: {}", error.code, error.name, error.message));
}

void GuildDemo::GetGuild()
{
    GuildController().GetGuild(guildName);
    // The pending text replaces whatever the log held, since SetLog sets the whole label and keeps
    // no history.
    Log(fmt::format("Getting Guild of name: \"{}\" ...", guildName));
}

void GuildDemo::CreateGuild()
{
    GuildController().CreateGuild(guildName);
    Log(fmt::format("Creating Guild with name: \"{}\" ...", guildName));
}

void GuildDemo::DisbandGuild()
{
    GuildController().DisbandGuild();
    Log("Disabanding Guild...");
}

void GuildDemo::RejectApplication()
{
    // Acts on the playerEntity field, unlike the row buttons built by ListGuildApplications, which
    // carry the applicant's own key.
    GuildController().RejectApplication(playerEntity);
    Log(fmt::format("Rejecting Guild application of {} ...", playerEntity.Id));
}

void GuildDemo::AcceptApplication()
{
    GuildController().AcceptApplication(playerEntity);
    Log(fmt::format("Accepting Guild application of {} ...", playerEntity.Id));
}

void GuildDemo::InviteToGuild()
{
    GuildController().InviteToGuild(playerEntity);
    Log(fmt::format("Inviting to Guild, player {} ...", playerEntity.Id));
}

void GuildDemo::KickMember()
{
    GuildController().KickMember(playerEntity);
    Log(fmt::format("Kicking Guild member: {} ...", playerEntity.Id));
}

void GuildDemo::ListGuildMembers()
{
    const engine::Ref<GuildDemo> self(this);
    // The callback ignores its argument and reads GetMembers() instead, so it relies on the
    // controller having stored the members before calling back. The screen and its list are tested
    // only then, since they may have gone while the request was running.
    GuildController().FetchMembers([self](const MembersResult&) {
        if (!self || !self->guildScreen || !self->guildScreen->listDisplay)
            return;
        self->guildScreen->listDisplay->UpdateDisplay(
            self->GuildController().GetMembers(),
            [self](GenericListElement& row, const GroupMember& member) {
                row.SetText("Guild member: " + member.Key.Id);
                Hide(row.SecondaryButton());
                // The key is copied into the action because the press comes long after this row
                // callback has returned, when the member reference may no longer be valid. The
                // press only sends the kick; it does not list the members again.
                Offer(row.PrimaryButton(), row.primaryButtonText, "Kick", [self, key = member.Key] {
                    if (self)
                        self->GuildController().KickMember(key);
                });
            },
            true);
    });
    Log(fmt::format("Fetching members of Guild: {} ...", Guild().Id));
}

void GuildDemo::ListGuildApplications()
{
    const engine::Ref<GuildDemo> self(this);
    GuildController().FetchApplications([self](const ApplicationsResult&) {
        if (!self || !self->guildScreen || !self->guildScreen->listDisplay)
            return;
        self->guildScreen->listDisplay->UpdateDisplay(
            self->GuildController().GuildApplications(),
            [self](GenericListElement& row, const GroupApplication& application) {
                row.SetText("Player applicant: " + application.Entity.Id);
                // Both actions hold their own copy of the applicant's key, so a press affects the
                // player named in that row, whatever playerEntity is at the time.
                Offer(row.PrimaryButton(), row.primaryButtonText, "Accept", [self, key = application.Entity] {
                    if (self)
                        self->GuildController().AcceptApplication(key);
                });
                Offer(row.SecondaryButton(), row.secondaryButtonText, "Reject", [self, key = application.Entity] {
                    if (self)
                        self->GuildController().RejectApplication(key);
                });
            },
            true);
    });
}

void GuildDemo::ListGuildInvitations()
{
    const engine::Ref<GuildDemo> self(this);
    GuildController().FetchInvitiations([self](const InvitationsResult&) {
        if (!self || !self->guildScreen || !self->guildScreen->listDisplay)
            return;
        self->guildScreen->listDisplay->UpdateDisplay(
            self->GuildController().GuildInvitations(),
            [](GenericListElement& row, const GroupInvitation& invitation) {
                row.SetText("Player invitee: " + invitation.InvitedEntity.Id);
                // An invitation has no action here, so both buttons are hidden.
                Hide(row.PrimaryButton());
                Hide(row.SecondaryButton());
            },
            true);
    });
}

void GuildDemo::ApplyToGuild()
{
    // The target is the guild controller's current guild, not guildName. Without one, Guild()
    // gives an empty key, and that is what would be sent; Update keeps the applicant panel's guild
    // buttons off in that state.
    ApplicantController().ApplyToGuild(Guild());
    Log(fmt::format("Applying to Guild: {} ...", Guild().Id));
}

void GuildDemo::AcceptGuildInvite()
{
    ApplicantController().AcceptGuildInvite(Guild());
    Log(fmt::format("Accepting Guild invite from: {} ...", Guild().Id));
}

void GuildDemo::RejectGuildInvite()
{
    ApplicantController().RejectGuildInvite(Guild());
    Log(fmt::format("Rejecting Guild invite from: {} ...", Guild().Id));
}

void GuildDemo::LeaveGuild()
{
    ApplicantController().LeaveGuild(Guild());
    Log(fmt::format("Leaving Guild: {} ...", Guild().Id));
}

void GuildDemo::GetMembershipOpportunities()
{
    const engine::Ref<GuildDemo> self(this);
    ApplicantController().FetchMembershipOpportunities([self](const OpportunitiesResult&) {
        if (!self || !self->applicantScreen || !self->applicantScreen->listDisplay)
            return;
        auto& list = *self->applicantScreen->listDisplay;
        // Two lists share one display, so the order matters: the applications go first and pass
        // true to start afresh, while the invitations pass false to be added after them.
        list.UpdateDisplay(
            self->ApplicantController().GuildApplications(),
            [](GenericListElement& row, const GroupApplication& application) {
                row.SetText("Applied to Guild: " + application.Group.Id);
            },
            true);
        list.UpdateDisplay(
            self->ApplicantController().GuildInvitations(),
            [self](GenericListElement& row, const GroupInvitation& invitation) {
                row.SetText("Invited by Guild: " + invitation.Group.Id);
                // The copied key is that of the inviting group, so accepting works even when the
                // guild controller holds no guild or a different one.
                Offer(row.PrimaryButton(), row.primaryButtonText, "Accept", [self, key = invitation.Group] {
                    if (self)
                        self->ApplicantController().AcceptGuildInvite(key);
                });
                Offer(row.SecondaryButton(), row.secondaryButtonText, "Reject", [self, key = invitation.Group] {
                    if (self)
                        self->ApplicantController().RejectGuildInvite(key);
                });
            },
            false);
    });
    Log(fmt::format("Fetching membership opportunities for player: {} ...",
                    ApplicantController().PlayerEntityKey().Id));
}

void GuildDemo::GetMembership()
{
    const engine::Ref<GuildDemo> self(this);
    // Asks about the current guild only; the roles are then read from the applicant controller,
    // not from the callback's argument.
    ApplicantController().FetchMembership(Guild(), [self](const MembershipResult&) {
        if (!self || !self->applicantScreen || !self->applicantScreen->listDisplay)
            return;
        self->applicantScreen->listDisplay->UpdateDisplay(
            self->ApplicantController().GuildRoles(),
            [](GenericListElement& row, const GroupRole& role) { row.SetText("Role in guild: " + role.RoleName); },
            true);
    });
    Log(fmt::format("Fetching roles of player: {} ...", ApplicantController().PlayerEntityKey().Id));
}

void GuildDemo::ShowRaidBossData()
{
    // Nothing is fetched here: without a boss already held by the controller, the method returns
    // and leaves the display as it was. The test must come before RaidBoss() is dereferenced.
    if (!raidScreen || !raidScreen->listDisplay || !GuildRaidController().HasRaidBoss())
        return;
    const auto& boss = *GuildRaidController().RaidBoss();
    auto& list = *raidScreen->listDisplay;
    // Cleared once by hand, because the two calls below each add a single line. Level 3 with 40 of
    // 100 health gives the rows "Level: 3" and "Health: 40/100".
    list.ClearDisplay();
    const auto plain = [](GenericListElement& row, const std::string& text) {
        row.SetText(text);
        Hide(row.PrimaryButton());
        Hide(row.SecondaryButton());
    };
    list.UpdateDisplay(fmt::format("Level: {}", boss.Level), plain);
    list.UpdateDisplay(fmt::format("Health: {}/{}", boss.CurrentHealth, boss.MaxHealth), plain);
}

void GuildDemo::ShowChallengers()
{
    if (!raidScreen || !raidScreen->listDisplay || !GuildRaidController().HasRaidBoss())
        return;
    // Passing true replaces the previous rows, so no separate ClearDisplay is needed as in
    // ShowRaidBossData.
    raidScreen->listDisplay->UpdateDisplay(
        GuildRaidController().RaidBoss()->Challengers,
        [](GenericListElement& row, const RaidBossChallenger& challenger) {
            row.SetText("Challenger: " + challenger.DisplayName);
            Hide(row.PrimaryButton());
            Hide(row.SecondaryButton());
        },
        true);
}

void GuildDemo::ShowDamagers()
{
    if (!raidScreen || !raidScreen->listDisplay || !GuildRaidController().HasRaidBoss())
        return;
    raidScreen->listDisplay->UpdateDisplay(
        GuildRaidController().RaidBoss()->Damagers,
        [](GenericListElement& row, const RaidBossDamager& damager) {
            // A damager called P1 with 25 damage reads "Damager: P1, [25dmg]".
            row.SetText(fmt::format("Damager: {}, [{}dmg]", damager.DisplayName, damager.Damage));
            Hide(row.PrimaryButton());
            Hide(row.SecondaryButton());
        },
        true);
}

} // namespace HalvernCore::Social::Guild::Demo
