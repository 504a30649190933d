#pragma once

#include "protocol/call.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tavorin::service {

/// The game's backend: every call is one transaction over the database in the data folder. Safe to call from
/// several threads; calls are serialised.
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
    };

    /// Throws storage::StorageFault or ContentFault when the database or the content cannot be used.
    explicit Service(Options options);
    ~Service();

    protocol::Answer Call(const protocol::Request& request);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace tavorin::service
