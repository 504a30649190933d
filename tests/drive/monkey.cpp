#include "drive/driver.h"
#include "drive/explorer.h"
#include "engine/math/random.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"

#include <algorithm>
#include <fmt/format.h>
#include <iostream>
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

/// What the monkey did: every tap, drag, scroll and swipe that reached an object counts as landed on it.
struct Tally {
    int taps = 0;
    int missed = 0;
    int swipes = 0;
    int drags = 0;
    int scrolls = 0;
    int backs = 0;
    int waits = 0;

    int Landed() const { return taps + swipes + drags + scrolls; }

    std::string Summary(int steps, std::size_t distinct) const
    {
        return fmt::format("monkey: {} steps: {} landed on {} distinct objects ({} taps, {} board swipes, {} drags, "
                           "{} scrolls; {} missed), {} back keys, {} waits",
                           steps, Landed(), distinct, taps, swipes, drags, scrolls, missed, backs, waits);
    }
};

/// The screen as the monkey tells screens apart: the scenes, and the groups that what can be tapped sits
/// in (a box's buttons, a list's rows, a panel), so that a list showing other rows or a viewer showing
/// another hero is the same screen, while a box or a panel opened over it is another.
std::string ScreenOf(engine::World& world, const std::vector<Node*>& taps)
{
    std::string out;
    for (const auto& scene : world.Scenes())
        out += scene->Name() + "|";
    std::set<std::string> groups;
    for (const Node* n : taps)
        if (const Node* parent = n->Parent())
            groups.insert(parent->Path());
    for (const auto& group : groups)
        out += group + "|";
    return out;
}

/// The board tile a swipe starts from: while there are tiles not swiped yet, one of them, half the time
/// one that the board can move; once all have been, one that moves, so that the battle goes on.
BoardCell ChooseTile(glm::ivec2 board, const std::vector<std::pair<BoardCell, BoardCell>>& moves,
                     const Explorer& explorer, engine::Random& rng)
{
    std::vector<BoardCell> freshMoves, freshTiles;
    for (const auto& [from, to] : moves)
        if (explorer.Fresh(TileName(from)))
            freshMoves.push_back(from);
    for (int c = 0; c < board.x; ++c)
        for (int r = 0; r < board.y; ++r)
            if (explorer.Fresh(TileName({c, r})))
                freshTiles.push_back({c, r});
    if (!freshMoves.empty() && rng.Range(0, 2) == 0)
        return Pick(freshMoves, rng);
    if (!freshTiles.empty() && rng.Range(0, 10) != 0)
        return Pick(freshTiles, rng);
    if (!moves.empty())
        return Pick(moves, rng).first;
    return {rng.Range(0, board.x), rng.Range(0, board.y)};
}

bool AnyFreshTile(glm::ivec2 board, const Explorer& explorer)
{
    for (int c = 0; c < board.x; ++c)
        for (int r = 0; r < board.y; ++r)
            if (explorer.Fresh(TileName({c, r})))
                return true;
    return false;
}

/// Whether a list's content reaches on past its view, below it or to its right: rows not shown yet.
bool HidesMore(const engine::ui::ScrollRect& list)
{
    const engine::ui::RectTransform* content = list.Content();
    if (!content)
        return false;
    const engine::Rect c = content->WorldRect(), view = list.Viewport().WorldRect();
    constexpr float slack = 2;
    return (list.vertical && c.y < view.y - slack) || (list.horizontal && c.x + c.width > view.x + view.width + slack);
}

/// A list on screen with rows past its view that the monkey has not scrolled to while the list held as
/// many rows as now. A list found at its end is noted as scrolled through.
Node* ListToScroll(const std::vector<Node*>& drags, std::map<std::string, int>& scrolledThrough)
{
    for (Node* n : drags) {
        const auto* list = n->Get<engine::ui::ScrollRect>();
        if (!list || !list->IsActiveAndEnabled() || !list->Content())
            continue;
        const int rows = list->Content()->Node().ChildCount();
        const std::string path = n->Path();
        if (const auto it = scrolledThrough.find(path); it != scrolledThrough.end() && it->second == rows)
            continue;
        if (HidesMore(*list))
            return n;
        scrolledThrough[path] = rows;
    }
    return nullptr;
}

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

// Taps on what can be tapped, drags of what can be dragged, scrolls of lists, swipes of the board's tiles
// and short waits, chosen to reach what has not been used yet. Fails on a fault, on an error box that
// leaves no way on, on a screen with nothing to do, on a screen that no step changes, and when no tap
// landed at all.
std::string Driver::Monkey(const MonkeyOptions& monkey)
{
    engine::Random& rng = *monkeyRandom;
    Tally tally;
    Explorer explorer;
    std::map<std::string, int> scrolledThrough;
    int stuck = 0, unchanged = 0;
    std::string before;
    auto fail = [&](int step, const std::string& why) {
        std::cout << tally.Summary(step, explorer.Distinct()) << "\n";
        return fmt::format("monkey step {}: {}", step, why);
    };
    for (int i = 1; i <= monkey.count; ++i) {
        if (std::string box = UnwaitedErrorBox(); !box.empty())
            return fail(i, box);
        const Targets targets(*world);
        auto taps = targets.Tappables();
        if (!monkey.exit)
            std::erase_if(taps, [](Node* n) { return ClosesGame(*n); });
        const std::string screen = ScreenOf(*world, taps);
        // The world's figures (a building, a map node, a unit in a battle) are tapped where the camera shows them.
        std::map<Node*, glm::vec2> figures;
        for (const Found& f : targets.Figures()) {
            figures.emplace(f.node, f.point);
            taps.push_back(f.node);
        }
        std::vector<std::string> offered;
        for (const Node* n : taps)
            offered.push_back(n->Path());
        const auto drags = targets.Draggables();
        const bool battle = RPGGameManager::Instance() != nullptr;
        glm::ivec2 board{0};
        if (const auto* manager = GridManager::Instance(); battle && manager && manager->matchGrid)
            board = {manager->matchGrid->ColumnCount(), manager->matchGrid->RowCount()};
        // Swipes go to the board only where the interface (a pause box, a message) leaves it uncovered.
        auto uncovered = [&](BoardCell cell) {
            const auto at = CellOnScreen(cell);
            return at && engine::ui::UISystem::Of(*world).Raycast(*at).empty();
        };
        auto moves = BoardMoves();
        std::erase_if(moves, [&](const auto& m) { return !uncovered(m.first); });
        const bool move = !moves.empty();
        const bool boardShown = board.x > 0 && uncovered({board.x / 2, board.y / 2});
        if (!taps.empty()) {
            // A battle's screen offers its board's tiles too, so that a way back to it counts as a way on
            // while tiles are left to swipe.
            auto offers = offered;
            for (int c = 0; c < board.x; ++c)
                for (int r = 0; r < board.y; ++r)
                    offers.push_back(TileName({c, r}));
            explorer.Arrive(screen, offers);
        }
        // A battle is played before it is given up; once every tile has been swiped, more of the steps go
        // to the rest of the screen, and giving up is one more thing to try.
        const bool freshTile = AnyFreshTile(board, explorer);
        const bool mayQuit = !battle || !freshTile;

        const std::string now = targets.Signature();
        unchanged = now == before ? unchanged + 1 : 0;
        before = now;
        if (unchanged > stallLimit)
            return fail(i, fmt::format("stalled: {} steps changed nothing on screen", stallLimit));
        stuck = taps.empty() && drags.empty() && !move ? stuck + 1 : 0;
        if (stuck > stuckLimit)
            return fail(i, "no way out: nothing to tap, drag or swipe");

        // Out of a hundred: a few back keys when allowed, a few waits, on a battle's turn mostly swipes,
        // some drags (more while some have not been made), a scroll where a list hides rows and nothing
        // shown is new, and taps for the rest.
        const int roll = rng.Range(0, 100);
        // In a battle, what is known all round is left alone: the battle is played on.
        const bool wayOn = !boardShown || explorer.AnyWayOn(offered, mayQuit);
        const int swipeEnd = move ? (freshTile ? 75 : 40) : 8;
        const bool freshDrag = std::ranges::any_of(drags, [&](Node* n) { return explorer.Fresh(n->Path()); });
        const int dragEnd = drags.empty() ? swipeEnd : swipeEnd + (freshDrag ? 12 : 3);
        Node* list = !explorer.AnyFresh(offered, mayQuit) && roll < 80 ? ListToScroll(drags, scrolledThrough) : nullptr;
        std::string acted;
        bool used = false;
        if (monkey.back && roll < 4) {
            Back();
            ++tally.backs;
        } else if (roll < 8 || stuck > 0 || (battle && !move && (roll < 60 || !wayOn))) {
            // In a battle between the player's turns, mostly wait for the next one rather than tap the
            // heads-up display away, and always when it offers nothing new.
            StepSeconds(rng.Range(0.2f, 1.0f));
            ++tally.waits;
        } else if (move && (roll < swipeEnd || !wayOn || (taps.empty() && drags.empty()))) {
            const BoardCell from = ChooseTile(board, moves, explorer, rng);
            acted = TileName(from);
            Swipe(from, moves, rng);
            ++tally.swipes;
            used = true;
        } else if (list) {
            // A page on: down a list that scrolls down, else to the right.
            const auto& scroll = *list->Get<engine::ui::ScrollRect>();
            const engine::Rect view = scroll.Viewport().WorldRect();
            const float page = (scroll.vertical ? view.height : view.width) * 0.8f / targets.CanvasToScreen({1, 1}).x;
            acted = list->Path();
            world->Input().MouseMoved(view.Center());
            world->Input().Wheel(-std::max(1.0f, page / scroll.scrollSensitivity));
            StepSeconds(0.2f);
            ++tally.scrolls;
            used = true;
        } else if (!drags.empty() && (roll < dragEnd || taps.empty())) {
            std::vector<std::string> draggable;
            for (const Node* n : drags)
                draggable.push_back(n->Path());
            const std::size_t chosen = explorer.Choose(draggable, true, rng);
            if (const Found f = targets.Reach(*drags[chosen], Use::Drag)) {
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
                acted = draggable[chosen];
                ++tally.drags;
                used = true;
            }
        } else if (!taps.empty()) {
            Node& node = *taps[explorer.Choose(offered, mayQuit, rng)];
            acted = node.Path();
            if (const auto figure = figures.find(&node); figure != figures.end()) {
                PointerDown(figure->second);
                PointerUp(figure->second);
                used = true;
            } else {
                used = TapNode(node);
            }
            if (used)
                ++tally.taps;
            else
                ++tally.missed;
            StepSeconds(rng.Range(0.0f, 0.5f));
        } else {
            StepSeconds(rng.Range(0.2f, 1.0f));
            ++tally.waits;
        }
        if (used)
            explorer.Use(acted);
        if (monkey.trace)
            std::cout << fmt::format("step {}: {} on {}\n", i, used ? acted : "-", screen);
        if (engine::FaultCount() > 0)
            return fail(i, fmt::format("fault after {}", acted.empty() ? "a wait" : acted));
    }
    std::cout << tally.Summary(monkey.count, explorer.Distinct()) << "\n";
    if (monkey.count > 0 && tally.taps == 0)
        return "the monkey landed no tap";
    return {};
}

} // namespace drive
