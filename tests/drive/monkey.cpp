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
#include <limits>
#include <map>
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

template <class T> const T& Pick(const std::vector<T>& items, engine::Random& rng)
{
    return items[static_cast<std::size_t>(rng.Range(0, static_cast<int>(items.size())))];
}

std::string TileName(BoardCell cell)
{
    return fmt::format("board tile {},{}", cell.column, cell.row);
}

/// What the monkey did and to what: every tap, drag and swipe that reached an object counts as landed on it.
struct Tally {
    int taps = 0;
    int missed = 0;
    int swipes = 0;
    int drags = 0;
    int backs = 0;
    int waits = 0;
    /// How often each object was used.
    std::map<std::string, int> uses;
    /// What could be tapped after each object's last use: where it leads.
    std::map<std::string, std::vector<std::string>> leadsTo;

    int Landed() const { return taps + swipes + drags; }
    bool Fresh(const std::string& object) const { return !uses.contains(object); }
    void Use(const std::string& object) { ++uses[object]; }

    std::string Summary(int steps) const
    {
        return fmt::format("monkey: {} steps: {} landed on {} distinct objects ({} taps, {} board swipes, {} drags; "
                           "{} missed), {} back keys, {} waits",
                           steps, Landed(), uses.size(), taps, swipes, drags, missed, backs, waits);
    }

    /// Mostly what has not been used yet, so that a run goes through a screen rather than round it; on a
    /// screen that has nothing new, mostly the first step of the shortest known way to something not used
    /// yet (a back button to a screen left half seen, a tab), so that the run moves on rather than round
    /// in circles.
    Node* Choose(const std::vector<Node*>& nodes, engine::Random& rng) const
    {
        std::vector<Node*> fresh;
        for (Node* n : nodes)
            if (Fresh(n->Path()))
                fresh.push_back(n);
        if (!fresh.empty() && rng.Range(0, 10) != 0)
            return Pick(fresh, rng);
        if (rng.Range(0, 5) != 0) {
            const auto distance = StepsToUnused();
            std::vector<Node*> best;
            int least = std::numeric_limits<int>::max();
            for (Node* n : nodes) {
                const auto it = distance.find(n->Path());
                if (it == distance.end() || it->second > least)
                    continue;
                if (it->second < least)
                    best.clear(), least = it->second;
                best.push_back(n);
            }
            if (!best.empty())
                return Pick(best, rng);
        }
        return Pick(nodes, rng);
    }

    /// For each used object, how many uses it takes from there to reach an object not used yet, along
    /// where each use led last time.
    std::map<std::string, int> StepsToUnused() const
    {
        std::map<std::string, std::vector<const std::string*>> ledFrom;
        std::vector<const std::string*> queue;
        std::map<std::string, int> distance;
        for (const auto& [object, after] : leadsTo)
            for (const auto& next : after) {
                ledFrom[next].push_back(&object);
                if (Fresh(next) && distance.emplace(next, 0).second)
                    queue.push_back(&distance.find(next)->first);
            }
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int d = distance.at(*queue[i]) + 1;
            if (const auto it = ledFrom.find(*queue[i]); it != ledFrom.end())
                for (const std::string* from : it->second)
                    if (distance.emplace(*from, d).second)
                        queue.push_back(from);
        }
        return distance;
    }

    /// The tile a swipe starts from: mostly one not swiped yet, half the time one that the board can move.
    BoardCell ChooseTile(glm::ivec2 board, const std::vector<std::pair<BoardCell, BoardCell>>& moves,
                         engine::Random& rng) const
    {
        std::vector<BoardCell> freshMoves, freshTiles;
        for (const auto& [from, to] : moves)
            if (Fresh(TileName(from)))
                freshMoves.push_back(from);
        for (int c = 0; c < board.x; ++c)
            for (int r = 0; r < board.y; ++r)
                if (Fresh(TileName({c, r})))
                    freshTiles.push_back({c, r});
        const bool movable = rng.Range(0, 2) == 0;
        if (movable && !freshMoves.empty())
            return Pick(freshMoves, rng);
        if (!freshTiles.empty() && rng.Range(0, 10) != 0)
            return Pick(freshTiles, rng);
        if (movable && !moves.empty())
            return Pick(moves, rng).first;
        return {rng.Range(0, board.x), rng.Range(0, board.y)};
    }
};

} // namespace

void Driver::Swipe(BoardCell from, const std::vector<std::pair<BoardCell, BoardCell>>& moves, engine::Random& rng)
{
    std::vector<BoardCell> targets;
    for (const auto& [a, b] : moves)
        if (a.column == from.column && a.row == from.row)
            targets.push_back(b);
    if (!targets.empty()) {
        Move(from, Pick(targets, rng));
        return;
    }
    const auto* grid = GridManager::Instance()->matchGrid.Get();
    const int step = rng.Range(0, 2) == 0 ? -1 : 1;
    BoardCell to =
        rng.Range(0, 2) == 0 ? BoardCell{from.column + step, from.row} : BoardCell{from.column, from.row + step};
    to.column = std::clamp(to.column, 0, grid->ColumnCount() - 1);
    to.row = std::clamp(to.row, 0, grid->RowCount() - 1);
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

// Random taps on what can be tapped, drags of what can be dragged, swipes of the board's tiles and short
// waits. Fails on a fault, on an error box that leaves no way on, on a screen with nothing to do, on a
// screen that no step changes, and when no tap landed at all.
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
        // The world's figures (a building, a map node, a unit in a battle) are tapped where the camera shows them.
        std::map<Node*, glm::vec2> figures;
        for (const Found& f : targets.Figures()) {
            figures.emplace(f.node, f.point);
            taps.push_back(f.node);
        }
        const auto drags = targets.Draggables();
        const auto moves = BoardMoves();
        const bool move = !moves.empty();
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
        bool used = false;
        if (monkey.back && roll < 4) {
            Back();
            ++tally.backs;
        } else if (roll < 8 || stuck > 0 || (battle && !move && roll < 60)) {
            // In a battle between the player's turns, mostly wait for the next one rather than tap the
            // heads-up display away.
            StepSeconds(rng.Range(0.2f, 1.0f));
            ++tally.waits;
        } else if (move && (roll < swipeEnd || (taps.empty() && drags.empty()))) {
            const auto* grid = GridManager::Instance()->matchGrid.Get();
            const BoardCell from = tally.ChooseTile({grid->ColumnCount(), grid->RowCount()}, moves, rng);
            acted = TileName(from);
            Swipe(from, moves, rng);
            ++tally.swipes;
            tally.Use(acted);
        } else if (!drags.empty() && (roll < dragEnd || taps.empty())) {
            Node& node = *tally.Choose(drags, rng);
            acted = node.Path();
            if (const Found f = targets.Reach(node, Use::Drag)) {
                // Onto something tappable (a slot for a card) or a little way off (a scroll).
                glm::vec2 to = f.point + glm::vec2(rng.Range(-300.0f, 300.0f), rng.Range(-300.0f, 300.0f));
                if (!taps.empty() && rng.Range(0, 2) == 0) {
                    Node* onto = Pick(taps, rng);
                    const auto figure = figures.find(onto);
                    to = figure != figures.end() ? figure->second : targets.Reach(*onto).point;
                }
                PointerDown(f.point);
                for (int k = 1; k <= 8; ++k)
                    PointerMove(f.point + (to - f.point) * (static_cast<float>(k) / 8));
                PointerUp(to);
                ++tally.drags;
                tally.Use(acted);
                used = true;
            }
        } else if (!taps.empty()) {
            // In a battle anything, or the first new taps would be the pause button and "Give up".
            Node& node = battle ? *Pick(taps, rng) : *tally.Choose(taps, rng);
            acted = node.Path();
            if (const auto figure = figures.find(&node); figure != figures.end()) {
                PointerDown(figure->second);
                PointerUp(figure->second);
                ++tally.taps;
                tally.Use(acted);
                used = true;
            } else if (TapNode(node)) {
                ++tally.taps;
                tally.Use(acted);
                used = true;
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
        if (used)
            tally.leadsTo[acted] = Targets(*world).TappablePaths();
    }
    std::cout << tally.Summary(monkey.count) << "\n";
    if (monkey.count > 0 && tally.taps == 0)
        return "the monkey landed no tap";
    return {};
}

} // namespace drive
