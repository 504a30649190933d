#pragma once

#include "protocol/call.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavorin::service {

/// The game's backend over the database in the data folder. Safe to call from several threads: calls that come
/// together are committed together, each still whole or not at all, and each answered once its commit is
/// durable. A call with a request id that has already changed the account is answered as it was the first time.
class Service {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::filesystem::path contentDir; ///< the folder holding title/ and definitions/.
        /// Server clock in Unix seconds; the system clock when empty.
        std::function<std::int64_t()> clock;
        /// The key that the outside sign-in services sign their credentials with; empty refuses those logins.
        std::string signInKey;
        /// The dice of boost rolls and random indices: a number in [0, bound). Empty uses the secure
        /// random source; a test that must know the outcome of a roll sets its own.
        std::function<std::uint32_t(std::uint32_t)> draw = {};
        /// The key that the store signs its receipts with; empty refuses every receipt.
        std::string storeKey = {};
        /// Turns the testers' functions on whatever the settings say (a developer's own build).
        bool developerFunctions = false;
    };

    /// Throws storage::StorageFault or ContentFault when the database or the content cannot be used.
    explicit Service(Options options);
    ~Service();

    protocol::Answer Call(const protocol::Request& request);
    /// The files under the content folder that the game downloads, as paths relative to it.
    std::vector<std::string> DownloadableFiles() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace tavorin::service
