// The steps through a new player's prologue and through dialogues, by taps as a player makes them.

#include "drive/driver.h"
#include "drive/script.h"
#include "drive/targets.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/tutorials/dialogue/dialogue_screen.h"
#include "game/tutorials/framework/simple_elements.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"
#include "game/tutorials/gameplay/match_segment_maskers.h"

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

/// The lesson's open box that asks for a tap, or nullptr.
KTR::Tutorials::SimpleTextBox* BoxAskingForATap(engine::World& world)
{
    for (auto* box : world.FindObjectsOfType<KTR::Tutorials::SimpleTextBox>())
        if (box->tapIndicator && box->tapIndicator->Node().ActiveInHierarchy() && box->text)
            return box;
    return nullptr;
}

/// While a lesson leaves only some gems open to a swipe: a possible move between two of them.
std::optional<std::pair<BoardCell, BoardCell>> LessonMove(engine::World& world)
{
    const auto* masker = world.FindObjectOfType<KTR::Tutorials::MatchSegmentTouchMasker>();
    if (!masker || !masker->IsStenciled())
        return std::nullopt;
    const auto& open = *masker->TouchStencil();
    for (const auto& move : BoardMoves())
        if (open.contains({move.first.column, move.first.row}) && open.contains({move.second.column, move.second.row}))
            return move;
    return std::nullopt;
}

/// Whether the battle's level teaches a lesson that the player has not finished yet.
bool LessonPending()
{
    const ::LevelData* level = RPGGameData::Instance().LevelData();
    const auto* lesson =
        level && level->TutorialData() ? level->TutorialData()->As<KTR::Tutorials::TutorialData>() : nullptr;
    return lesson && KTR::Tutorials::GlobalSettings::IsEnabled() &&
           !KTR::Tutorials::LevelTutorialStarter::IsDone(*lesson);
}

} // namespace

std::string Driver::FollowBattleLesson(float seconds)
{
    const int frames = static_cast<int>(seconds * 60);
    for (int frame = 0; frame < frames; ++frame) {
        if (!LessonPending() || !RPGGameManager::Instance() || RPGGameManager::Instance()->isGameOverCalled)
            return {};
        if (const auto* box = BoxAskingForATap(*world)) {
            if (auto problem = Tap("\"" + box->text->GetText() + "\""); !problem.empty())
                return "answering the lesson's box: " + problem;
            StepSeconds(0.5f);
            continue;
        }
        if (const auto move = LessonMove(*world)) {
            if (auto problem = Move(move->first, move->second); !problem.empty())
                return "making the lesson's swipe: " + problem;
            StepSeconds(0.5f);
            continue;
        }
        Step();
    }
    return fmt::format("the battle's lesson did not end within {} s", seconds);
}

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
            // A lesson in the battle is followed as a player follows it before the rest is fought.
            if (auto problem = FollowBattleLesson(20); !problem.empty())
                return "in a prologue battle's lesson: " + problem;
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
