#pragma once

#include "protocol/call.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tavorin::protocol {

/// A new random request id: 32 hexadecimal digits.
std::string NewRequestId();

/// Carries calls to the backend. Answers never arrive inside Send: they wait until the game's own thread
/// calls Deliver, which runs the callbacks in request order.
class Transport {
public:
    using Callback = std::function<void(Answer)>;

    virtual ~Transport() = default;

    /// Queues the call; `done` runs inside a later Deliver.
    virtual void Send(Request request, Callback done) = 0;
    /// Runs the callbacks of every answer that has come in so far; returns how many ran.
    virtual int Deliver() = 0;
    /// Calls sent whose callbacks have not run yet.
    virtual int Pending() const = 0;
    /// Calls sent whose answers have not come in yet (an answer waiting for Deliver does not count).
    virtual int Unanswered() const { return 0; }
};

/// A transport that performs its calls one at a time on a worker thread, so answers keep request order.
/// Every call gets a request id when it has none. A transport whose answers can be lost on the way (see
/// SetAttempts) sends a call again with the same id when the server was busy or its answer did not come: the
/// service answers a repeated id with its first answer, so the call is applied once.
/// Derived classes must call Stop() in their destructor before their own members go.
class QueuedTransport : public Transport {
public:
    QueuedTransport();
    ~QueuedTransport() override;

    void Send(Request request, Callback done) final;
    int Deliver() final;
    int Pending() const final;
    int Unanswered() const final;

protected:
    /// Runs on the worker thread; must not throw.
    virtual Answer Perform(const Request& request) = 0;
    void Stop();
    /// How often a call is sent at most, and the pause before the first repeat (doubling each time).
    void SetAttempts(int attempts, std::chrono::milliseconds firstPause);

private:
    struct Job {
        Request request;
        Callback done;
    };
    struct Finished {
        Answer answer;
        Callback done;
    };

    void Work();
    Answer Attempt(const Request& request);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::deque<Finished> finished;
    int pending = 0;
    bool stopping = false;
    int attempts = 1;
    std::chrono::milliseconds firstPause{0};
    std::thread worker;
};

} // namespace tavorin::protocol
