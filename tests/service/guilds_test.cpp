/*
 * Plays out guild membership, objects stored on entities and the guild's raid boss, as calls made
 * by players with different standing in one guild. The fixture builds that guild anew before each
 * test, so a test may change or delete it freely. Calls meant to succeed go through a helper that
 * reports failures and returns the answer, and forbidden ones are reduced to their error code. The
 * raid tests add a second layer: a function run for the guild can refuse inside an answer that
 * itself succeeded, so they read the refusal from the answer's content.
 */
#include "backend_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace json = boost::json;
using tavorin::protocol::ErrorCode;

/// A guild "Iron Wolves" made by its admin, with a member who applied and was taken in, a player whose
/// application waits, one whose invitation waits, and a stranger to it all.
struct Guilds : ::testing::Test {
    // This member must stay first: members are initialised in the order of declaration, and the
    // tokens below are made by logging in through it.
    tavorin::test::Backend backend;
    std::string admin = backend.Login("guild-admin");
    std::string member = backend.Login("guild-member");
    std::string applicant = backend.Login("guild-applicant");
    std::string invitee = backend.Login("guild-invitee");
    std::string stranger = backend.Login("guild-stranger");
    // Holds the key that CreateGroup returns. It is passed back whole, as Group in the group calls
    // and as Entity where the guild owns objects or runs functions.
    json::object guild;

    void SetUp() override
    {
        // If the guild cannot be made, Ok returns null and at() throws, so no test body runs
        // without a guild. The application must come before its acceptance, since an admin cannot
        // accept one that nobody made.
        guild = Ok("CreateGroup", {{"GroupName", "Iron Wolves"}}, admin).at("Group").as_object();
        Ok("ApplyToGroup", {{"Group", guild}, {"Entity", Entity(member)}}, member);
        Ok("AcceptGroupApplication", {{"Group", guild}, {"Entity", Entity(member)}}, admin);
        Ok("ApplyToGroup", {{"Group", guild}, {"Entity", Entity(applicant)}}, applicant);
        Ok("InviteToGroup", {{"Group", guild}, {"Entity", Entity(invitee)}}, admin);
    }

    json::object Entity(const std::string& token) { return {{"Id", backend.PlayerId(token)}, {"Type", "player"}}; }
    json::value Ok(const std::string& name, json::object arguments, const std::string& token)
    {
        auto answer = backend.Call(name, std::move(arguments), token);
        // This reports a failure without stopping the test. The null returned in that case makes a
        // later at() throw in callers that read into the answer.
        EXPECT_TRUE(answer.Ok()) << name << ": " << (answer.Ok() ? "" : answer.Error().message);
        return answer.Ok() ? answer.Value() : json::value{};
    }
    // A call that goes through gives 0 in place of an error code, so a forbidden call that
    // succeeds fails the comparison too.
    int Code(const std::string& name, json::object arguments, const std::string& token)
    {
        auto answer = backend.Call(name, std::move(arguments), token);
        return answer.Ok() ? 0 : answer.Error().code;
    }
    /// Each role's members as "role:id,id".
    std::vector<std::string> Roles(const std::string& token)
    {
        std::vector<std::string> shown;
        const auto listed = Ok("ListGroupMembers", {{"Group", guild}}, token);
        for (const auto& role : listed.at("Members").as_array()) {
            // A comma follows each id, the last one included: a role with one member reads
            // "members:ID,". The expected strings in the tests are built the same way, and they
            // also fix the order in which roles and members are listed.
            std::string line = std::string(role.at("RoleId").as_string()) + ":";
            for (const auto& entry : role.at("Members").as_array())
                line += std::string(entry.at("Key").at("Id").as_string()) + ",";
            shown.push_back(line);
        }
        return shown;
    }
    std::string Id(const std::string& token) { return backend.PlayerId(token); }
};

TEST_F(Guilds, TheServiceDecidesWhoMayDoWhat)
{
    // One forbidden call with its caller, its arguments and the code it must give. The text in
    // what only labels a failed check.
    struct Case {
        const char* what;
        std::string caller;
        std::string call;
        json::object arguments;
        ErrorCode refusal;
    };
    // Fits the calls that act on one player in the guild. RemoveMembers takes an array under
    // Members instead, so its cases spell out their arguments.
    const auto pair = [&](const std::string& who) { return json::object{{"Group", guild}, {"Entity", Entity(who)}}; };
    const json::object group{{"Group", guild}};
    // The codes separate two kinds of refusal. NotAuthorized is for a caller without the right,
    // such as a member who invites. InvalidRequest is for a request that does not fit the guild's
    // state, such as the last admin leaving. The cases share one guild with no reset between them,
    // so a call that wrongly went through could alter what the later ones meet.
    const Case cases[] = {
        {"a member invites", member, "InviteToGroup", pair(stranger), ErrorCode::NotAuthorized},
        {"a member accepts an application", member, "AcceptGroupApplication", pair(applicant),
         ErrorCode::NotAuthorized},
        {"a stranger accepts an application", stranger, "AcceptGroupApplication", pair(applicant),
         ErrorCode::NotAuthorized},
        {"a member rejects an application", member, "RemoveGroupApplication", pair(applicant),
         ErrorCode::NotAuthorized},
        {"a member withdraws an invitation", member, "RemoveGroupInvitation", pair(invitee), ErrorCode::NotAuthorized},
        {"a member kicks the admin",
         member,
         "RemoveMembers",
         {{"Group", guild}, {"Members", json::array{Entity(admin)}}},
         ErrorCode::NotAuthorized},
        {"a member deletes the guild", member, "DeleteGroup", group, ErrorCode::NotAuthorized},
        {"a stranger lists the applications", stranger, "ListGroupApplications", group, ErrorCode::NotAuthorized},
        {"a member lists the invitations", member, "ListGroupInvitations", group, ErrorCode::NotAuthorized},
        {"a stranger applies in another's name", stranger, "ApplyToGroup", pair(invitee), ErrorCode::NotAuthorized},
        {"a stranger accepts another's invitation", stranger, "AcceptGroupInvitation", pair(invitee),
         ErrorCode::NotAuthorized},
        {"a stranger lists another's opportunities",
         stranger,
         "ListMembershipOpportunities",
         {{"Entity", Entity(invitee)}},
         ErrorCode::NotAuthorized},
        {"an applicant accepts an invitation he never had", applicant, "AcceptGroupInvitation", pair(applicant),
         ErrorCode::InvalidRequest},
        {"the admin accepts an application nobody made", admin, "AcceptGroupApplication", pair(stranger),
         ErrorCode::InvalidRequest},
        {"the last admin leaves",
         admin,
         "RemoveMembers",
         {{"Group", guild}, {"Members", json::array{Entity(admin)}}},
         ErrorCode::InvalidRequest},
        {"the admin kicks a stranger",
         admin,
         "RemoveMembers",
         {{"Group", guild}, {"Members", json::array{Entity(stranger)}}},
         ErrorCode::InvalidRequest},
        {"a member applies again", member, "ApplyToGroup", pair(member), ErrorCode::AlreadyInGroup},
        {"the admin invites a member", admin, "InviteToGroup", pair(member), ErrorCode::AlreadyInGroup},
        {"a member founds a second guild",
         member,
         "CreateGroup",
         {{"GroupName", "Second Pack"}},
         ErrorCode::AlreadyInGroup},
        {"a name taken in other letters",
         stranger,
         "CreateGroup",
         {{"GroupName", "iron WOLVES"}},
         ErrorCode::GroupNameNotAvailable},
        {"a name too short", stranger, "CreateGroup", {{"GroupName", "Io"}}, ErrorCode::InvalidArguments},
        {"a guild nobody made", stranger, "GetGroup", {{"GroupName", "Nobody"}}, ErrorCode::GroupNotFound},
        {"a player's key where a guild's belongs",
         admin,
         "ListGroupMembers",
         {{"Group", Entity(admin)}},
         ErrorCode::InvalidArguments},
        {"the admin writes the guild's objects",
         admin,
         "SetObjects",
         {{"Entity", guild},
          {"Objects", json::array{json::object{{"ObjectName", "RaidBoss"}, {"DataObject", json::object{}}}}}},
         ErrorCode::NotAuthorized},
        {"a stranger reads the guild's objects", stranger, "GetObjects", {{"Entity", guild}}, ErrorCode::NotAuthorized},
    };
    // EXPECT rather than ASSERT lets one run report each case that fails.
    for (const auto& c : cases)
        EXPECT_EQ(Code(c.call, c.arguments, c.caller), static_cast<int>(c.refusal)) << c.what;
    // Nothing refused changed the guild.
    EXPECT_EQ(Roles(stranger), (std::vector<std::string>{"admins:" + Id(admin) + ",", "members:" + Id(member) + ","}));
    // The application and the invitation left waiting by SetUp must both survive the refused
    // attempts to accept, reject or withdraw them.
    EXPECT_EQ(Ok("ListGroupApplications", group, admin).at("Applications").as_array().size(), 1u);
    EXPECT_EQ(Ok("ListGroupInvitations", group, admin).at("Invitations").as_array().size(), 1u);
}

TEST_F(Guilds, PlayersJoinAnswerAndLeaveAndTheAdminsSeeItAll)
{
    const json::object group{{"Group", guild}};
    // The lookup ignores letter case, just as "iron WOLVES" counts as taken when a guild is
    // founded.
    EXPECT_EQ(Ok("GetGroup", {{"GroupName", "iron wolves"}}, stranger).at("Group").at("Id"), guild.at("Id"));

    // The invitee sees his invitation and accepts; the applicant sees his application and the admin takes him.
    auto offers = Ok("ListMembershipOpportunities", {}, invitee);
    ASSERT_EQ(offers.at("Invitations").as_array().size(), 1u);
    EXPECT_EQ(offers.at("Invitations").at(0).at("InvitedByEntity").at("Id").as_string(), Id(admin));
    Ok("AcceptGroupInvitation", {{"Group", guild}, {"Entity", Entity(invitee)}}, invitee);
    // Without an Entity the list is about the caller. Naming another player is allowed only to
    // those with the right, and a stranger is refused.
    EXPECT_EQ(Ok("ListMembershipOpportunities", {}, applicant).at("Applications").as_array().size(), 1u);
    Ok("AcceptGroupApplication", {{"Group", guild}, {"Entity", Entity(applicant)}}, admin);
    EXPECT_TRUE(Ok("ListGroupApplications", group, admin).at("Applications").as_array().empty());
    EXPECT_TRUE(Ok("ListGroupInvitations", group, admin).at("Invitations").as_array().empty());
    // Members are expected in the order they joined: the one from SetUp, then the invitee, then
    // the applicant. Swapping the two acceptances above would change this string.
    EXPECT_EQ(Roles(member),
              (std::vector<std::string>{"admins:" + Id(admin) + ",",
                                        "members:" + Id(member) + "," + Id(invitee) + "," + Id(applicant) + ","}));
    auto membership = Ok("ListMembership", {}, invitee).at("Groups");
    ASSERT_EQ(membership.as_array().size(), 1u);
    EXPECT_EQ(membership.at(0).at("GroupName").as_string(), "Iron Wolves");
    EXPECT_EQ(membership.at(0).at("Roles").at(0).at("RoleId").as_string(), "members");

    // A stranger who applies and is turned down, a member who leaves, one the admin kicks.
    Ok("ApplyToGroup", {{"Group", guild}, {"Entity", Entity(stranger)}}, stranger);
    // The admin turns an application down with the same call that a plain member is refused.
    Ok("RemoveGroupApplication", {{"Group", guild}, {"Entity", Entity(stranger)}}, admin);
    EXPECT_TRUE(Ok("ListMembershipOpportunities", {}, stranger).at("Applications").as_array().empty());
    // RemoveMembers serves two ends: a member who names himself leaves, and an admin who names
    // another kicks him.
    Ok("RemoveMembers", {{"Group", guild}, {"Members", json::array{Entity(invitee)}}}, invitee);
    Ok("RemoveMembers", {{"Group", guild}, {"Members", json::array{Entity(applicant)}}}, admin);
    EXPECT_EQ(Roles(admin), (std::vector<std::string>{"admins:" + Id(admin) + ",", "members:" + Id(member) + ","}));
    EXPECT_TRUE(Ok("ListMembership", {}, invitee).at("Groups").as_array().empty());

    // An invitation declined by its player is gone; one past its week lapses unread.
    Ok("InviteToGroup", {{"Group", guild}, {"Entity", Entity(invitee)}}, admin);
    // A player may remove an invitation addressed to himself, although a plain member may not
    // withdraw it.
    Ok("RemoveGroupInvitation", {{"Group", guild}, {"Entity", Entity(invitee)}}, invitee);
    Ok("InviteToGroup", {{"Group", guild}, {"Entity", Entity(stranger)}}, admin);
    // The clock moves 7 * 86400 = 604800 seconds, exactly one week, and the invitation must
    // already have lapsed at that point.
    backend.now += 7 * 86400;
    // A fresh token for the same player keeps the checks below independent of how long a session
    // lasts.
    stranger = backend.Login("guild-stranger");
    EXPECT_TRUE(Ok("ListMembershipOpportunities", {}, stranger).at("Invitations").as_array().empty());
    // Accepting has to respect the lapse as well as listing does, and it answers with the same
    // code as for an invitation that never existed.
    EXPECT_EQ(Code("AcceptGroupInvitation", {{"Group", guild}, {"Entity", Entity(stranger)}}, stranger),
              static_cast<int>(ErrorCode::InvalidRequest));
}

TEST_F(Guilds, DeletingAGuildFreesItsNameAndItsMembers)
{
    // The key carries an empty Type here, and the Id is enough to find the guild. A key of Type
    // "player" in the same place is refused elsewhere.
    Ok("DeleteGroup", {{"Group", {{"Id", guild.at("Id")}, {"Type", ""}}}}, admin);
    EXPECT_EQ(Code("GetGroup", {{"GroupName", "Iron Wolves"}}, admin), static_cast<int>(ErrorCode::GroupNotFound));
    // Deleting the guild must also end its memberships and its waiting invitations, not only its
    // name.
    EXPECT_TRUE(Ok("ListMembership", {}, member).at("Groups").as_array().empty());
    EXPECT_TRUE(Ok("ListMembershipOpportunities", {}, invitee).at("Invitations").as_array().empty());
    // The member founds a guild of the freed name at once.
    Ok("CreateGroup", {{"GroupName", "Iron Wolves"}}, member);
}

TEST_F(Guilds, APlayerKeepsObjectsOnHisOwnEntity)
{
    // Sends a single object, so the first entry of SetResults is the one that belongs to it, and
    // its Operation tells what the write did.
    const auto set = [&](json::object object) {
        return Ok("SetObjects", {{"Entity", Entity(member)}, {"Objects", json::array{std::move(object)}}}, member)
            .at("SetResults")
            .at(0)
            .at("Operation");
    };
    EXPECT_EQ(set({{"ObjectName", "Banner"}, {"DataObject", {{"Colour", "red"}}}}), "Created");
    // A second write under the same name replaces the content, which the read below confirms with
    // "blue".
    EXPECT_EQ(set({{"ObjectName", "Banner"}, {"DataObject", {{"Colour", "blue"}}}}), "Updated");
    auto objects = Ok("GetObjects", {{"Entity", Entity(member)}}, member).at("Objects");
    EXPECT_EQ(objects.at("Banner").at("DataObject").at("Colour").as_string(), "blue");
    EXPECT_EQ(Code("GetObjects", {{"Entity", Entity(member)}}, stranger), static_cast<int>(ErrorCode::NotAuthorized));
    // The deletion goes through SetObjects too, with DeleteObject in place of DataObject, and the
    // name then disappears from the listing.
    EXPECT_EQ(set({{"ObjectName", "Banner"}, {"DeleteObject", true}}), "Deleted");
    EXPECT_TRUE(Ok("GetObjects", {{"Entity", Entity(member)}}, member).at("Objects").as_object().empty());
}

/// The guild's raid boss, run for the guild's entity by its members.
struct GuildRaid : Guilds {
    // The guild is sent twice, as the Entity of the call and as GuildEntity in the parameter,
    // because the function refuses when the two differ. Ok covers only the outer call here: a
    // function that refuses still gives a successful answer, which Boss and Refusal then tell
    // apart.
    json::value Run(const std::string& token, const std::string& name, json::object parameter)
    {
        parameter["GuildEntity"] = guild;
        return Ok("ExecuteEntityFunction",
                  {{"Entity", guild}, {"FunctionName", name}, {"FunctionParameter", parameter}}, token);
    }
    json::value Boss(const std::string& token, const std::string& name, json::object parameter = {})
    {
        auto answer = Run(token, name, std::move(parameter));
        EXPECT_TRUE(answer.as_object().contains("Result")) << name << ": " << json::serialize(answer);
        // Null after a refusal makes a later at() throw, so a test does not read on from a boss it
        // never got.
        return answer.as_object().contains("Result") ? answer.at("Result") : json::value{};
    }
    std::string Refusal(const std::string& token, const std::string& name, json::object parameter = {})
    {
        return backend.Refusal(Run(token, name, std::move(parameter)));
    }
    // A negative damage, the default, leaves the field out, which is the form used for a
    // challenge. A damage of 0 would still be sent. The name is "Wolf" for each player, which lets
    // the test see when the service puts another in its place.
    json::object Fighter(const std::string& token, std::int64_t damage = -1)
    {
        json::object fighter{{"PlayerEntity", Entity(token)}, {"DisplayName", "Wolf"}};
        if (damage >= 0)
            fighter["Damage"] = damage;
        return fighter;
    }
};

TEST_F(GuildRaid, MembersSummonChallengeAndWearTheBossDown)
{
    auto boss = Boss(member, "SummonRaidBoss");
    // to_number takes any JSON number that fits the type exactly, where as_int64 accepts only one
    // stored as a signed integer.
    EXPECT_EQ(boss.at("Level").to_number<std::int64_t>(), 1);
    EXPECT_EQ(boss.at("CurrentHealth").to_number<std::int64_t>(), boss.at("MaxHealth").to_number<std::int64_t>());
    EXPECT_EQ(Refusal(admin, "SummonRaidBoss"), "the guild's raid boss is still standing");
    EXPECT_EQ(Refusal(admin, "DamageRaidBoss", Fighter(admin, 100)), "challenge the raid boss before damaging it");

    // Set before the challenge, this name must win over the "Wolf" that Fighter sends. The member
    // sets none and stays "Wolf".
    Ok("UpdateDisplayName", {{"DisplayName", "Grey Alpha"}}, admin);
    Boss(admin, "ChallengeRaidBoss", Fighter(admin));
    Boss(member, "ChallengeRaidBoss", Fighter(member));
    // A second challenge by the same player adds no second challenger; it raises his Challenges to
    // 2.
    Boss(admin, "ChallengeRaidBoss", Fighter(admin));
    Boss(admin, "DamageRaidBoss", Fighter(admin, 300));
    boss = Boss(member, "DamageRaidBoss", Fighter(member, 100));
    // The blows of 300 and 100 bring 1000 down to 600, so only 600 of these 5000 count. The admin
    // ends at 300 + 600 = 900, and with the member's 100 the damage adds up to the full health.
    boss = Boss(admin, "DamageRaidBoss", Fighter(admin, 5000));
    // The health stops at nought; the last blow counts only what the boss had left.
    EXPECT_EQ(boss.at("CurrentHealth").to_number<std::int64_t>(), 0);
    const auto& challengers = boss.at("Challengers").as_array();
    ASSERT_EQ(challengers.size(), 2u);
    EXPECT_EQ(challengers[0].at("DisplayName").as_string(), "Grey Alpha");
    EXPECT_EQ(challengers[1].at("DisplayName").as_string(), "Wolf");
    const auto& damagers = boss.at("Damagers").as_array();
    ASSERT_EQ(damagers.size(), 2u);
    EXPECT_EQ(damagers[0].at("EntityKey").at("Id").as_string(), Id(admin));
    EXPECT_EQ(damagers[0].at("Damage").to_number<std::int64_t>(), 900);
    EXPECT_EQ(damagers[0].at("Challenges").to_number<std::int64_t>(), 2);
    EXPECT_EQ(damagers[1].at("Damage").to_number<std::int64_t>(), 100);
    EXPECT_EQ(Refusal(member, "DamageRaidBoss", Fighter(member, 1)),
              "the guild's raid boss has fallen; summon the next one");

    // The members read the boss as an object of the guild.
    auto stored = Ok("GetObjects", {{"Entity", guild}}, member).at("Objects").at("RaidBoss").at("DataObject");
    // The boss variable still holds the answer to the last blow, so this also shows that the
    // refused blow after it changed nothing in the stored object.
    EXPECT_EQ(stored, boss);

    // Any member may summon, but a reset wipes everyone's damage and is kept for admins.
    EXPECT_EQ(Refusal(member, "ResetRaidBoss"), "only an admin of the guild may do that");
    boss = Boss(admin, "ResetRaidBoss");
    EXPECT_EQ(boss.at("CurrentHealth").to_number<std::int64_t>(), 1000);
    EXPECT_TRUE(boss.at("Damagers").as_array().empty());
    EXPECT_TRUE(boss.at("Challengers").as_array().empty());
    // The reset emptied the challengers, so the admin has to challenge again before his blow
    // counts.
    Boss(admin, "ChallengeRaidBoss", Fighter(admin));
    Boss(admin, "DamageRaidBoss", Fighter(admin, 1000));
    // The reset kept the boss at level 1; only its fall leads to the next level, where the health
    // goes from 1000 to 2000.
    boss = Boss(member, "SummonRaidBoss");
    EXPECT_EQ(boss.at("Level").to_number<std::int64_t>(), 2);
    EXPECT_EQ(boss.at("MaxHealth").to_number<std::int64_t>(), 2000);
}

TEST_F(GuildRaid, OnlyTheGuildsMembersRunItsFunctionsAndOnlyForThemselves)
{
    Boss(admin, "SummonRaidBoss");
    // A stranger is refused the call itself; a member cannot fight in another's name or for another guild.
    auto answer = backend.Call(
        "ExecuteEntityFunction",
        {{"Entity", guild}, {"FunctionName", "SummonRaidBoss"}, {"FunctionParameter", {{"GuildEntity", guild}}}},
        stranger);
    ASSERT_FALSE(answer.Ok());
    EXPECT_EQ(answer.Error().code, static_cast<int>(ErrorCode::NotAuthorized));
    // The caller's token and the PlayerEntity in the parameter disagree, and the function trusts
    // neither over the other but refuses.
    EXPECT_EQ(Refusal(member, "ChallengeRaidBoss", Fighter(admin)), "a player challenges only for himself");
    auto other = Ok("CreateGroup", {{"GroupName", "Other Pack"}}, stranger).at("Group").as_object();
    // The refused attempt in the admin's name does not keep the member from challenging as
    // himself.
    EXPECT_TRUE(Run(member, "ChallengeRaidBoss", Fighter(member)).as_object().contains("Result"));
    auto mismatched =
        Ok("ExecuteEntityFunction",
           {{"Entity", guild}, {"FunctionName", "SummonRaidBoss"}, {"FunctionParameter", {{"GuildEntity", other}}}},
           admin);
    // The outer call succeeds because the admin belongs to the guild given as Entity; the function
    // then refuses because its GuildEntity names the other guild.
    EXPECT_EQ(backend.Refusal(mismatched), "the function runs for the guild its arguments name");
}

} // namespace
