#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace drive {

/// How readily an explorer uses an object, told by its name: whatever it does, before what closes a box
/// or goes back, before what gives up a battle or a mission.
enum class Reluctance { None, Closes, Quits };
Reluctance ReluctanceOf(std::string_view path);

/// What the monkey has learnt of the game so far: which objects it used, what each screen offered when it
/// was last there, and where each object led from each screen. From that it chooses what to use next, so
/// that a run goes on to objects it has not used rather than round those it knows.
///
/// A screen is whatever key the caller gives (the scenes and the groups of what can be tapped); an object
/// is its path. Everything is kept in ordered containers, so a seed gives the same choices every time.
class Explorer {
public:
    /// The game settled on `screen`, offering `offered` to use; the use noted last led here.
    void Arrive(const std::string& screen, const std::vector<std::string>& offered);
    /// A use of `object` on the screen arrived at last; where it leads is learnt at the next arrival.
    void Use(const std::string& object);

    bool Fresh(const std::string& object) const { return !uses.contains(object); }
    /// Whether any of `offered` has not been used yet (those that quit counting only when `mayQuit`).
    bool AnyFresh(const std::vector<std::string>& offered, bool mayQuit) const;
    /// Objects used at least once.
    std::size_t Distinct() const { return uses.size(); }

    /// The index in `offered` (the current screen's objects, not empty) to use next:
    /// - one not used yet, leaving what closes or quits for when nothing else is new here;
    /// - else the first step of the shortest known way to a screen that offered something not used yet;
    /// - else the object least used from this screen, whose outcome is the least known.
    /// Objects that quit count as new only when `mayQuit`, and are used only when nothing else is
    /// offered. Now and then, any.
    std::size_t Choose(const std::vector<std::string>& offered, bool mayQuit, engine::Random& rng) const;
    /// Whether something offered is new or is known to lead to a screen that offered something new.
    bool AnyWayOn(const std::vector<std::string>& offered, bool mayQuit) const;

private:
    using Id = int;
    Id ScreenId(const std::string& screen);
    Id ObjectId(const std::string& object);
    /// Where `object` leads from `screen`: from there if it was used there, else where it led last from
    /// anywhere; -1 when it was never used.
    Id LeadsTo(Id screen, Id object) const;
    /// For each screen, how many uses it takes to reach a screen that offered a new object;
    /// -1 where no known way leads to one.
    std::vector<int> StepsToFresh(bool mayQuit) const;
    /// The indices of `offered` that are new, of the least reluctant kind there is.
    std::vector<std::size_t> NewHere(const std::vector<std::string>& offered, bool mayQuit) const;
    /// The indices of `offered` that start the shortest known ways to a screen that offered something new.
    std::vector<std::size_t> WaysOn(const std::vector<std::string>& offered, bool mayQuit) const;
    /// Not used yet, and not an object that quits unless `mayQuit`.
    bool New(const std::string& object, bool mayQuit) const;

    std::map<std::string, int> uses;
    std::map<std::string, Id> screenIds, objectIds;
    std::vector<std::string> objects;
    /// What each screen offered when the game was last there, by object id.
    std::vector<std::vector<Id>> offers;
    /// Where each object led from each screen, and how often it was used there.
    std::vector<std::map<Id, Id>> leads;
    std::vector<std::map<Id, int>> usesOn;
    /// Where each object led last, from whichever screen.
    std::map<Id, Id> ledLast;
    Id current = -1;
    Id pending = -1;
};

} // namespace drive
