#pragma once

#include "protocol/transport.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace drive {

/// Passes every call on to the real transport and keeps the messages of the answers that a player would
/// meet as an error box with no way on but to start again: a lost connection and an ended session.
class WatchedTransport final : public tavorin::protocol::Transport {
public:
    explicit WatchedTransport(std::shared_ptr<tavorin::protocol::Transport> inner) : inner(std::move(inner)) {}

    void Send(tavorin::protocol::Request request, Callback done) override;
    int Deliver() override { return inner->Deliver(); }
    int Pending() const override { return inner->Pending(); }
    int Unanswered() const override { return inner->Unanswered(); }

    /// The distinct messages of those answers so far, oldest first.
    std::vector<std::string> ErrorMessages() const;

private:
    /// Kept apart, so a callback that runs late never reaches a transport that is gone.
    struct Kept {
        std::mutex mutex;
        std::vector<std::string> messages;
        void Add(const std::string& message);
    };

    std::shared_ptr<tavorin::protocol::Transport> inner;
    std::shared_ptr<Kept> kept = std::make_shared<Kept>();
};

} // namespace drive
