/*
 * Holds the passive side of the guild demo: panels that take text and on/off states, and a stack
 * that decides which panel is visible. Text and button changes go through Read, Write and Switch,
 * which accept unassigned widgets, so a panel may be only partly wired up. The guild and applicant
 * panels are driven from outside, while the raid and login panels also refresh their own status
 * every frame. Navigation starts at the login screen, and Back never removes that first entry.
 */
#include "game/devtools/guild_demo_screens.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/playfab_session_core.h"
#include "game/competitive/guild/guild_raid_controller.h"
#include "game/competitive/guild/guild_raid_core.h"

#include <algorithm>
#include <fmt/format.h>

namespace HalvernCore::Social::Guild::Demo {

namespace {

std::string Read(const engine::Ref<engine::ui::Text>& text)
{
    return text ? text->GetText() : std::string();
}

void Write(const engine::Ref<engine::ui::Text>& text, std::string value)
{
    if (text)
        text->SetText(std::move(value));
}

void Switch(const engine::Ref<engine::ui::Button>& button, bool on)
{
    // The panels call this every frame, so the setter is reached only when the state really
    // changes.
    if (button && button->Interactable() != on)
        button->SetInteractable(on);
}

} // namespace

std::string GenericListElement::Text() const
{
    return Read(text);
}

void GenericListElement::SetText(std::string value)
{
    Write(text, std::move(value));
}

std::string GenericListElement::PrimaryButtonText() const
{
    return Read(primaryButtonText);
}

void GenericListElement::SetPrimaryButtonText(std::string value)
{
    Write(primaryButtonText, std::move(value));
}

std::string GenericListElement::SecondaryButtonText() const
{
    return Read(secondaryButtonText);
}

void GenericListElement::SetSecondaryButtonText(std::string value)
{
    Write(secondaryButtonText, std::move(value));
}

engine::ui::Button& GenericListElement::PrimaryButton() const
{
    // Unlike the text accessors, this dereferences without a test, so a row must have both buttons
    // assigned before they are requested, even just to hide them.
    return *primaryButton;
}

engine::ui::Button& GenericListElement::SecondaryButton() const
{
    return *secondaryButton;
}

void GuildScreenDemo::SetLog(std::string text)
{
    Write(logContainer, std::move(text));
}

void GuildScreenDemo::SetHasGuildEntityKey(bool value)
{
    // The list holds pointers to the fields, so the Refs are not copied; a field left unassigned
    // is skipped by Switch.
    for (const auto* button : {&disbandGuild, &inviteToGuild, &kickFromGuild, &acceptMemberApplication,
                               &rejectMemberApplication, &listGuildMembers, &listGuildApplications, &listGuildInvites})
        Switch(*button, value);
}

void ApplicantScreenDemo::SetLog(std::string text)
{
    Write(logContainer, std::move(text));
}

void ApplicantScreenDemo::SetHasGuildEntityKey(bool value)
{
    for (const auto* button : {&applyToGuild, &acceptGuildInvitation, &rejectGuildInvitation, &leaveGuild, &getRoles})
        Switch(*button, value);
}

std::string RaidScreenDemo::Log() const
{
    return Read(logContainer);
}

void RaidScreenDemo::SetLog(std::string text)
{
    Write(logContainer, std::move(text));
}

// The value covers more than the name says: GuildDemo::Update passes true only when there is a
// raid boss as well as a guild. A button should be in either buttons or guildButtons, since in
// both the two setters would overwrite each other every frame.
void RaidScreenDemo::SetHasGuildEntityKey(bool value)
{
    for (const auto& button : buttons)
        Switch(button, value);
}

void RaidScreenDemo::SetHasGuild(bool value)
{
    for (const auto& button : guildButtons)
        Switch(button, value);
}

void RaidScreenDemo::OnEnable()
{
    // Refusals are heard only while this panel is enabled, and OnDisable must remove the same
    // pair.
    GuildRaidCore::OnFunctionRefused().Add(this, &RaidScreenDemo::ShowRefusal);
}

void RaidScreenDemo::OnDisable()
{
    GuildRaidCore::OnFunctionRefused().Remove(this, &RaidScreenDemo::ShowRefusal);
}

void RaidScreenDemo::Update()
{
    // The boss is dereferenced below, so this test has to come first. With a boss at level 3 and
    // 40 of 100 health, the status reads "Level 3, health 40/100".
    if (!raid || !raid->HasRaidBoss())
        return Write(bossStatus, "No raid boss read yet");
    const auto& boss = *raid->RaidBoss();
    Write(bossStatus, fmt::format("Level {}, health {}/{}", boss.Level, boss.CurrentHealth, boss.MaxHealth));
}

void RaidScreenDemo::ShowRefusal(const std::string& function, const std::string& message)
{
    SetLog(fmt::format("{} refused: {}", function, message));
}

bool LoginScreenDemo::IsLoggedIn()
{
    return PlayfabSessionCore::IsLoggedIn();
}

void LoginScreenDemo::Update()
{
    const bool in = IsLoggedIn();
    for (const auto& button : buttons)
        Switch(button, in);
    const auto& profile = PlayfabSessionCore::PlayerProfile();
    // The profile is tested separately because a session can be logged in without one; the status
    // is then plain "Logged in".
    Write(status, !in       ? std::string("Not logged in")
                  : profile ? fmt::format("Logged in as {}", profile->DisplayName)
                            : std::string("Logged in"));
}

void GuildDemoScreenController::Start()
{
    // The login screen is left out because it is the one to begin with; it is not activated here
    // either, so it must already be active.
    for (const auto* screen : {&applicantScreen, &guildScreen, &raidScreen})
        if (*screen)
            (*screen)->SetActive(false);
    // All four get the same anchored position, so that switching screens does not depend on where
    // they were placed in the scene.
    for (const auto* screen : {&applicantScreen, &guildScreen, &loginScreen, &raidScreen})
        if (*screen)
            engine::ui::RectOf(**screen).SetAnchoredPosition({0, 0});
    screenStack.clear();
    screenStack.push_back(loginScreen);
}

// Hides the current screen before showing the new one. In that order, going to the screen already
// on top leaves it visible, though it is then on the stack twice and takes an extra Back to leave.
void GuildDemoScreenController::ToScreen(const engine::Ref<engine::Node>& screen)
{
    if (!screen)
        return;
    if (!screenStack.empty() && screenStack.back())
        screenStack.back()->SetActive(false);
    screenStack.push_back(screen);
    screen->SetActive(true);
}

void GuildDemoScreenController::Back()
{
    // The first entry stays, so there is always a screen to return to. From login, guild, raid,
    // one Back hides raid and shows guild, a second shows login, and a third does nothing.
    if (screenStack.size() <= 1)
        return;
    if (screenStack.back())
        screenStack.back()->SetActive(false);
    screenStack.pop_back();
    if (screenStack.back())
        screenStack.back()->SetActive(true);
}

} // namespace HalvernCore::Social::Guild::Demo
