#pragma once

#include "engine/scene/component.h"
#include "game/board/possible_moves.h"
#include "game/board/shared_lists.h"

#include <map>
#include <string>
#include <string_view>

namespace HalvernCore::Match {

class MatchGrid;
class MatchGridTileSpawner;

/// The shared lists through which the board's state-machine actions hand data to each other, by
/// the names the board's flow gives them: one action's output list is the next one's input. Lives
/// on the node that runs the board's machine; grids and the spawner are found below it by name.
class BoardVariables : public engine::Component {
public:
    /// A list by name, made empty on first use.
    RectPointList& PointList(std::string_view name) { return Entry(points, name); }
    RectPointListList& Chains(std::string_view name) { return Entry(chains, name); }
    IntList& Ints(std::string_view name) { return Entry(ints, name); }
    PossibleMoveList& Moves(std::string_view name) { return Entry(moves, name); }

    /// The MatchGrid on the descendant node of that name, or nullptr.
    MatchGrid* Grid(std::string_view nodeName) const;
    /// The first spawner at or below this node, or nullptr.
    MatchGridTileSpawner* Spawner() const;

    /// The variables above `node` (itself included), or nullptr.
    static BoardVariables* Of(const engine::Node& node);

private:
    template <class T> static T& Entry(std::map<std::string, T, std::less<>>& map, std::string_view name)
    {
        auto it = map.find(name);
        if (it == map.end())
            it = map.emplace(std::string(name), T{}).first;
        return it->second;
    }

    std::map<std::string, RectPointList, std::less<>> points;
    std::map<std::string, RectPointListList, std::less<>> chains;
    std::map<std::string, IntList, std::less<>> ints;
    std::map<std::string, PossibleMoveList, std::less<>> moves;
};

} // namespace HalvernCore::Match
