/*
 * Plays scripts of commands against the game in a headless runner, and can also open the same game
 * in a window. Run takes the commands one by one, Execute picks the handler by name, and a handler
 * answers with an empty string for success or with the problem in words. Handlers put input into
 * the world and then step frames, because the game sees input only when a frame runs. Each frame
 * first waits for the backend's open calls. Connect, Boot and Shutdown split the lifetime, so that
 * the game can be started again with or without its backend.
 */
#include "drive/driver.h"

#include "apps/backend_connection.h"
#include "drive/watched_transport.h"
#include "engine/device/device_services.h"
#include "engine/input/input_state.h"
#include "engine/math/random.h"
#include "engine/render/app_loop.h"
#include "engine/render/camera.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"
#include "engine/time/time_span.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/playfab_session_core.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_touch_handler_base.h"
#include "game/board/match_grid_touch_listeners.h"
#include "game/devtools/developer_tools.h"
#include "protocol/transport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string_view>
#include <thread>
#include <utility>

namespace drive {
namespace {

/// Runs the steps in order; the first problem stops them, told after `what`.
std::string RunSteps(std::string_view what, std::initializer_list<std::function<std::string()>> steps)
{
    // Later steps are not even called after a problem, so each may rely on the ones before it. A
    // failed tap reads like "skipping the tour: TutorialSkipButton: not found".
    for (const auto& step : steps)
        if (auto problem = step(); !problem.empty())
            return fmt::format("{}: {}", what, problem);
    return {};
}

constexpr float defaultWait = 30;

// Strips one matching pair of quotes. The length check keeps a lone quote mark, which is both
// front and back, from being cut.
std::string Unquote(const std::string& word)
{
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
        return word.substr(1, word.size() - 2);
    return word;
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const auto& w : words)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

/// The target of `until TARGET [SECONDS]`.
std::string UntilTarget(const std::vector<std::string>& words)
{
    if (words.empty())
        return {};
    // A last number counts as seconds only when a word stands before it. `until 30` looks for
    // "30", `until Gate 30` looks for "Gate", and a target that itself ends in a number needs the
    // seconds written out: `until Level 5 10` looks for "Level 5".
    const bool hasSeconds = words.size() >= 2 && ParseSeconds(words.back()).has_value();
    return hasSeconds ? Joined({words.begin(), words.end() - 1}) : Joined(words);
}

/// Commands that only wait or look, which a script may give while a box it has not named is up.
bool IsWaiting(const Command& c)
{
    // A new command that sends input must stay out of this list, or a script could act behind an
    // error box. That is why `wheel-until` is missing here although it waits too.
    return c.name == "until" || c.name == "until-gone" || c.name == "until-scene" || c.name == "wait" ||
           c.name == "look" || c.name == "shot";
}

} // namespace

int RunWindowed(const DriverOptions& options)
{
    // Declared before the world so that it is destroyed after it: the game is gone before its
    // backend goes.
    std::unique_ptr<apps::BackendConnection> backend;
    // A copy, because the options passed in are const and Connect is given the launch options to
    // work on.
    scenes::LaunchOptions launch = options.launch;
    try {
        apps::Connect(backend, launch);
    } catch (const std::exception& failure) {
        std::cerr << "the backend cannot start: " << failure.what() << "\n";
        return 1;
    }
    engine::World world(engine::World::Options{options.seed});
    if (!scenes::Launch(world, launch))
        return 1;
    engine::render::RunOptions run;
    run.window.width = options.width;
    run.window.height = options.height;
    return engine::render::RunWindowed(world, run);
}

// The seed is read from `options` after the argument was moved into it, so `options` must stay
// declared before `monkeyRandom` in the class. The same seed also goes to each world that Boot
// makes.
Driver::Driver(DriverOptions o) : options(std::move(o)), monkeyRandom(std::make_unique<engine::Random>(options.seed))
{
    // Applies only without a server address. The shift leads from now to the given time of the
    // current UTC day and may be negative: with a start of 12:00, it is -10800 seconds at 15:00
    // and +10800 at 09:00.
    if (options.clockStart && options.launch.serverUrl.empty()) {
        const auto now = engine::DeviceClock::UtcNow();
        startShift = static_cast<std::int64_t>((now.Date().Add(*options.clockStart) - now).TotalSeconds());
    }
    try {
        // A failure is printed and not passed on, since Boot runs either way; Run later looks at
        // `launched` to decide whether there is a game to drive.
        Connect();
    } catch (const std::exception& failure) {
        std::cerr << "the backend cannot start: " << failure.what() << "\n";
    }
    Boot();
}

Driver::~Driver()
{
    Shutdown();
}

// Starts a game on the connection that already exists. It expects Shutdown to have run if there
// was a game before.
void Driver::Boot()
{
    world = std::make_unique<engine::World>(engine::World::Options{options.seed});
    // The runner works on this world by reference, so the world is made first and, in Shutdown,
    // dropped last.
    runner = std::make_unique<engine::render::HeadlessRunner>(*world, options.width, options.height);
    // Set before the launch so that the game's first reading of the clock is already shifted. It
    // sets the offset rather than adding to it, so shifts made by `clock` do not outlive a restart
    // on the device's side.
    engine::DeviceClock::SetOffset(engine::TimeSpan::FromSeconds(static_cast<double>(startShift)));
    launched = scenes::Launch(*world, options.launch);
    Step();
}

// Makes the backend and puts a watching wrapper around the transport, which is where ErrorTexts
// gets its messages. May throw; both callers catch it.
void Driver::Connect()
{
    apps::Connect(backend, options.launch);
    // The backend can be null here, and the rest of the driver checks for that too. A new backend
    // has to be given the start shift again, as Boot only sets the device's clock.
    if (backend && startShift != 0)
        backend->ShiftClock(startShift);
    if (options.launch.transport) {
        watched = std::make_shared<WatchedTransport>(options.launch.transport);
        options.launch.transport = watched;
    }
}

// Closes the game and its backend, damages the named files, and starts both again. The order
// matters: the files are changed while nothing runs on them, and the new connection comes before
// the new game.
std::string Driver::Relaunch(const std::vector<std::string>& damaged)
{
    Shutdown();
    // The service closes its database only once nothing holds its transport.
    options.launch.transport.reset();
    watched.reset();
    backend.reset();
    for (const auto& path : damaged)
        if (auto problem = Damage(path); !problem.empty())
            return problem;
    try {
        Connect();
    } catch (const std::exception& failure) {
        return std::string("the backend cannot start: ") + failure.what();
    }
    Boot();
    return launched ? std::string() : "the game did not start again";
}

std::string Driver::Damage(const std::string& path)
{
    const std::filesystem::path relative(path);
    // Refuses each path with a ".." part, even one such as "a/../b" that would end inside the
    // folder, so no path arithmetic is needed.
    if (relative.empty() || relative.is_absolute() ||
        std::ranges::any_of(relative, [](const std::filesystem::path& part) { return part == ".."; }))
        return "damage takes a path inside the data folder";
    const auto file = options.launch.dataDir / relative;
    std::error_code failure;
    // The form with an error code does not throw; a file that does not exist ends in the message
    // below.
    const auto size = std::filesystem::file_size(file, failure);
    if (failure)
        return fmt::format("{} cannot be damaged: {}", path, failure.message());
    // The same size with other bytes: only what reads the content can tell.
    std::string garbage(static_cast<std::size_t>(size), '\0');
    // Repeats the 90 printable characters from '!' to 'z', so the result is the same on every run:
    // byte 89 is 'z' and byte 90 is '!' again. An empty file stays empty.
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>('!' + i % 90);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << garbage;
    return {};
}

// Tells the world that the game quits while it still exists, then destroys it. A second call finds
// both pointers null and does nothing, so the destructor may follow an earlier Shutdown.
void Driver::Shutdown()
{
    runner.reset();
    if (world)
        world->NotifyQuit();
    world.reset();
}

// The one place where frames run. Input handlers call it after each change of input so that the
// game gets a frame to notice it.
void Driver::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        WaitForBackend();
        runner->Step();
    }
}

void Driver::StepSeconds(float seconds)
{
    Step(engine::render::HeadlessRunner::FramesIn(seconds));
}

// Checks before each frame and once more after the last. A condition that already holds costs no
// frame, and one that comes true in the last frame still counts.
bool Driver::StepUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        Step();
    }
    return done();
}

// Frames run as fast as the machine allows, and the backend answers every call before the next
// frame: a script sees the same frames on a fast machine and a slow one, so a seed plays the same
// game. A backend that takes longer than a few seconds is left to answer later.
void Driver::WaitForBackend()
{
    // Without a backend the transport is null, and the loop ends at once.
    const auto transport = backend ? backend->Transport() : nullptr;
    // Measured on the steady clock, which neither the device clock's offset nor a change of the
    // system's time can move.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (transport && transport->Unanswered() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

bool Driver::Run(const std::vector<Command>& commands)
{
    if (!launched) {
        std::cerr << "the game did not start\n";
        return false;
    }
    // Reports the script line together with what the screen shows at that moment, which is often
    // enough to see why a target was missed.
    auto fail = [&](const Command& c, const std::string& problem) {
        std::cerr << fmt::format("line {}: {}\n  {}\n", c.line, c.text, problem);
        std::cerr << Targets(*world).Look();
        return false;
    };
    // An error box that a script does not wait for is a soft lock the script walked past: it may look
    // and wait, but it acts on the game only once an `until` has named something in the box.
    std::string unwaited;
    for (const Command& c : commands) {
        // The box was found after the previous command, but the blame is put on the command that
        // would act despite it. Waiting commands pass, so that an `until` can still name the box.
        if (!unwaited.empty() && !IsWaiting(c))
            return fail(c, unwaited);
        // The count is compared around each command, so a fault is reported at the line during
        // which it was logged, even if the command itself succeeded.
        const int faultsBefore = engine::FaultCount();
        std::string problem = Execute(c);
        if (problem.empty() && engine::FaultCount() > faultsBefore)
            problem = "a fault was logged";
        if (!problem.empty())
            return fail(c, problem);
        // Only a successful `until` gets here. It must be marked before the next check for boxes,
        // or the box just named would be reported.
        if (c.name == "until")
            MarkWaited(UntilTarget(c.words));
        unwaited = UnwaitedErrorBox();
    }
    // A box that comes up during the last command has no next command to stop, so it is reported
    // here.
    if (!unwaited.empty() && !commands.empty())
        return fail(commands.back(), unwaited);
    // Also catches faults counted before the first command, which the comparison in the loop
    // cannot see.
    return engine::FaultCount() == 0;
}

// The texts by which an error box is recognised: one fixed title and the messages the watched
// transport has collected.
std::vector<std::string> Driver::ErrorTexts() const
{
    std::vector<std::string> texts{"Network Connection Error"};
    if (watched)
        for (auto& message : watched->ErrorMessages())
            texts.push_back(std::move(message));
    return texts;
}

std::string Driver::UnwaitedErrorBox()
{
    // Boxes that no longer exist are forgotten first, so the list holds only boxes a later check
    // could still meet.
    std::erase_if(waitedBoxes, [](const BoxShowing& box) { return !box.box; });
    for (const BoxShowing& box : ErrorBoxesShown(*world, ErrorTexts()))
        if (std::ranges::find(waitedBoxes, box) == waitedBoxes.end())
            return fmt::format("the game shows an error box (\"{}\") that the script does not wait for", box.text);
    return {};
}

// Excuses the error box that holds the target an `until` has found. Other error boxes on screen
// stay unexcused.
void Driver::MarkWaited(const std::string& target)
{
    // The target is looked up again, as the wait returned no node. If it is gone by now, nothing
    // is marked.
    const Found found = Targets(*world).Find(target, false);
    if (!found)
        return;
    const BoxShowing holder = BoxOf(*found.node);
    // Both the box and its `showing` must agree, so a box that comes up again with another
    // `showing` has to be waited for again. The search in `waitedBoxes` keeps out duplicates.
    for (BoxShowing box : ErrorBoxesShown(*world, ErrorTexts()))
        if (box.box.Get() == holder.box.Get() && box.showing == holder.showing &&
            std::ranges::find(waitedBoxes, box) == waitedBoxes.end())
            waitedBoxes.push_back(std::move(box));
}

// Finds the handler by name and word count. A command with too few words usually matches no branch
// and ends in the last line's message; branches that check their words themselves give a closer
// one.
std::string Driver::Execute(const Command& c)
{
    const auto& w = c.words;
    auto need = [&](std::size_t n) { return w.size() >= n; };
    // Tells a missing word from a bad one: missing gives the fallback, while a word that is no
    // number gives an empty optional for the caller to refuse.
    auto seconds = [&](std::size_t i, float fallback) -> std::optional<float> {
        if (w.size() <= i)
            return fallback;
        return ParseSeconds(w[i]);
    };
    const std::string& n = c.name;
    if (n == "tap" && need(1))
        return Tap(Joined(w));
    if (n == "hold" && need(2)) {
        const auto s = ParseSeconds(w.back());
        if (!s)
            return "hold wants a target and seconds";
        return Hold(Joined({w.begin(), w.end() - 1}), *s);
    }
    if (n == "drag" && w.size() == 2)
        return Drag(w[0], w[1]);
    // A factor that is not a number is read as 0, which Pinch refuses.
    if (n == "pinch" && w.size() == 2)
        return Pinch(w[0], std::strtof(w[1].c_str(), nullptr));
    if (n == "wheel" && w.size() == 2)
        return Wheel(w[0], std::strtof(w[1].c_str(), nullptr));
    if (n == "wheel-until" && w.size() >= 3)
        return WheelUntil(w[0], std::strtof(w[1].c_str(), nullptr), Joined({w.begin() + 2, w.end()}));
    if (n == "lift" && w.size() == 2)
        return Lift(w[0], w[1]);
    if (n == "move") {
        const auto cells = ParseMove(w);
        if (!cells)
            return "move wants four cell numbers: COLUMN ROW COLUMN ROW (rows from the bottom)";
        return Move(cells->first, cells->second);
    }
    if (n == "tap-move") {
        if (!w.empty() && w[0] != "first")
            return "tap-move wants nothing or first";
        return TapMove(!w.empty());
    }
    if (n == "trace") {
        std::vector<BoardCell> cells;
        // Reads whole pairs only. With `2 3 4` it takes one cell and leaves the 4, and the check
        // for an odd count then refuses the command.
        for (std::size_t i = 0; i + 1 < w.size(); i += 2)
            cells.push_back({std::atoi(w[i].c_str()), std::atoi(w[i + 1].c_str())});
        if (cells.empty() || w.size() % 2 != 0)
            return "trace wants cell numbers in pairs: COLUMN ROW ... (rows from the bottom)";
        return Trace(cells);
    }
    if (n == "swipe") {
        const auto s = seconds(0, defaultWait);
        if (!s)
            return "swipe wants seconds";
        return Swipe(*s);
    }
    if (n == "charge" && need(1)) {
        const auto s = seconds(1, 120);
        if (!s)
            return "charge wants a portrait slot and seconds";
        return Charge(std::atoi(w[0].c_str()), *s);
    }
    // A word that is no number is read as 0 and raised to 1. The second argument is a limit in
    // seconds, as `fight-until` shows.
    if (n == "fight")
        return Fight(w.empty() ? 300 : std::max(1, std::atoi(w[0].c_str())), 1800);
    if (n == "fight-until" && need(1)) {
        const auto last = ParseSeconds(w.back());
        const bool hasSeconds = w.size() >= 2 && last.has_value();
        return Fight(1000, hasSeconds ? *last : 120, UntilTarget(w));
    }
    if (n == "type" && need(1))
        return Type(Unquote(Joined(w)));
    if (n == "back")
        return Back();
    if (n == "key" && need(1))
        return Key(w[0]);
    if (n == "app-pause" && need(1)) {
        if (w[0] != "on" && w[0] != "off")
            return "app-pause wants on or off";
        // As when the game is sent to the background and brought back.
        world->NotifyPause(w[0] == "on");
        Step();
        return {};
    }
    if (n == "developer-tools" && need(1)) {
        if (w[0] != "on" && w[0] != "off")
            return "developer-tools wants on or off";
        DeveloperTools::SetEnabled(w[0] == "on");
        return {};
    }
    if (n == "wait" && need(1)) {
        const auto s = ParseSeconds(w[0]);
        if (!s)
            return "wait wants seconds";
        StepSeconds(*s);
        return {};
    }
    // Uses the same test for seconds as UntilTarget, and the two must stay alike: if they
    // differed, the number would be lost or counted twice. `until Gate 5` waits 5 seconds, `until
    // Gate` waits 30.
    if ((n == "until" || n == "until-gone") && need(1)) {
        const auto last = ParseSeconds(w.back());
        const bool hasSeconds = w.size() >= 2 && last.has_value();
        return WaitFor(UntilTarget(w), hasSeconds ? *last : defaultWait, n == "until-gone");
    }
    if (n == "until-scene" && need(1)) {
        const auto s = seconds(1, defaultWait);
        if (!s)
            return "until-scene wants a scene and seconds";
        return WaitForScene(w[0], *s);
    }
    // Here a word that is no number falls back to 120 seconds instead of being refused.
    if (n == "dialogue")
        return TapThroughDialogue(seconds(0, 120).value_or(120));
    if (n == "prologue" && need(1))
        return PlayPrologue(Unquote(Joined(w)), 900);
    if (n == "prologue-until" && need(1))
        return PlayPrologue({}, 900, Joined(w));
    // Follows the battle's running lesson to its end as a player would.
    if (n == "lesson")
        return FollowBattleLesson(60);
    if (n == "skip-tour")
        return SkipTour();
    if (n == "login-gift")
        return TakeLoginGift();
    if (n == "choose-name" && need(1))
        return ChooseName(Unquote(Joined(w)));
    if (n == "inventory" || n == "account-xp")
        return Holdings(n, w);
    if (n == "grant")
        return Grant(w);
    if (n == "drop" && need(1))
        return Drop(w[0]);
    if (n == "synced" && need(1))
        return Synced(w[0]);
    if (n == "second" && need(2))
        return SecondPlayer(w);
    if ((n == "signal" || n == "await") && need(1))
        return Meet(n, w);
    if (n == "drain-energy" && need(1))
        return DrainEnergy(w[0]);
    if (n == "look") {
        std::cout << Targets(*world).Look();
        return {};
    }
    if (n == "shot" && need(1))
        return Shot(w[0]);
    if ((n == "apart" || n == "within") && w.size() == 2) {
        // apart: both are shown and neither covers any part of the other; within: the first lies wholly inside
        // the second, as a button inside the strip that clips it.
        const Targets targets(*world);
        const Found a = targets.Find(Unquote(w[0]), false);
        const Found b = targets.Find(Unquote(w[1]), false);
        // Checks the first thing, then the second, and names the one that failed. The nodes are
        // used without a test afterwards.
        for (const Found* f : {&a, &b})
            if (!f->node || !f->problem.empty())
                return (f == &a ? w[0] : w[1]) + ": " + (f->problem.empty() ? "not found" : f->problem);
        const auto* ra = a.node->Get<engine::ui::RectTransform>();
        const auto* rb = b.node->Get<engine::ui::RectTransform>();
        if (!ra || !rb)
            return n + " wants two things of the interface";
        const engine::Rect x = ra->WorldRect(), y = rb->WorldRect();
        if (n == "within") {
            // Half a pixel of tolerance for edges that differ by rounding: against a strip ending
            // at 100, a button ending at 100.4 is inside and one ending at 100.6 is not.
            constexpr float slack = 0.5f;
            const bool inside = x.x >= y.x - slack && x.y >= y.y - slack && x.x + x.width <= y.x + y.width + slack &&
                                x.y + x.height <= y.y + y.height + slack;
            return inside ? std::string()
                          : fmt::format("{} ({}, {} {}x{}) reaches out of {} ({}, {} {}x{})", w[0], x.x, x.y, x.width,
                                        x.height, w[1], y.x, y.y, y.width, y.height);
        }
        // The comparisons are strict, so things that merely touch do not overlap: one from 0 to
        // 100 and one from 100 to 200 are apart.
        const bool overlap = x.x < y.x + y.width && y.x < x.x + x.width && x.y < y.y + y.height && y.y < x.y + x.height;
        return overlap ? fmt::format("{} and {} overlap", w[0], w[1]) : std::string();
    }
    if (n == "over" && w.size() == 2)
        return StandsOver(Unquote(w[0]), Unquote(w[1]));
    // Only the game is closed and started; the backend and its transport go on running. `relaunch`
    // replaces those too.
    if (n == "restart") {
        Shutdown();
        Boot();
        return launched ? std::string() : "the game did not start again";
    }
    if (n == "service-settings" && need(1)) {
        // The service reads its settings when it starts: write them, start it again, then the game.
        std::ofstream(options.launch.dataDir / "settings.json") << Joined(w);
        return Relaunch({});
    }
    if (n == "relaunch") {
        // A new run on the same data folder; the files named are damaged while the game is closed.
        std::vector<std::string> damaged;
        for (const auto& word : w)
            damaged.push_back(Unquote(word));
        return Relaunch(damaged);
    }
    if (n == "file" && need(1)) {
        // Passing an error code keeps `exists` from throwing; a path that cannot be examined
        // counts as absent.
        std::error_code missing;
        return std::filesystem::exists(options.launch.dataDir / Unquote(w[0]), missing)
                   ? std::string()
                   : fmt::format("the data folder has no {}", Unquote(w[0]));
    }
    if (n == "player" && need(1)) {
        // "keep" notes the logged-in player; "same" and "new" compare the one logged in now with it.
        const std::string& now = HalvernCore::Social::PlayfabSessionCore::PlayfabId();
        if (now.empty())
            return "no player is logged in";
        if (w[0] == "keep")
            keptPlayer = now;
        else if (w[0] == "same" && now != keptPlayer)
            return fmt::format("player {} is logged in, not {}", now, keptPlayer);
        else if (w[0] == "new" && now == keptPlayer)
            return fmt::format("player {} came back", now);
        return {};
    }
    if (n == "die-on-answer" && need(1)) {
        // The run ends (status 86) when the answer to this call or server function is in, before the game
        // uses it: the device died after the backend committed. A later run on the same data folder checks.
        if (!backend)
            return "die-on-answer needs the backend inside the game";
        backend->EndProcessOnAnswerTo(w[0]);
        return {};
    }
    if (n == "inset" && need(2)) {
        // A phone with a notch and a home bar: the safe area loses TOP pixels above and BOTTOM below.
        const auto top = ParseSeconds(w[0]);
        const auto bottom = ParseSeconds(w[1]);
        if (!top || !bottom || *top < 0 || *bottom < 0)
            return "inset wants two pixel counts, TOP BOTTOM";
        engine::Screen& screen = world->Screen();
        screen.mobile = true;
        // The rectangle starts at the bottom, so BOTTOM is its y and both counts come off its
        // height. On a screen of 1080x1920, `inset 100 60` gives y 60 and height 1760.
        screen.safeArea = {0, *bottom, static_cast<float>(screen.width),
                           static_cast<float>(screen.height) - *top - *bottom};
        Step();
        return {};
    }
    if (n == "offline" || n == "online") {
        // The device's reachability and the backend are switched together, so that what the game
        // is told about the network agrees with how its calls fare.
        engine::device::DeviceServices::Current().Reachability().SetOnline(n == "online");
        if (backend)
            backend->SetOnline(n == "online");
        Step();
        return {};
    }
    if (n == "sign-in" && need(1)) {
        // The next sign-in ends this way without its sheet: "fail", "cancel", or an account's user id.
        using engine::device::SignInOutcome;
        engine::device::SignInChoice choice;
        if (w[0] == "fail")
            choice.outcome = SignInOutcome::Failed;
        else if (w[0] == "cancel")
            choice.outcome = SignInOutcome::Cancelled;
        else
            choice.userId = w[0];
        engine::device::DeviceServices::Current().SignInSheet().QueueChoice(choice);
        return {};
    }
    if (n == "billing" && need(1)) {
        // The next store purchase ends this way: its sheet answered without showing ("confirm", "cancel",
        // "decline") or any failure reason of the store by name ("DuplicateTransaction", "Unknown", ...).
        auto& billing = engine::device::DeviceServices::Current().Billing();
        using engine::device::SheetAnswer;
        if (w[0] == "confirm" || w[0] == "cancel" || w[0] == "decline") {
            billing.QueueSheetAnswer(w[0] == "confirm"  ? SheetAnswer::Confirmed
                                     : w[0] == "cancel" ? SheetAnswer::Cancelled
                                                        : SheetAnswer::Declined);
            return {};
        }
        // Walks the enumeration by number and compares names. This relies on the values running
        // without gaps from 0 and on Unknown being the last; a reason placed after it would not be
        // found.
        for (int i = 0; i <= static_cast<int>(engine::device::PurchaseFailureReason::Unknown); ++i) {
            const auto reason = static_cast<engine::device::PurchaseFailureReason>(i);
            if (engine::device::ReasonName(reason) == w[0]) {
                billing.FailNextPurchase(reason);
                return {};
            }
        }
        return "billing wants confirm, cancel, decline or a purchase failure reason";
    }
    if (n == "clock" && need(1)) {
        // A weekday replaces this value below. Otherwise the word must be a number and begin with
        // a plus: `clock +3600` moves an hour on, `clock 3600` is refused.
        auto s = ParseSeconds(w[0]);
        if (const auto day = WeekdayNamed(w[0])) {
            // The weekday is the service's: a restart puts the device's clock back, not the service's.
            auto now = engine::DeviceClock::UtcNow();
            if (backend)
                now = now - engine::DeviceClock::Offset() +
                      engine::TimeSpan::FromSeconds(static_cast<double>(backend->ClockOffset()));
            s = SecondsToComingNoon(now, *day);
        } else if (!s || w[0].front() != '+')
            return "clock wants +SECONDS or a weekday";
        // The device, the backend and the server's clock file all move by the same amount, so a
        // gap between them stays as it was. The latter two take whole seconds and lose a fraction.
        engine::DeviceClock::Shift(engine::TimeSpan::FromSeconds(*s));
        if (backend)
            backend->ShiftClock(static_cast<std::int64_t>(*s));
        if (!options.serverClockFile.empty())
            if (auto problem = ShiftServerClock(static_cast<std::int64_t>(*s)); !problem.empty())
                return problem;
        Step();
        return {};
    }
    if (n == "monkey" && need(1)) {
        MonkeyOptions monkey;
        // `stoi` throws both for a word without a number and for one too large for an int; either
        // way the script gets the message.
        try {
            monkey.count = std::stoi(w[0]);
        } catch (...) {
            return "monkey wants a count";
        }
        for (auto word = w.begin() + 1; word != w.end(); ++word) {
            if (*word == "back")
                monkey.back = true;
            else if (*word == "exit")
                monkey.exit = true;
            else if (*word == "trace")
                monkey.trace = true;
            else
                return "monkey wants a count, then `back`, `exit` and `trace` if it may use them";
        }
        return Monkey(monkey);
    }
    return "unknown command or missing words: " + c.text;
}

// The position goes in before the button, and a frame runs before the release can follow. A press
// and release within one frame could otherwise go unseen.
void Driver::PointerDown(glm::vec2 p)
{
    world->Input().MouseMoved(p);
    world->Input().MouseButton(0, true, p);
    Step();
}

void Driver::PointerMove(glm::vec2 p)
{
    world->Input().MouseMoved(p);
    Step();
}

void Driver::PointerUp(glm::vec2 p)
{
    world->Input().MouseButton(0, false, p);
    Step();
}

std::string Driver::Tap(const std::string& target)
{
    // With true, Find has to accept the target as one that can be tapped, not only as present;
    // otherwise its problem is passed on.
    const Found f = Targets(*world).Find(target, true);
    if (!f)
        return target + ": " + f.problem;
    PointerDown(f.point);
    PointerUp(f.point);
    return {};
}

// The point is looked up once, so the release comes where the press was, even if the target moves
// meanwhile.
std::string Driver::Hold(const std::string& target, float s)
{
    const Found f = Targets(*world).Find(target, true);
    if (!f)
        return target + ": " + f.problem;
    PointerDown(f.point);
    StepSeconds(s);
    PointerUp(f.point);
    return {};
}

// A drag that rests on its start for 0.4 seconds first, for things that must be held before they
// come along.
std::string Driver::Lift(const std::string& from, const std::string& to)
{
    return Drag(from, to, 0.4f);
}

std::string Driver::Drag(const std::string& from, const std::string& to, float holdSeconds)
{
    const Targets targets(*world);
    const Found a = targets.Find(from, true, Use::Drag);
    if (!a)
        return from + ": " + a.problem;
    // The destination need not take input itself. Only "not found" stops the drag; with another
    // problem its point is still used.
    const Found b = targets.Find(to, false);
    if (!b.node && b.problem == "not found")
        return to + ": not found";
    PointerDown(a.point);
    if (holdSeconds > 0)
        StepSeconds(holdSeconds);
    constexpr int steps = 12;
    // Twelve equal moves, one frame each, the last exactly on the destination: from x 100 to 220
    // the pointer goes 10 pixels a frame.
    for (int i = 1; i <= steps; ++i)
        PointerMove(a.point + (b.point - a.point) * (static_cast<float>(i) / steps));
    PointerUp(b.point);
    return {};
}

std::string Driver::Pinch(const std::string& at, float factor)
{
    const Found f = Targets(*world).Find(at, false);
    if (!f.node && f.problem == "not found")
        return at + ": not found";
    if (factor <= 0)
        return "pinch wants a factor above 0";
    // Two fingers beside the mouse's own, 200 pixels apart, spread (or closed) by `factor`.
    constexpr float half = 100;
    constexpr int steps = 12;
    auto& input = world->Input();
    input.FingerChanged(1, f.point - glm::vec2{half, 0}, engine::TouchPhase::Began);
    input.FingerChanged(2, f.point + glm::vec2{half, 0}, engine::TouchPhase::Began);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Each finger's distance from the middle runs evenly from 100 to 100 * factor. With factor
        // 2 it is 150 at step 6 and 200 at step 12, where the fingers lift without a jump.
        const float gap = half * (1 + (factor - 1) * static_cast<float>(i) / steps);
        input.FingerChanged(1, f.point - glm::vec2{gap, 0}, engine::TouchPhase::Moved);
        input.FingerChanged(2, f.point + glm::vec2{gap, 0}, engine::TouchPhase::Moved);
        Step();
    }
    input.FingerChanged(1, f.point - glm::vec2{half * factor, 0}, engine::TouchPhase::Ended);
    input.FingerChanged(2, f.point + glm::vec2{half * factor, 0}, engine::TouchPhase::Ended);
    Step();
    return {};
}

std::string Driver::Wheel(const std::string& at, float steps)
{
    const Found f = Targets(*world).Find(at, false);
    if (!f.node && f.problem == "not found")
        return at + ": not found";
    // The pointer is moved first so that the wheel turns over the target and not where the last
    // command left the pointer.
    world->Input().MouseMoved(f.point);
    world->Input().Wheel(steps);
    Step();
    return {};
}

// Tests the target before each turn, so one that can already be tapped needs no turn. After each
// turn six more frames run, so that the scrolled content can move before the next test.
std::string Driver::WheelUntil(const std::string& at, float step, const std::string& target)
{
    constexpr int mostSteps = 200;
    for (int i = 0; i < mostSteps; ++i) {
        if (Targets(*world).Find(target, true))
            return {};
        if (std::string problem = Wheel(at, step); !problem.empty())
            return problem;
        for (int frame = 0; frame < 6; ++frame)
            Step();
    }
    return Targets(*world).Find(target, true)
               ? std::string()
               : fmt::format("{} could not be tapped after {} wheel steps over {}", target, mostSteps, at);
}

std::string Driver::Move(BoardCell from, BoardCell to)
{
    // Each link may be missing, for instance outside a battle, so each is tested before the next
    // is followed. A null handler leaves the camera null, and one check covers all.
    auto* manager = GridManager::Instance();
    auto* grid = manager ? manager->matchGrid.Get() : nullptr;
    auto* handler = manager ? manager->TouchHandler() : nullptr;
    const engine::render::Camera* camera = handler ? handler->touchCamera.Get() : nullptr;
    if (!grid || !camera)
        return "no board with touch input is loaded";
    const engine::grid::Point a{from.column, from.row};
    const engine::grid::Point b{to.column, to.row};
    // Both cells are checked before the pointer goes down, so a bad number leaves the board
    // untouched.
    if (!grid->Contains(a) || !grid->Contains(b))
        return fmt::format("the board has {} columns and {} rows", grid->ColumnCount(), grid->RowCount());
    const glm::vec3 pa = camera->WorldToScreenPoint(grid->WorldPosition(a));
    const glm::vec3 pb = camera->WorldToScreenPoint(grid->WorldPosition(b));
    const glm::vec2 start{pa.x, pa.y};
    const glm::vec2 end{pb.x, pb.y};
    // Slow enough for the neighbour to follow the finger, as a player's drag.
    PointerDown(start);
    constexpr int steps = 16;
    for (int i = 1; i <= steps; ++i)
        PointerMove(start + (end - start) * (static_cast<float>(i) / steps));
    PointerUp(end);
    return {};
}

// Gives the screen point of a cell's middle position as the grid reports it, or nothing when there
// is no board, no touch camera or no such cell. The callers choose the wording of the problem.
std::optional<glm::vec2> Driver::CellOnScreen(BoardCell cell) const
{
    auto* manager = GridManager::Instance();
    auto* grid = manager ? manager->matchGrid.Get() : nullptr;
    auto* handler = manager ? manager->TouchHandler() : nullptr;
    const engine::render::Camera* camera = handler ? handler->touchCamera.Get() : nullptr;
    const engine::grid::Point p{cell.column, cell.row};
    if (!grid || !camera || !grid->Contains(p))
        return std::nullopt;
    const glm::vec3 at = camera->WorldToScreenPoint(grid->WorldPosition(p));
    return glm::vec2{at.x, at.y};
}

std::string Driver::TapMove(bool firstOnly)
{
    // Takes the waiting second tap and clears it in one go. After `tap-move first`, the next
    // `tap-move` thus finishes that move instead of asking for a new one, and a failure does not
    // leave it behind.
    std::optional<BoardCell> second = std::exchange(pendingTap, std::nullopt);
    if (!second) {
        const auto move = NextBoardMove();
        if (!move)
            return "the board takes no move now";
        const auto first = CellOnScreen(move->first);
        if (!first)
            return "no board with touch input is loaded";
        PointerDown(*first);
        PointerUp(*first);
        // Makes sure the first tap marked a tile; without a mark, the second tap would be a first
        // tap itself and swap nothing.
        const auto swaps = world->FindObjectsOfType<HalvernCore::Match::MatchGridTapSwap>();
        if (swaps.empty() || !swaps.front()->Selected())
            return "the board marked no tile for the first tap";
        second = move->second;
        if (firstOnly) {
            pendingTap = second;
            return {};
        }
    }
    const auto at = CellOnScreen(*second);
    if (!at)
        return "no board with touch input is loaded";
    PointerDown(*at);
    PointerUp(*at);
    // The battle's first executed match of the turn shuts the board's input.
    const bool taken = StepUntil(
        [] {
            const RPGGameManager* battle = RPGGameManager::Instance();
            return battle && !battle->isMatchInputAllowed;
        },
        120);
    return taken ? std::string{} : "the board did not take the tapped move";
}

std::string Driver::Trace(const std::vector<BoardCell>& cells)
{
    std::vector<glm::vec2> points;
    // All points are found before the press, so an unknown cell stops the command with no finger
    // down. Execute refuses an empty list, which `front` and `back` need.
    for (const BoardCell cell : cells) {
        const auto at = CellOnScreen(cell);
        if (!at)
            return fmt::format("no board cell {} {} with touch input", cell.column, cell.row);
        points.push_back(*at);
    }
    PointerDown(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        PointerMove(points[i]);
    PointerUp(points.back());
    return {};
}

// The text is not aimed at a field: it goes in as plain input, so a script taps the field first,
// as ChooseName does.
std::string Driver::Type(const std::string& text)
{
    world->Input().TextInput(text);
    Step();
    return {};
}

std::string Driver::Back()
{
    // Down and up get a frame each, as in Key, so the game has a frame in which the key is held.
    world->Input().KeyChanged(engine::Key::Escape, true);
    Step();
    world->Input().KeyChanged(engine::Key::Escape, false);
    Step();
    return {};
}

std::string Driver::Key(const std::string& name)
{
    engine::Key key = engine::Key::Unknown;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        key = static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (name[0] - 'A'));
    else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        key = static_cast<engine::Key>(static_cast<int>(engine::Key::Num0) + (name[0] - '0'));
    else if (name == "Backspace")
        key = engine::Key::Backspace;
    else
        return "key wants a letter A-Z, a digit or Backspace";
    world->Input().KeyChanged(key, true);
    Step();
    world->Input().KeyChanged(key, false);
    Step();
    return {};
}

std::string Driver::WaitFor(const std::string& target, float s, bool gone)
{
    // Seconds are counted as 60 frames each, not as time on the wall. The extra frame means that
    // even 0 seconds gives the game one frame: 5 seconds allow 301.
    const int frames = static_cast<int>(s * 60) + 1;
    const bool held = StepUntil(
        [&] {
            const bool present = Targets(*world).Find(target, false).operator bool();
            return gone ? !present : present;
        },
        frames);
    if (held)
        return {};
    return fmt::format("{} {} after {} s", target, gone ? "still there" : "did not appear", s);
}

std::string Driver::StandsOver(const std::string& stagePath, const std::string& target) const
{
    // The first name is a path in the world and the second a target of the interface; they meet in
    // screen pixels below.
    const engine::Node* node = world->Find(stagePath);
    if (!node || !node->ActiveInHierarchy())
        return stagePath + ": not on the stage";
    const Found below = Targets(*world).Find(target, false);
    if (!below)
        return target + ": " + below.problem;
    const auto* frame = below.node->Get<engine::ui::RectTransform>();
    const engine::render::Camera* camera = engine::render::Camera::Main();
    if (!frame || !camera)
        return "over wants a thing of the stage, a thing of the interface and a main camera";
    const glm::vec3 seen = camera->WorldToScreenPoint(node->Position());
    const engine::Rect view = camera->PixelRect();
    const engine::Rect r = frame->WorldRect();
    // A depth of zero or less is not in front of the camera, and its x and y would mean nothing,
    // so it is refused with the points outside the view.
    if (seen.z <= 0 || seen.x < view.x || seen.x > view.x + view.width || seen.y < view.y ||
        seen.y > view.y + view.height)
        return fmt::format("{} stands outside the camera's view, at {:.0f},{:.0f}", stagePath, seen.x, seen.y);
    // There is no upper limit: a point inside the frame or anywhere above it passes. For a frame
    // from x 100 to 300 with its bottom at 200, (150, 900) is over it and (150, 190) is not.
    if (seen.x < r.x || seen.x > r.x + r.width || seen.y < r.y)
        return fmt::format("{} at {:.0f},{:.0f} is not over {}", stagePath, seen.x, seen.y, target);
    return {};
}

std::string Driver::WaitForScene(const std::string& name, float s)
{
    const int frames = static_cast<int>(s * 60) + 1;
    const bool held =
        StepUntil([&] { return world->FindScene(name) != nullptr && !world->SceneOperationPending(); }, frames);
    return held ? std::string() : fmt::format("scene {} not loaded after {} s", name, s);
}

// Ends only when the hint is gone, so the next command does not run into the tour's last frames.
std::string Driver::SkipTour()
{
    return RunSteps("skipping the tour", {
                                             [&] { return WaitFor("TutorialSkipButton", 15, false); },
                                             [&] { return Tap("TutorialSkipButton"); },
                                             [&] { return WaitFor("TutorialHint", 5, true); },
                                         });
}

std::string Driver::TakeLoginGift()
{
    // The explicit call turns the result into a plain bool; without it the lambda would return the
    // whole Found.
    const auto shown = [&](std::string_view target) { return Targets(*world).Find(target, false).operator bool(); };
    const auto boxShown = [&] { return shown("\"7 Day Reward\"") || shown("\"28 Day Reward\""); };
    if (!StepUntil(boxShown, 60 * 15))
        return "the day's login gift did not come";
    const std::string closeButton = "DailyLoginGift/Container/Calendars/Panel/Content/BackButton";
    // One box a calendar; the next comes when the one before is closed.
    for (int box = 0; box < 2 && StepUntil(boxShown, 60 * 2); ++box) {
        // Noted before the tap, because the other calendar's box may follow at once. Waiting until
        // neither is shown would then take the second box for the first one refusing to close.
        const bool week = shown("\"7 Day Reward\"");
        // The box may come while the menu's curtain still lifts.
        StepUntil([&] { return Targets(*world).Find("\"Ok\"", true).operator bool(); }, 60 * 5);
        if (auto problem = Tap("\"Ok\""); !problem.empty())
            return "closing the login gift's box: " + problem;
        if (!StepUntil([&] { return !shown(week ? "\"7 Day Reward\"" : "\"28 Day Reward\""); }, 60 * 3))
            return "the login gift's box stayed";
    }
    if (auto problem =
            RunSteps("closing the login gift", {
                                                   [&] { return WaitFor("DailyLoginGift/Container", 3, false); },
                                                   [&] {
                                                       // The calendars grow in before their button can take a tap.
                                                       StepSeconds(0.5f);
                                                       return WaitFor(closeButton, 3, false);
                                                   },
                                                   [&] { return Tap(closeButton); },
                                                   [&] { return WaitFor("DailyLoginGift/Container", 3, true); },
                                               });
        !problem.empty())
        return problem;
    // The welcome gift does not come for every login; if it is not there within 60 frames, the
    // gift counts as taken.
    if (!StepUntil([&] { return shown("\"Welcome Gift\""); }, 60))
        return {};
    return RunSteps("proceeding past the welcome gift", {
                                                            [&] { return WaitFor("\"You receive:\"", 10, false); },
                                                            [&] { return Tap("ProceedButton"); },
                                                            [&] { return WaitFor("\"Welcome Gift\"", 3, true); },
                                                        });
}

std::string Driver::ChooseName(const std::string& name)
{
    // The field is tapped before typing so that it receives the text, and the confirmation has to
    // be closed before the dialog is expected to go.
    return RunSteps("choosing the name " + name, {
                                                     [&] { return WaitFor("NameFormField", defaultWait, false); },
                                                     [&] { return Tap("NameFormField"); },
                                                     [&] { return Type(name); },
                                                     [&] { return Tap("NameFormSubmitButton"); },
                                                     [&] { return WaitFor("OkButton", 10, false); },
                                                     [&] { return Tap("OkButton"); },
                                                     [&] { return WaitFor("NameFormDialog", 10, true); },
                                                 });
}

std::string Driver::Shot(const std::string& file)
{
    // One more frame, so that the picture shows the effect of the command before it.
    Step();
    return runner->Screenshot(file) ? std::string() : "could not write " + file;
}

} // namespace drive
