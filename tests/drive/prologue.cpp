// The steps through a new player's prologue and through dialogues, by taps as a player makes them.

#include "drive/driver.h"
#include "drive/script.h"
#include "drive/targets.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/hud/affinity_chart_screen.h"
#include "game/battle_view/stage/wave_transition_handler.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/devtools/battle_autopilot.h"
#include "game/tutorials/dialogue/dialogue_screen.h"
#include "game/tutorials/framework/rpg_segment_element.h"
#include "game/tutorials/framework/simple_elements.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"
#include "game/tutorials/gameplay/match_segment_maskers.h"
#include "game/tutorials/gameplay/rpg_segment_maskers.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <vector>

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
        if (const auto* prompt = box->tapIndicator ? box->tapIndicator->promptText.Get() : nullptr;
            prompt && prompt->Node().ActiveInHierarchy() && !prompt->GetText().empty() && box->text)
            return box;
    return nullptr;
}

/// While a lesson leaves only some gems open to a swipe: each swap of two neighbours among them, in a fixed order.
std::vector<std::pair<BoardCell, BoardCell>> LessonSwaps()
{
    std::vector<std::pair<BoardCell, BoardCell>> swaps;
    // The gems the running lesson leaves open, as its director's board gate holds them.
    auto* director = KTR::Tutorials::GameplayTutorialDirector::Current();
    if (!director)
        return swaps;
    const auto& masker = director->GameplayTouchMasker().MatchSegmentTouchMasker();
    if (!masker.IsStenciled() || masker.TouchStencil()->empty())
        return swaps;
    const auto* stencil = &*masker.TouchStencil();
    std::vector<engine::grid::Point> open(stencil->begin(), stencil->end());
    std::ranges::sort(open, [](auto a, auto b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    for (const auto& a : open)
        for (const auto& b : open)
            if (std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1)
                swaps.emplace_back(BoardCell{a.x, a.y}, BoardCell{b.x, b.y});
    return swaps;
}

/// The element chart while it is open, as a player sees it.
bool ChartOpen(engine::World& world)
{
    return std::ranges::any_of(world.FindObjectsOfType<AffinityChartScreen>(),
                               [](const AffinityChartScreen* chart) { return chart->IsOpen(); });
}

/// What the running lesson asks a player to tap on the battle screen: the chart button, or the
/// portrait of a hero whose skill is ready; empty while it asks for neither.
std::string LessonTapTarget()
{
    namespace T = KTR::Tutorials;
    auto* director = T::GameplayTutorialDirector::Current();
    if (!director)
        return {};
    const auto open = director->GameplayTouchMasker().RpgSegmentTouchMasker().TouchStencil();
    if (open == T::RpgSegmentElement::ALL)
        return {};
    if (ExtensionMethods::IsElement(open, T::RpgSegmentElement::AFFI))
        return AffinityChartScreen::openButton;
    const RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle || !ExtensionMethods::IsElement(open, T::RpgSegmentElement::CHARS))
        return {};
    const auto& heroes = battle->playerEntityManager().entityGroupInstances();
    for (std::size_t slot = 0; slot < heroes.size() && slot < 6; ++slot) {
        const auto element = static_cast<T::RpgSegmentElement>(1u << slot);
        const CharacterInstance* hero = heroes[slot]->characterInstance();
        if (hero && ExtensionMethods::IsElement(open, element) && BattleAutopilot::CanFireSkill(*hero))
            return fmt::format("Portrait_{}", slot);
    }
    return {};
}

/// Whether the running lesson holds back some of the battle's input, as it does while a step shows.
bool LessonGates()
{
    auto* director = KTR::Tutorials::GameplayTutorialDirector::Current();
    if (!director)
        return false;
    const auto& touch = director->GameplayTouchMasker();
    return touch.RpgSegmentTouchMasker().TouchStencil() != KTR::Tutorials::RpgSegmentElement::ALL ||
           touch.MatchSegmentTouchMasker().IsStenciled();
}

/// Whether the wave curtain is in front of the battle, taking every tap.
bool CurtainShown()
{
    const WaveTransitionHandler* wave = WaveTransitionHandler::Instance();
    return wave && !wave->isWaveTransitionIdle();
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

std::string Driver::FollowBattleLesson(float seconds, const std::string& stopAt)
{
    const int frames = static_cast<int>(seconds * 60);
    std::size_t tried = 0;
    // Frames the board has waited for a swipe with no step of the lesson on screen.
    constexpr int lookFrames = 30;
    int looked = 0;
    std::size_t played = 0;
    // The battle is played on only once the lesson has begun, so that no swipe comes before its first step.
    const auto begin = [this] { begunLesson = KTR::Tutorials::GameplayTutorialDirector::Current(); };
    const auto begun = [this] {
        const auto* director = KTR::Tutorials::GameplayTutorialDirector::Current();
        return director && begunLesson.Get() == director;
    };
    for (int frame = 0; frame < frames; ++frame) {
        if (!LessonPending() || !RPGGameManager::Instance() || RPGGameManager::Instance()->isGameOverCalled)
            return {};
        if (LessonGates())
            begin();
        if (!stopAt.empty() && Targets(*world).Find(stopAt, false))
            return {};
        // A sequence's dialogue may open the battle before the lesson's first step.
        if (DialogueShown(*world)) {
            if (auto problem = Tap(dialogueTarget); !problem.empty())
                return "in the battle's dialogue: " + problem;
            StepSeconds(0.25f);
            continue;
        }
        if (const auto* box = BoxAskingForATap(*world);
            box && Targets(*world).Find("\"" + box->text->GetText() + "\"", true)) {
            begin();
            if (auto problem = Tap("\"" + box->text->GetText() + "\""); !problem.empty())
                return "answering the lesson's box: " + problem;
            StepSeconds(0.5f);
            continue;
        }
        // The chart is read a moment and closed again.
        if (ChartOpen(*world)) {
            StepSeconds(1.0f);
            if (auto problem = Tap("CloseAffinityChartButton"); !problem.empty())
                return "closing the element chart: " + problem;
            StepSeconds(0.5f);
            continue;
        }
        // As a player who follows the hand: the open gems are swapped pair by pair until the lesson moves on.
        if (const auto swaps = LessonSwaps(); !swaps.empty()) {
            const auto& [from, to] = swaps[tried++ % swaps.size()];
            if (auto problem = Move(from, to); !problem.empty())
                return "making the lesson's swipe: " + problem;
            StepSeconds(1.0f);
            continue;
        }
        if (const auto target = LessonTapTarget(); !target.empty() && !CurtainShown()) {
            if (auto problem = Tap(target); !problem.empty())
                return "tapping what the lesson shows: " + problem;
            StepSeconds(1.0f);
            continue;
        }
        // Between its steps a lesson lets the battle go on: after a look at the board for a step of the
        // lesson, the player swipes what the board takes.
        // A move the board lists may not take (the list can lag the board): each try takes the next one.
        const auto moves = LessonGates() ? std::vector<std::pair<BoardCell, BoardCell>>{} : BoardMoves();
        looked = moves.empty() ? 0 : looked + 1;
        if (!moves.empty() && begun() && looked > lookFrames) {
            looked = 0;
            const auto& [from, to] = moves[played++ % moves.size()];
            if (auto problem = Move(from, to); !problem.empty())
                return "playing on between the lesson's steps: " + problem;
            StepSeconds(0.5f);
            continue;
        }
        Step();
    }
    return fmt::format("the battle's lesson did not end within {} s", seconds);
}

std::string Driver::ToTheBase()
{
    // The menu opens on the lobby after the prologue, under the first day's login gift; a player who starts
    // anew closes the gift and taps Base, where every first start used to open.
    const auto tab = [&] { return world->FindScene("LobbyScene") || world->FindScene("BaseScene"); };
    if (!StepUntil(tab, 20 * 60))
        return "the menu showed no tab after the prologue";
    if (auto problem = TakeLoginGift(); !problem.empty())
        return "after the prologue: " + problem;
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
        if (world->FindScene("MainMenu") && !world->SceneOperationPending()) {
            if (stopAt.empty())
                return ToTheBase();
            // What the menu brings up by itself comes a moment after it opens.
            if (StepUntil([&] { return Targets(*world).Find(stopAt, false).operator bool(); }, 15 * 60)) {
                MarkWaited(stopAt);
                return {};
            }
            return stopAt + " did not show before or as the menu opened";
        }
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
            if (auto problem = FollowBattleLesson(60, stopAt); !problem.empty())
                return "in a prologue battle's lesson: " + problem;
            if (!stopAt.empty() && Targets(*world).Find(stopAt, false))
                continue;
            // The lesson's own moves may have ended the battle already.
            const RPGGameManager* battle = RPGGameManager::Instance();
            if (battle && !battle->isGameOverCalled)
                if (auto problem = Fight(300, 1800); !problem.empty())
                    return "in a prologue battle: " + problem;
            // A dialogue that holds the battle is read before the fight goes on.
            if (DialogueShown(*world))
                continue;
            if (auto problem = WaitFor("HomeButton", 40, false); !problem.empty())
                return "after a prologue battle: " + problem;
            continue;
        }
        Step();
    }
    return fmt::format("the prologue did not reach {} in {} s", stopAt.empty() ? "the menu" : stopAt, seconds);
}

} // namespace drive
