// tavorin-drive: plays the game headless from a script, for tests and tools.
#include "drive/driver.h"
#include "drive/gallery_registry.h"
#include "drive/script.h"
#include "drive/survey.h"
#include "engine/scene/log_once.h"
#include "engine/time/time_span.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <spdlog/spdlog.h>
#include <sstream>

namespace {

// Two whole numbers either side of `separator`, as in "540x960" or "2/6".
bool ParsePair(const std::string& text, char separator, int& first, int& second)
{
    // Both halves must be used up whole. For "540x960" the separator is at 3 and stoi uses 3
    // characters on each side, matching 3 and 7 - 3 - 1. In "540x960px" the second half has 5
    // characters but only 3 are used, so it is refused.
    const auto at = text.find(separator);
    if (at == std::string::npos)
        return false;
    // stoi throws on an empty or non-numeric half and on a number beyond int, and all of these
    // become a plain false. The outputs may already hold a value by then, so callers must go by
    // the result.
    try {
        std::size_t used = 0;
        first = std::stoi(text.substr(0, at), &used);
        if (used != at)
            return false;
        second = std::stoi(text.substr(at + 1), &used);
        return used == text.size() - at - 1;
    } catch (...) {
        return false;
    }
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    // The bounds are inclusive: 64x64 and 8192x8192 pass, 63x960 does not.
    return ParsePair(text, 'x', width, height) && width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

// "HH:MM" as a time of day.
std::optional<engine::TimeSpan> ParseTimeOfDay(const std::string& text)
{
    int hours = 0, minutes = 0;
    // The length test refuses short forms such as "7:30". The range tests end the day at 23:59, so
    // "24:00" is refused.
    if (text.size() != 5 || !ParsePair(text, ':', hours, minutes) || hours < 0 || hours > 23 || minutes < 0 ||
        minutes > 59)
        return std::nullopt;
    // "09:30" becomes 9 * 60 + 30 = 570 minutes after midnight.
    return engine::TimeSpan::FromMinutes(hours * 60.0 + minutes);
}

bool ParseShard(const std::string& text, int& shard, int& shards)
{
    // Shards count from 1: 2/6 and 6/6 pass, while 0/6 and 7/6 are refused.
    return ParsePair(text, '/', shard, shards) && shards >= 1 && shard >= 1 && shard <= shards;
}

// A fresh folder that is removed again when the run ends.
struct TemporaryFolder {
    // Stays empty if the folder could not be made, which the destructor checks before removing
    // anything.
    std::filesystem::path path;
    TemporaryFolder()
    {
        // mkdtemp writes the chosen name over the six X characters, so it needs a string it may
        // change, not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "tavorin-drive-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data()))
            path = made;
    }
    ~TemporaryFolder()
    {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
};

} // namespace

// Turns the options into one of three runs: a window to play in, a survey of the screens, or a
// script. The window wins over the survey, and the survey over the script. Bad option values and
// unreadable files end with code 2; a script gives 0 when it passes and 1 when it fails, while the
// other two runs return their own codes.
int main(int argc, char** argv)
{
    CLI::App app{"Plays Tavorin without a display, from a script of commands (one a line; # comments)."};
    std::string dataDir, size = "540x960", script, scene, server;
    std::uint64_t seed = 1;
    app.add_option("--data-dir", dataDir, "Saves and preferences (default: a fresh temporary folder)");
    app.add_option("--seed", seed, "Seed of the game's randomness");
    app.add_option("--size", size, "Screen size in pixels, WxH");
    app.add_option("--server", server, "Backend URL (default: the backend inside the game)");
    app.add_option("--scene", scene, "Start in this scene instead of the game's first");
    std::string meetDir, serverClock;
    app.add_option("--meet", meetDir,
                   "Folder shared by games played at once: `signal NAME` leaves a mark, `await NAME [SECONDS]` waits");
    app.add_option("--server-clock", serverClock,
                   "With --server: the file of the server's clock offset in seconds, which `clock` moves too");
    // Scripts start at noon, UTC, so that none meets midnight (and the next day's login gift) by running near it.
    std::string clockStart = "12:00";
    app.add_option("--clock-start", clockStart,
                   "With the backend inside the game: HH:MM (UTC) of today at which the device's and the backend's "
                   "clocks start, or `now` for the real time (default: 12:00)");
    bool windowed = false;
    app.add_flag("--window", windowed, "Open a real window and play by hand instead of running a script");
    std::string surveyFolder, knownFile, only;
    app.add_option("--survey", surveyFolder,
                   "Open every scene and template at 540x960, 1080x2400 and 768x1024, check each and write "
                   "its screenshot into this folder instead of running a script");
    app.add_option("--known", knownFile, "With --survey: problems to tolerate, one a line: SCREEN KIND # reason");
    app.add_option("--only", only, "With --survey: only the screens whose name holds this");
    std::string shard;
    app.add_option("--shard", shard, "With --survey: K/N takes the K-th of every N screens (from 1)");
    app.add_option("SCRIPT", script, "Script file (default: standard input)");
    app.footer(
        "Board: `move C1 R1 C2 R2` drags the tile of column C1, row R1 onto cell C2 R2 (from 0; columns from "
        "the left, rows from the bottom); `trace C R C R ...` presses on the first cell, passes over the others "
        "and lets go; `tap-move [first]` makes the board's first possible move by two taps (first: only the first "
        "tap; the next tap-move gives the second). `lift A B` holds A still until it lifts, then drags it onto B. "
        "`pinch AT FACTOR` spreads two fingers about AT; `wheel AT STEPS` turns the mouse wheel over AT; "
        "`wheel-until AT STEP TARGET` turns it a STEP at a time until TARGET can be tapped. "
        "`developer-tools on|off` switches the testers' aids; `app-pause on|off` sends the game to the background "
        "and back; `key K` presses a letter or digit key, or Backspace. "
        "`apart A B` fails unless A and B are both shown and neither covers the other; `within A B` unless A lies "
        "wholly inside B. "
        "`inset TOP BOTTOM` makes the screen a phone's whose notch and home bar take TOP and BOTTOM pixels. "
        "`choose-name NAME` gives a new player's first name "
        "through its form: types it, saves and confirms.");
    // Returns from main by itself on --help or on options that do not parse, before any folder is
    // made.
    CLI11_PARSE(app, argc, argv);

    spdlog::set_level(spdlog::level::warn);
    engine::LogEachMessageOnce();
    // No display and no sound card: the driver draws off screen and plays silently.
    if (!windowed) {
        // The final 0 keeps a value that the environment already has, so a caller can still choose
        // another driver. SDL reads these variables when it starts up, so they have to be set
        // before the game does.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Comes before all three kinds of run, so that the gallery scenes are known by the time a
    // scene is opened.
    drive::RegisterGalleries();
    drive::DriverOptions options;
    options.seed = seed;
    // Checked for every kind of run, so a malformed --size stops a survey as well.
    if (!ParseSize(size, options.width, options.height)) {
        std::cerr << "--size wants WxH, e.g. 540x960\n";
        return 2;
    }
    // Declared before the driver and therefore destroyed after it, so the folder outlasts the game
    // that saves into it. It is made even when --data-dir is given, but only this folder is
    // removed at the end, never the given one.
    TemporaryFolder temporary;
    options.launch.dataDir = dataDir.empty() ? temporary.path : std::filesystem::path(dataDir);
    options.launch.serverUrl = server;
    // The backend's rolls follow the seed too, so that a journey plays the same in every run.
    options.launch.backendSeed = seed;
    // With `now` the option is left at its default. Any other text must parse, so a typing error
    // stops the run instead of quietly falling back to the real time.
    if (clockStart != "now") {
        options.clockStart = ParseTimeOfDay(clockStart);
        if (!options.clockStart) {
            std::cerr << "--clock-start wants HH:MM or now, e.g. 12:00\n";
            return 2;
        }
    }
    options.meetDir = meetDir;
    options.serverClockFile = serverClock;
    // An unset --scene leaves the launch option alone, so the game opens with its usual first
    // scene.
    if (!scene.empty())
        options.launch.firstScene = scene;

    if (windowed)
        return drive::RunWindowed(options);
    if (!surveyFolder.empty()) {
        drive::SurveyOptions survey{surveyFolder, {}, only};
        // Without --shard the survey keeps the default shard values of its options.
        if (!shard.empty() && !ParseShard(shard, survey.shard, survey.shards)) {
            std::cerr << "--shard wants K/N with 1 <= K <= N, e.g. 2/6\n";
            return 2;
        }
        if (!knownFile.empty()) {
            std::ifstream in(knownFile);
            std::stringstream known;
            known << in.rdbuf();
            std::string error;
            survey.known = drive::ParseKnownProblems(known.str(), error);
            // Tests the stream as well as the parser's message: a file that cannot be opened
            // yields empty text, which could otherwise pass for a list with no known problems.
            if (!in || !error.empty()) {
                std::cerr << knownFile << ": " << (error.empty() ? "cannot read it" : error) << "\n";
                return 2;
            }
        }
        return drive::Survey(options, survey);
    }

    std::stringstream text;
    if (script.empty()) {
        // Reads standard input to its end before the game starts, so commands cannot be fed in
        // while it plays.
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(script);
        if (!in) {
            std::cerr << "cannot read " << script << "\n";
            return 2;
        }
        text << in.rdbuf();
    }
    std::string error;
    // The whole script is parsed before the driver exists, so a malformed line ends the run with
    // code 2 before any command has been played.
    const auto commands = drive::ParseScript(text.str(), error);
    if (!error.empty()) {
        std::cerr << error << "\n";
        return 2;
    }
    drive::Driver driver(options);
    return driver.Run(commands) ? 0 : 1;
}
