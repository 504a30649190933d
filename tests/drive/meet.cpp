/*
 * Two driver commands that talk to other processes through files: one leaves or awaits named marks
 * in a shared directory, the other shifts a stored clock offset. Both return an empty string on
 * success and a message on failure.
 */
#include "drive/driver.h"
#include "drive/script.h"

#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <thread>

namespace drive {

// Needs at least one word, since words[0] is read unchecked. Anything but "signal" is handled as
// an await, with 120 seconds when no time is given.
std::string Driver::Meet(const std::string& what, const std::vector<std::string>& words)
{
    if (options.meetDir.empty())
        return what + " wants --meet";
    const std::string& name = words[0];
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos)
        return what + " wants a plain name";
    const auto mark = options.meetDir / name;
    if (what == "signal") {
        std::error_code ec;
        std::filesystem::create_directories(options.meetDir, ec);
        std::ofstream(mark) << name << "\n";
        return std::filesystem::exists(mark, ec) ? std::string() : fmt::format("cannot leave the mark {}", name);
    }
    const auto seconds = words.size() > 1 ? ParseSeconds(words[1]) : std::optional<float>(120.0f);
    if (!seconds)
        return "await wants a name and seconds";
    // The other game plays in real time: the frames here keep pace with it, so the game's clock does not race.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<float>(*seconds);
    std::error_code ec;
    // The mark is not deleted, so a signal left before the await began still counts, and a later
    // await of the same name returns at once.
    while (!std::filesystem::exists(mark, ec)) {
        if (std::chrono::steady_clock::now() > giveUp)
            return fmt::format("no mark {} came within {} s", name, *seconds);
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return {};
}

std::string Driver::ShiftServerClock(std::int64_t seconds)
{
    std::int64_t offset = 0;
    // Without a file the offset stays 0. Shifts add up: 3600 in the file and a shift of 60 give
    // 3660.
    if (std::ifstream in(options.serverClockFile); in)
        in >> offset;
    const auto written = options.serverClockFile.string() + ".new";
    if (!(std::ofstream(written) << offset + seconds << "\n"))
        return "cannot write the server's clock";
    std::error_code ec;
    std::filesystem::rename(written, options.serverClockFile, ec);
    return ec ? fmt::format("cannot move the server's clock: {}", ec.message()) : std::string();
}

} // namespace drive
