// The steps through a new player's prologue and through dialogues, by taps as a player makes them.

#include "drive/driver.h"
#include "drive/targets.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/tutorials/dialogue/dialogue_screen.h"

#include <fmt/format.h>

namespace drive {

namespace {

constexpr const char* dialogueTarget = "DialogueScreenRaw";

bool DialogueShown(engine::World& world)
{
    return static_cast<bool>(Targets(world).Find(dialogueTarget, true));
}

bool Visible(engine::World& world, const char* target)
{
    return static_cast<bool>(Targets(world).Find(target, true));
}

} // namespace

std::string Driver::ToTheBase()
{
    // The menu opens on the lobby after the prologue; a player who starts anew taps Base, where every
    // first start used to open.
    const auto tab = [&] { return world->FindScene("LobbyScene") || world->FindScene("BaseScene"); };
    if (!StepUntil(tab, 20 * 60))
        return "the menu showed no tab after the prologue";
    if (world->FindScene("BaseScene"))
        return {};
    if (auto problem = WaitFor("Fade", 5, true); !problem.empty())
        return "after the prologue: " + problem;
    if (auto problem = Tap("BaseButton"); !problem.empty())
        return "after the prologue: " + problem;
    return WaitForScene("BaseScene", 10);
}

std::string Driver::TapThroughDialogue(float seconds)
{
    const int frames = static_cast<int>(seconds * 60);
    if (!StepUntil([&] { return DialogueShown(*world); }, 10 * 60))
        return "no dialogue appeared";
    for (int frame = 0; frame < frames; ++frame) {
        if (!DialogueShown(*world)) {
            // A dialogue may follow another at once: look a moment longer before calling it done.
            if (!StepUntil([&] { return DialogueShown(*world); }, 30))
                return {};
            continue;
        }
        if (auto problem = Tap(dialogueTarget); !problem.empty())
            return "tapping through the dialogue: " + problem;
        StepSeconds(0.25f);
    }
    return fmt::format("the dialogue still shows after {} s", seconds);
}

std::string Driver::PlayPrologue(const std::string& name, float seconds, const std::string& stopAt)
{
    const int frames = static_cast<int>(seconds * 60);
    bool named = false;
    for (int frame = 0; frame < frames; ++frame) {
        if (!stopAt.empty() && Targets(*world).Find(stopAt, false)) {
            MarkWaited(stopAt);
            return {};
        }
        if (world->FindScene("MainMenu") && !world->SceneOperationPending())
            return stopAt.empty() ? ToTheBase() : stopAt + " did not show before the menu";
        if (!named && !name.empty() && Visible(*world, "NameFormField")) {
            if (auto problem = ChooseName(name); !problem.empty())
                return "in the prologue: " + problem;
            named = true;
            continue;
        }
        if (DialogueShown(*world)) {
            if (auto problem = Tap(dialogueTarget); !problem.empty())
                return "in the prologue's dialogue: " + problem;
            StepSeconds(0.25f);
            continue;
        }
        // The pages that close the prologue: turned one by one, then closed.
        if (Visible(*world, "PagesOkButton")) {
            if (auto problem = Tap("PagesOkButton"); !problem.empty())
                return "closing the prologue's pages: " + problem;
            continue;
        }
        if (Visible(*world, "NextPageButton")) {
            if (auto problem = Tap("NextPageButton"); !problem.empty())
                return "turning the prologue's pages: " + problem;
            StepSeconds(0.5f);
            continue;
        }
        if (Visible(*world, "HomeButton")) {
            if (auto problem = Tap("HomeButton"); !problem.empty())
                return "leaving a prologue battle: " + problem;
            if (!StepUntil([&] { return world->FindScene("RPGCombatScene_Zel") == nullptr; }, 30 * 60))
                return "the prologue's battle did not close after its home button";
            continue;
        }
        if (RPGGameManager::Instance() && world->FindScene("RPGCombatScene_Zel") && !world->SceneOperationPending()) {
            if (auto problem = WaitFor("TransitionTop", 10, true); !problem.empty())
                return "starting a prologue battle: " + problem;
            if (auto problem = Fight(300, 1800); !problem.empty())
                return "in a prologue battle: " + problem;
            if (auto problem = WaitFor("HomeButton", 40, false); !problem.empty())
                return "after a prologue battle: " + problem;
            continue;
        }
        Step();
    }
    return fmt::format("the prologue did not reach {} in {} s", stopAt.empty() ? "the menu" : stopAt, seconds);
}

} // namespace drive
