#pragma once

#include "drive/error_boxes.h"
#include "drive/script.h"
#include "drive/targets.h"
#include "engine/scene/trackable.h"
#include "engine/time/time_span.h"
#include "protocol/call.h"
#include "scenes/launch.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
class Random;
namespace render {
class HeadlessRunner;
}
} // namespace engine

namespace apps {
class BackendConnection;
}

namespace drive {

class WatchedTransport;
struct SurveyOptions;

/// The board's possible moves while the battle waits for the player's swipe, and the first of them.
std::vector<std::pair<BoardCell, BoardCell>> BoardMoves();
std::optional<std::pair<BoardCell, BoardCell>> NextBoardMove();

/// What the monkey may do besides tapping, dragging and swiping what is on screen.
struct MonkeyOptions {
    int count = 0;
    /// Press the back key now and then.
    bool back = false;
    /// Answer the exit box with Yes, which closes the game.
    bool exit = false;
    /// Print each step: what was used, or a dash, and the screen it was used on.
    bool trace = false;
};

struct DriverOptions {
    scenes::LaunchOptions launch;
    std::uint64_t seed = 1;
    int width = 540;
    int height = 960;
    /// A folder that games played at once share: `signal NAME` leaves a mark there, `await NAME` waits for one.
    std::filesystem::path meetDir;
    /// With a server of a shiftable clock: the file of its offset in seconds, which `clock` moves too.
    std::filesystem::path serverClockFile;
    /// With the backend inside the game: the time of day (UTC) at which the device's and the backend's clocks
    /// start, on today's date, so that a script meets midnight (and the next day's login gift) only where it
    /// moves the clock there itself. Empty: both run at the real time.
    std::optional<engine::TimeSpan> clockStart;
};

/// Runs the game in a real window until it is closed (for looking at test scenes by hand).
int RunWindowed(const DriverOptions& options);

/// Runs the game headless at a fixed 60 frames a second of game time, as fast as it can, and
/// plays scripts against it with real pointer and key events.
class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs every command; stops at the first that does not hold. True when all held and no
    /// fault was logged. Failures are printed with the line, the reason and a `look`.
    bool Run(const std::vector<Command>& commands);

    /// Runs one command; an empty result means it held.
    std::string Execute(const Command& command);

private:
    /// The survey walks the registered screens with the driver's own stepping.
    friend int Survey(DriverOptions options, const SurveyOptions& survey);

    void Boot();
    void Shutdown();
    /// Opens the backend of a run and watches the transport the game is handed.
    void Connect();
    /// As a new run of the game on the same data folder: the game and its backend close, the files named
    /// (paths in the data folder) are damaged, and both start again.
    std::string Relaunch(const std::vector<std::string>& damaged);
    /// Overwrites a file of the data folder with other bytes of the same size.
    std::string Damage(const std::string& path);
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until `done()` holds or `maxFrames` pass; says whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    void WaitForBackend();

    std::string Tap(const std::string& target);
    std::string Hold(const std::string& target, float seconds);
    /// A press held still until the target lifts, then a drag.
    std::string Lift(const std::string& from, const std::string& to);
    /// A press on `from`, held still for `holdSeconds` first, moved onto `to` and let go there.
    std::string Drag(const std::string& from, const std::string& to, float holdSeconds = 0);
    /// Two fingers about `at` spread to `factor` times their distance (below 1: closed), then lift.
    std::string Pinch(const std::string& at, float factor);
    /// Turns the mouse wheel by `steps` over `at` (positive away from the user).
    std::string Wheel(const std::string& at, float steps);
    /// Turns the wheel over `at` a step at a time until `target` can be tapped.
    std::string WheelUntil(const std::string& at, float step, const std::string& target);
    /// Drags the board tile in cell `from` onto cell `to` with the pointer (board cells: column
    /// from the left, row from the bottom).
    std::string Move(BoardCell from, BoardCell to);
    /// Plays the current battle to its end by swipes of the board's own possible moves and prints
    /// the outcome, turns and stars; gives up (and says so) after `maxMoves` swipes or `maxSeconds`
    /// of game time.
    /// Lets the battle play itself until its outcome, or with `until` only until that target shows,
    /// and then hands the board back to the script.
    std::string Fight(int maxMoves, float maxSeconds, const std::string& until = {});
    /// Whether a node of the stage (by its path) is seen by the main camera inside its view and straight over
    /// a thing of the interface; the problem when not.
    std::string StandsOver(const std::string& stagePath, const std::string& target) const;
    /// Whether a target is seen, or a node of the stage by that name is active.
    bool Shown(const std::string& target) const;
    /// Swipes the board's possible moves until the hero in portrait slot `slot` (from 0) can fire
    /// its skill; fails after `maxSeconds` of game time or when the battle ends first.
    std::string Charge(int slot, float maxSeconds);
    /// Waits up to `maxSeconds` for the battle to take a swipe, then makes the board's first
    /// possible move.
    std::string Swipe(float maxSeconds);
    /// Makes the board's first possible move by two taps, a tap on each cell; `first` taps only the
    /// first cell (the tile is marked) and the next `tap-move` taps the second. Fails when the
    /// battle does not take the move.
    std::string TapMove(bool firstOnly);
    /// Presses on the first board cell, moves through the others one frame each and lets go; a
    /// trace right after another comes down in the frame after the first let go.
    std::string Trace(const std::vector<BoardCell>& cells);
    /// The screen point of a board cell's centre, or none without a board with touch input.
    std::optional<glm::vec2> CellOnScreen(BoardCell cell) const;
    std::string Type(const std::string& text);
    std::string Back();
    /// Presses and releases a letter or digit key: `key N`.
    std::string Key(const std::string& name);
    std::string WaitFor(const std::string& target, float seconds, bool gone);
    std::string WaitForScene(const std::string& name, float seconds);
    /// A new player's first name, as he gives it: waits for the name form, types `name` into it, saves, confirms
    /// the box that asks and waits for the form to go.
    std::string ChooseName(const std::string& name);
    /// Taps through every dialogue on screen until none is left.
    std::string TapThroughDialogue(float seconds);
    /// Follows a battle's lesson for up to `seconds`: makes the swipe it leaves open and taps each box that asks
    /// for a tap, until no lesson remains.
    std::string FollowBattleLesson(float seconds, const std::string& stopAt = {});
    /// A new player's prologue, as a player plays it: taps through its cut-scenes (choosing `name` when the
    /// first name is asked), fights its battles and leaves each result with the home button, until the menu.
    /// With `stopAt`, it stops as soon as that target shows instead (and chooses no name), at the latest as the
    /// menu opens. It closes the day's login gift and ends on the base.
    std::string PlayPrologue(const std::string& name, float seconds, const std::string& stopAt = {});
    std::string ToTheBase();
    /// Waits for the menu tour's hint and taps its "Skip tour", as a player who knows the menu would.
    std::string SkipTour();
    /// Waits for the day's login gift that the first menu of a day shows, taps "Ok" on each box announcing a
    /// calendar's day, closes the calendars, and proceeds past the welcome gift when it comes.
    std::string TakeLoginGift();
    std::string Shot(const std::string& file);
    std::string Monkey(const MonkeyOptions& monkey);
    /// The monkey's swipe from the board tile in `from`: one of the board's `moves` from there, or
    /// to a random neighbour, which the board may refuse.
    void Swipe(BoardCell from, const std::vector<std::pair<BoardCell, BoardCell>>& moves, engine::Random& rng);
    /// A tap on one object as it stands; whether it was reached.
    bool TapNode(engine::Node& node);

    /// The texts of the error boxes that leave a player nowhere but a restart: the network sensor's
    /// and the messages of lost connections and ended sessions so far.
    std::vector<std::string> ErrorTexts() const;
    /// An error box on screen that no `until` has waited for, described; empty when there is none.
    std::string UnwaitedErrorBox();
    /// Counts the box that holds what `target` names as waited for.
    void MarkWaited(const std::string& target);
    /// `inventory NAME [+N]`: how much of an item id or currency code the backend's inventory
    /// holds; `account-xp [+N]`: the account's experience, on the backend and on the device, which
    /// must agree. Without +N the amount is printed and kept; with it, it must have grown by N
    /// since it was kept.
    std::string Holdings(const std::string& what, const std::vector<std::string>& words);
    /// Plays a level's energy away on the backend until it refuses, as if the player had played it.
    std::string DrainEnergy(const std::string& levelId);
    /// `grant CODE N` adds N of a currency on the backend, `grant ITEM N` N items, and `grant ITEM xp N` sets
    /// the experience total of the player's first such item. The device learns of it at its next sync.
    std::string Grant(const std::vector<std::string>& words);
    /// `drop ITEM`: takes every instance of an item out of the player's backend inventory, as an account made
    /// before the item existed would lack it.
    std::string Drop(const std::string& itemId);
    /// `synced NAME`: the device's amount of a currency code or material id equals the backend's.
    std::string Synced(const std::string& name);
    /// `second NAME befriend|open|join|win|owns ITEM N`: another player on the same backend, signed in by the name
    /// as his own device would: he becomes the player's friend, opens the easy shard hunt for him, joins the
    /// player's friendship quest (`join own`: his own), wins one of its battles, or must own N of an item.
    std::string SecondPlayer(const std::vector<std::string>& words);
    /// `signal NAME` and `await NAME SECONDS`: marks in the folder that games played at once share.
    std::string Meet(const std::string& what, const std::vector<std::string>& words);
    /// Moves the server's clock by `seconds` through its offset file.
    std::string ShiftServerClock(std::int64_t seconds);
    /// Sends one call through the game's transport under `token` and waits for its answer.
    tavorin::protocol::Answer CallAs(const std::string& token, const std::string& name, boost::json::value arguments);

    void PointerDown(glm::vec2 p);
    void PointerMove(glm::vec2 p);
    void PointerUp(glm::vec2 p);
    /// The second cell of a move that `tap-move first` began.
    std::optional<BoardCell> pendingTap;
    /// The director of the battle lesson whose first step has shown: between its steps the battle is played on.
    engine::Ref<engine::Trackable> begunLesson;

    DriverOptions options;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::render::HeadlessRunner> runner;
    std::unique_ptr<engine::Random> monkeyRandom;
    /// The player the script's "player keep" noted.
    std::string keptPlayer;
    /// Kept across restarts, so the game finds its database again.
    std::unique_ptr<apps::BackendConnection> backend;
    /// How far `clockStart` puts both clocks from the real time, in seconds; every start of the game and of its
    /// backend begins there again.
    std::int64_t startShift = 0;
    /// What the game sends its calls through: the backend's transport, watched for errors.
    std::shared_ptr<WatchedTransport> watched;
    std::vector<BoxShowing> waitedBoxes;
    bool launched = false;
    /// Amounts kept by Holdings, by name.
    std::map<std::string, int> kept;
    /// The session of each second player, by name.
    std::map<std::string, std::string> secondPlayers;
};

} // namespace drive
