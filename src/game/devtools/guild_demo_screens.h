#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/list_display.h"

#include <string>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace HalvernCore::Social::Guild {
class GuildRaidController;
}

namespace HalvernCore::Social::Guild::Demo {

/// One row of the guild demo's lists: a text and two buttons, each shown only when a row gives it something to do.
class GenericListElement : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> primaryButton;
    engine::Ref<engine::ui::Text> primaryButtonText;
    engine::Ref<engine::ui::Button> secondaryButton;
    engine::Ref<engine::ui::Text> secondaryButtonText;

    std::string Text() const;
    void SetText(std::string value);
    std::string PrimaryButtonText() const;
    void SetPrimaryButtonText(std::string value);
    std::string SecondaryButtonText() const;
    void SetSecondaryButtonText(std::string value);
    engine::ui::Button& PrimaryButton() const;
    engine::ui::Button& SecondaryButton() const;
};

/// The guild demo's lists, one GenericListElement a row.
class GuildDemoListDisplay : public HalvernCore::UI::ListDisplay<GenericListElement> {};

/// The guild owner's panel: get or create the guild, then invite, kick, answer applications and list.
class GuildScreenDemo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> logContainer;
    engine::Ref<engine::ui::Button> getGuild;
    engine::Ref<engine::ui::Button> createGuild;
    engine::Ref<engine::ui::Button> disbandGuild;
    engine::Ref<engine::ui::Button> inviteToGuild;
    engine::Ref<engine::ui::Button> kickFromGuild;
    engine::Ref<engine::ui::Button> acceptMemberApplication;
    engine::Ref<engine::ui::Button> rejectMemberApplication;
    engine::Ref<engine::ui::Button> listGuildMembers;
    engine::Ref<engine::ui::Button> listGuildApplications;
    engine::Ref<engine::ui::Button> listGuildInvites;
    engine::Ref<GuildDemoListDisplay> listDisplay;

    void SetLog(std::string text);
    /// Opens the buttons that act on the guild, from disbanding to listing; getting and creating stay as they are.
    void SetHasGuildEntityKey(bool value);
};

/// The player's panel: apply, answer an invitation, leave, and list his opportunities and roles.
class ApplicantScreenDemo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> logContainer;
    engine::Ref<engine::ui::Button> applyToGuild;
    engine::Ref<engine::ui::Button> acceptGuildInvitation;
    engine::Ref<engine::ui::Button> rejectGuildInvitation;
    engine::Ref<engine::ui::Button> leaveGuild;
    engine::Ref<engine::ui::Button> getRoles;
    engine::Ref<GuildDemoListDisplay> listDisplay;

    void SetLog(std::string text);
    void SetHasGuildEntityKey(bool value);
};

/// The raid panel: the boss's level and health, its challengers and damagers. It writes the refusals of the raid
/// functions to its log, so a blow that did not land says why.
class RaidScreenDemo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> logContainer;
    /// Every button that needs a boss to act on.
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    /// The buttons that need only the guild: summoning and reading the boss.
    std::vector<engine::Ref<engine::ui::Button>> guildButtons;
    engine::Ref<GuildDemoListDisplay> listDisplay;
    /// Shows the level and health of the boss that `raid` last read.
    engine::Ref<engine::ui::Text> bossStatus;
    engine::Ref<GuildRaidController> raid;

    std::string Log() const;
    void SetLog(std::string text);
    void SetHasGuildEntityKey(bool value);
    void SetHasGuild(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowRefusal(const std::string& function, const std::string& message);
};

/// The login panel: its buttons open only while the player is logged in.
class LoginScreenDemo : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    engine::Ref<engine::ui::Text> status;

    static bool IsLoggedIn();

protected:
    void Update() override;
};

/// Shows one panel at a time: the login panel first, the others stacked on it and taken off by Back.
class GuildDemoScreenController : public engine::Component {
public:
    engine::Ref<engine::Node> applicantScreen;
    engine::Ref<engine::Node> guildScreen;
    engine::Ref<engine::Node> loginScreen;
    engine::Ref<engine::Node> raidScreen;
    std::vector<engine::Ref<engine::Node>> screenStack;

    void ToGuildScreen() { ToScreen(guildScreen); }
    void ToApplicantScreen() { ToScreen(applicantScreen); }
    void ToRaidScreen() { ToScreen(raidScreen); }
    void ToScreen(const engine::Ref<engine::Node>& screen);
    /// Goes back to the panel below; the login panel alone stays.
    void Back();

protected:
    void Start() override;
};

} // namespace HalvernCore::Social::Guild::Demo
