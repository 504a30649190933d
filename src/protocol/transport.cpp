#include "protocol/transport.h"

namespace tavorin::protocol {

QueuedTransport::QueuedTransport() : worker([this] { Work(); }) {}

QueuedTransport::~QueuedTransport()
{
    Stop();
}

void QueuedTransport::Stop()
{
    {
        std::lock_guard lock(mutex);
        if (stopping)
            return;
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

void QueuedTransport::Send(Request request, Callback done)
{
    {
        std::lock_guard lock(mutex);
        jobs.push_back({std::move(request), std::move(done)});
        ++pending;
    }
    wake.notify_one();
}

int QueuedTransport::Deliver()
{
    std::deque<Finished> ready;
    {
        std::lock_guard lock(mutex);
        ready.swap(finished);
        pending -= static_cast<int>(ready.size());
    }
    for (auto& item : ready)
        if (item.done)
            item.done(std::move(item.answer));
    return static_cast<int>(ready.size());
}

int QueuedTransport::Pending() const
{
    std::lock_guard lock(mutex);
    return pending;
}

int QueuedTransport::Unanswered() const
{
    std::lock_guard lock(mutex);
    return pending - static_cast<int>(finished.size());
}

void QueuedTransport::Work()
{
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping)
            return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        Answer answer = Perform(job.request);
        lock.lock();
        finished.push_back({std::move(answer), std::move(job.done)});
    }
}

} // namespace tavorin::protocol
