#include "drive/driver.h"
#include "engine/math/random.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"

#include <algorithm>
#include <fmt/format.h>
#include <iostream>
#include <iterator>
#include <set>

namespace drive {
namespace {

using engine::Node;

/// A screen whose only way on is time (a loading screen) gets this many steps before it counts as stuck.
constexpr int stuckLimit = 40;
/// Steps in a row that change nothing on screen before the monkey counts the screen as a trap.
constexpr int stallLimit = 120;

template <class F> void ForEachText(Node& node, F&& f)
{
    if (!node.ActiveInHierarchy())
        return;
    if (const auto* t = node.Get<engine::ui::Text>(); t && t->IsActiveAndEnabled())
        f(t->VisibleText());
    for (const auto& child : node.Children())
        ForEachText(*child, f);
}

bool Says(Node& node, std::string_view text)
{
    bool found = false;
    ForEachText(node, [&](const std::string& shown) { found = found || shown == text; });
    return found;
}

/// The exit box's Yes, which closes the game and ends the run.
bool ClosesGame(Node& node)
{
    const BoxShowing box = BoxOf(node);
    return box.box && Says(*box.box, "EXIT GAME") && Says(node, "Yes");
}

Node* Pick(const std::vector<Node*>& nodes, engine::Random& rng)
{
    return nodes[static_cast<std::size_t>(rng.Range(0, static_cast<int>(nodes.size())))];
}

struct Tally {
    int landed = 0;
    int missed = 0;
    int swipes = 0;
    int drags = 0;
    int backs = 0;
    int waits = 0;
    std::set<std::string> objects;

    std::string Summary(int steps) const
    {
        return fmt::format("monkey: {} steps: {} taps landed on {} distinct objects ({} missed), {} board swipes, "
                           "{} drags, {} back keys, {} waits",
                           steps, landed, objects.size(), missed, swipes, drags, backs, waits);
    }
};

} // namespace

void Driver::Swipe(std::pair<BoardCell, BoardCell> move, engine::Random& rng)
{
    // Half the time the board's own move, else any neighbour, which the board may refuse.
    auto [from, to] = move;
    if (const auto* grid = GridManager::Instance()->matchGrid.Get(); grid && rng.Range(0, 2) == 0) {
        from = {rng.Range(0, grid->ColumnCount()), rng.Range(0, grid->RowCount())};
        const int step = rng.Range(0, 2) == 0 ? -1 : 1;
        to = rng.Range(0, 2) == 0 ? BoardCell{from.column + step, from.row} : BoardCell{from.column, from.row + step};
        to.column = std::clamp(to.column, 0, grid->ColumnCount() - 1);
        to.row = std::clamp(to.row, 0, grid->RowCount() - 1);
    }
    Move(from, to);
}

bool Driver::TapNode(Node& node)
{
    const Found f = Targets(*world).Reach(node);
    if (!f)
        return false;
    PointerDown(f.point);
    PointerUp(f.point);
    return true;
}

// Random taps on what can be tapped, drags of what can be dragged, swipes on the board and short waits.
// Fails on a fault, on an error box that leaves no way on, on a screen with nothing to do, on a screen
// that no step changes, and when no tap landed at all.
std::string Driver::Monkey(const MonkeyOptions& monkey)
{
    engine::Random& rng = *monkeyRandom;
    Tally tally;
    int stuck = 0, unchanged = 0;
    std::string before;
    auto fail = [&](int step, const std::string& why) {
        std::cout << tally.Summary(step) << "\n";
        return fmt::format("monkey step {}: {}", step, why);
    };
    for (int i = 1; i <= monkey.count; ++i) {
        if (std::string box = UnwaitedErrorBox(); !box.empty())
            return fail(i, box);
        const Targets targets(*world);
        auto taps = targets.Tappables();
        if (!monkey.exit)
            std::erase_if(taps, [](Node* n) { return ClosesGame(*n); });
        const auto drags = targets.Draggables();
        const auto move = NextBoardMove();
        const bool battle = RPGGameManager::Instance() != nullptr;

        const std::string now = targets.Signature();
        unchanged = now == before ? unchanged + 1 : 0;
        before = now;
        if (unchanged > stallLimit)
            return fail(i, fmt::format("stalled: {} steps changed nothing on screen", stallLimit));
        stuck = taps.empty() && drags.empty() && !move ? stuck + 1 : 0;
        if (stuck > stuckLimit)
            return fail(i, "no way out: nothing to tap, drag or swipe");

        // Out of a hundred: a few back keys when allowed, a few waits, on a battle's turn mostly swipes,
        // some drags, and taps for the rest.
        const int roll = rng.Range(0, 100);
        const int swipeEnd = move ? 75 : 8;
        const int dragEnd = drags.empty() ? swipeEnd : swipeEnd + 12;
        std::string acted;
        if (monkey.back && roll < 4) {
            Back();
            ++tally.backs;
        } else if (roll < 8 || stuck > 0 || (battle && !move && roll < 60)) {
            // In a battle between the player's turns, mostly wait for the next one rather than tap the
            // heads-up display away.
            StepSeconds(rng.Range(0.2f, 1.0f));
            ++tally.waits;
        } else if (move && (roll < swipeEnd || (taps.empty() && drags.empty()))) {
            acted = "a board swipe";
            Swipe(*move, rng);
            ++tally.swipes;
        } else if (!drags.empty() && (roll < dragEnd || taps.empty())) {
            Node& node = *drags[static_cast<std::size_t>(rng.Range(0, static_cast<int>(drags.size())))];
            acted = node.Path();
            if (const Found f = targets.Reach(node, Use::Drag)) {
                // Onto something tappable (a slot for a card) or a little way off (a scroll).
                glm::vec2 to = f.point + glm::vec2(rng.Range(-300.0f, 300.0f), rng.Range(-300.0f, 300.0f));
                if (!taps.empty() && rng.Range(0, 2) == 0)
                    to = targets.Reach(*Pick(taps, rng)).point;
                PointerDown(f.point);
                for (int k = 1; k <= 8; ++k)
                    PointerMove(f.point + (to - f.point) * (static_cast<float>(k) / 8));
                PointerUp(to);
                ++tally.drags;
                tally.objects.insert(acted);
            }
        } else if (!taps.empty()) {
            // Mostly what has not been tapped yet, so a run goes through a screen rather than round it; in a
            // battle anything, or the first new taps would be the pause button and "Give up".
            std::vector<Node*> fresh;
            std::ranges::copy_if(taps, std::back_inserter(fresh),
                                 [&](Node* n) { return !tally.objects.contains(n->Path()); });
            Node& node = *Pick(!battle && !fresh.empty() && rng.Range(0, 10) != 0 ? fresh : taps, rng);
            acted = node.Path();
            if (TapNode(node)) {
                ++tally.landed;
                tally.objects.insert(acted);
            } else {
                ++tally.missed;
            }
            StepSeconds(rng.Range(0.0f, 0.5f));
        } else {
            StepSeconds(rng.Range(0.2f, 1.0f));
            ++tally.waits;
        }
        if (engine::FaultCount() > 0)
            return fail(i, fmt::format("fault after {}", acted.empty() ? "a wait" : acted));
    }
    std::cout << tally.Summary(monkey.count) << "\n";
    if (monkey.count > 0 && tally.landed == 0)
        return "the monkey landed no tap";
    return {};
}

} // namespace drive
