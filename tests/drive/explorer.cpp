#include "drive/explorer.h"

#include "engine/math/random.h"

#include <algorithm>
#include <array>
#include <limits>

namespace drive {

Reluctance ReluctanceOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto has = [&](std::string_view part) { return name.find(part) != std::string_view::npos; };
    if (has("Quit") || has("ReturnToLobby") || has("GiveUp"))
        return Reluctance::Quits;
    constexpr std::array closing{"Back", "Close", "Cancel", "Hide"};
    if (std::ranges::any_of(closing, has) || name == "NoButton" || name == "OkButton" || name == "ResumeButton")
        return Reluctance::Closes;
    return Reluctance::None;
}

Explorer::Id Explorer::ScreenId(const std::string& screen)
{
    const auto [it, added] = screenIds.emplace(screen, static_cast<Id>(offers.size()));
    if (added) {
        offers.emplace_back();
        leads.emplace_back();
        usesOn.emplace_back();
    }
    return it->second;
}

Explorer::Id Explorer::ObjectId(const std::string& object)
{
    const auto [it, added] = objectIds.emplace(object, static_cast<Id>(objects.size()));
    if (added)
        objects.push_back(object);
    return it->second;
}

void Explorer::Arrive(const std::string& screen, const std::vector<std::string>& offered)
{
    const Id here = ScreenId(screen);
    if (pending >= 0 && current >= 0) {
        leads[static_cast<std::size_t>(current)][pending] = here;
        ledLast[pending] = here;
    }
    pending = -1;
    current = here;
    auto& offer = offers[static_cast<std::size_t>(here)];
    offer.clear();
    for (const auto& object : offered)
        offer.push_back(ObjectId(object));
}

void Explorer::Use(const std::string& object)
{
    ++uses[object];
    pending = ObjectId(object);
    if (current >= 0)
        ++usesOn[static_cast<std::size_t>(current)][pending];
}

bool Explorer::AnyFresh(const std::vector<std::string>& offered, bool mayQuit) const
{
    return std::ranges::any_of(offered, [&](const std::string& object) { return New(object, mayQuit); });
}

Explorer::Id Explorer::LeadsTo(Id screen, Id object) const
{
    if (screen >= 0) {
        const auto& from = leads[static_cast<std::size_t>(screen)];
        if (const auto it = from.find(object); it != from.end())
            return it->second;
    }
    const auto it = ledLast.find(object);
    return it == ledLast.end() ? -1 : it->second;
}

bool Explorer::New(const std::string& object, bool mayQuit) const
{
    return Fresh(object) && (mayQuit || ReluctanceOf(object) != Reluctance::Quits);
}

std::vector<int> Explorer::StepsToFresh(bool mayQuit) const
{
    const std::size_t count = offers.size();
    std::vector<std::vector<Id>> ledFrom(count);
    std::vector<int> steps(count, -1);
    std::vector<Id> queue;
    for (std::size_t s = 0; s < count; ++s) {
        for (const Id object : offers[s]) {
            if (New(objects[static_cast<std::size_t>(object)], mayQuit) && steps[s] < 0) {
                steps[s] = 0;
                queue.push_back(static_cast<Id>(s));
            }
            if (const Id next = LeadsTo(static_cast<Id>(s), object); next >= 0)
                ledFrom[static_cast<std::size_t>(next)].push_back(static_cast<Id>(s));
        }
    }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int d = steps[static_cast<std::size_t>(queue[i])] + 1;
        for (const Id from : ledFrom[static_cast<std::size_t>(queue[i])])
            if (steps[static_cast<std::size_t>(from)] < 0) {
                steps[static_cast<std::size_t>(from)] = d;
                queue.push_back(from);
            }
    }
    return steps;
}

std::vector<std::size_t> Explorer::NewHere(const std::vector<std::string>& offered, bool mayQuit) const
{
    // What stays on this screen first, then what closes it, then what quits.
    for (const Reluctance tier : {Reluctance::None, Reluctance::Closes, Reluctance::Quits}) {
        std::vector<std::size_t> fresh;
        for (std::size_t i = 0; i < offered.size(); ++i)
            if (New(offered[i], mayQuit) && ReluctanceOf(offered[i]) == tier)
                fresh.push_back(i);
        if (!fresh.empty())
            return fresh;
    }
    return {};
}

std::vector<std::size_t> Explorer::WaysOn(const std::vector<std::string>& offered, bool mayQuit) const
{
    const std::vector<int> steps = StepsToFresh(mayQuit);
    // On a screen that offers something new (a board's tiles), nothing leads anywhere closer.
    if (current >= 0 && steps[static_cast<std::size_t>(current)] == 0)
        return {};
    std::vector<std::size_t> best;
    int least = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const auto id = objectIds.find(offered[i]);
        if (id == objectIds.end() || (!mayQuit && ReluctanceOf(offered[i]) == Reluctance::Quits))
            continue;
        // What led back to this same screen shows nothing that is not here already.
        const Id next = LeadsTo(current, id->second);
        const int d = next < 0 || next == current ? -1 : steps[static_cast<std::size_t>(next)];
        if (d < 0 || d > least)
            continue;
        if (d < least)
            best.clear(), least = d;
        best.push_back(i);
    }
    return best;
}

bool Explorer::AnyWayOn(const std::vector<std::string>& offered, bool mayQuit) const
{
    return AnyFresh(offered, mayQuit) || !WaysOn(offered, mayQuit).empty();
}

std::size_t Explorer::Choose(const std::vector<std::string>& offered, bool mayQuit, engine::Random& rng) const
{
    auto pick = [&](const std::vector<std::size_t>& among) {
        return among[static_cast<std::size_t>(rng.Range(0, static_cast<int>(among.size())))];
    };
    std::vector<std::size_t> all, unquitting;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        all.push_back(i);
        if (ReluctanceOf(offered[i]) != Reluctance::Quits)
            unquitting.push_back(i);
    }
    const auto& choosable = unquitting.empty() ? all : unquitting;
    if (rng.Range(0, 25) == 0)
        return pick(choosable);
    if (const auto fresh = NewHere(offered, mayQuit); !fresh.empty())
        return pick(fresh);
    if (const auto ways = WaysOn(offered, mayQuit); !ways.empty())
        return pick(ways);

    // Nothing known leads anywhere new: what has been tried least from here, whose outcome is least known.
    const std::map<Id, int>* tried = current >= 0 ? &usesOn[static_cast<std::size_t>(current)] : nullptr;
    auto triedHere = [&](std::size_t i) {
        const auto id = objectIds.find(offered[i]);
        if (!tried || id == objectIds.end())
            return 0;
        const auto it = tried->find(id->second);
        return it == tried->end() ? 0 : it->second;
    };
    int fewest = std::numeric_limits<int>::max();
    for (const std::size_t i : choosable)
        fewest = std::min(fewest, triedHere(i));
    std::vector<std::size_t> leastTried;
    for (const std::size_t i : choosable)
        if (triedHere(i) == fewest)
            leastTried.push_back(i);
    return pick(leastTried);
}

} // namespace drive
