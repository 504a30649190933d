#pragma once

#include "protocol/call.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tavorin::protocol {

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

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::deque<Finished> finished;
    int pending = 0;
    bool stopping = false;
    std::thread worker;
};

} // namespace tavorin::protocol
