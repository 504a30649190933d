#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace tavorin::protocol {
class Transport;
}
namespace scenes {
struct LaunchOptions;
}

namespace apps {

/// The local save (the service's database in the data folder) cannot be used: damaged, or written by a newer
/// version. The file is left as it was.
class SaveUnusable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SwitchableTransport;

/// The exit status of a process ended by `BackendConnection::EndProcessOnAnswerTo`.
inline constexpr int endedOnAnswer = 86;

/// The backend a run talks to: the service inside the game over a SQLite file in the data folder, or a server
/// over HTTP. Outlives the worlds that use it, so a restart finds the same database.
class BackendConnection {
public:
    /// `serverUrl` empty: the service inside the game. Throws, with a message for the player, when the
    /// database (SaveUnusable) or the title content cannot be used.
    /// `backendSeed` set seeds the dice of the service inside the game.
    BackendConnection(const std::filesystem::path& dataDir, const std::string& serverUrl,
                      std::optional<std::uint64_t> backendSeed = std::nullopt);
    ~BackendConnection();
    BackendConnection(const BackendConnection&) = delete;
    BackendConnection& operator=(const BackendConnection&) = delete;

    std::shared_ptr<tavorin::protocol::Transport> Transport() const;
    /// Offline, every call fails as a lost connection (code 2) without reaching the backend.
    void SetOnline(bool online);
    /// The process ends at once, with `endedOnAnswer`, when the answer to `call` (a call's or a server
    /// function's name) comes in: a device that dies after the backend committed the call, before the game
    /// used its answer. For tests of what a restart finds.
    void EndProcessOnAnswerTo(std::string call);
    /// Moves the service's clock on (the service inside the game only; a server keeps its own time).
    void ShiftClock(std::int64_t seconds);
    /// How far the service's clock has been moved on, in seconds.
    std::int64_t ClockOffset() const;

    /// The local save's file in `dataDir`.
    static std::filesystem::path SaveFile(const std::filesystem::path& dataDir);
    /// Moves an unusable save out of the way, untouched, as "tavorin.db.unusable" (numbered when taken), with
    /// its journal files; returns the new name. Throws when it cannot be moved.
    static std::filesystem::path SetSaveAside(const std::filesystem::path& dataDir);

private:
    std::shared_ptr<SwitchableTransport> transport;
    std::shared_ptr<std::atomic<std::int64_t>> clockOffset;
};

/// Opens the backend of a run into `backend` and hands its transport to `launch`. When the local save cannot
/// be opened, `launch` gets the reason instead, with the choice of a new save beside the old one, which opens
/// the backend then. Other failures throw. Both must outlive the run.
void Connect(std::unique_ptr<BackendConnection>& backend, scenes::LaunchOptions& launch);

} // namespace apps
