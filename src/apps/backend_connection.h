#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tavorin::protocol {
class Transport;
}

namespace apps {

class SwitchableTransport;

/// The backend a run talks to: the service inside the game over a SQLite file in the data folder, or a server
/// over HTTP. Outlives the worlds that use it, so a restart finds the same database.
class BackendConnection {
public:
    /// `serverUrl` empty: the service inside the game. Throws, with a message for the player, when the
    /// database or the title content cannot be used.
    BackendConnection(const std::filesystem::path& dataDir, const std::string& serverUrl);
    ~BackendConnection();
    BackendConnection(const BackendConnection&) = delete;
    BackendConnection& operator=(const BackendConnection&) = delete;

    std::shared_ptr<tavorin::protocol::Transport> Transport() const;
    /// Offline, every call fails as a lost connection (code 2) without reaching the backend.
    void SetOnline(bool online);
    /// Moves the service's clock on (the service inside the game only; a server keeps its own time).
    void ShiftClock(std::int64_t seconds);

private:
    std::shared_ptr<SwitchableTransport> transport;
    std::shared_ptr<std::atomic<std::int64_t>> clockOffset;
};

} // namespace apps
