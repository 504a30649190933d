#pragma once

#include "protocol/transport.h"

#include <functional>

namespace tavorin::protocol {

/// Runs the backend inside the game's process: the handler (the service) is called on the worker thread.
class InProcessTransport final : public QueuedTransport {
public:
    using Handler = std::function<Answer(const Request&)>;

    explicit InProcessTransport(Handler handler);
    ~InProcessTransport() override;

private:
    Answer Perform(const Request& request) override;

    Handler handler;
};

} // namespace tavorin::protocol
