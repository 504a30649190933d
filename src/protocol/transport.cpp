#include "protocol/transport.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fmt/format.h>
#include <random>

namespace tavorin::protocol {

namespace {

std::mutex randomGuard;

std::uint64_t Jitter()
{
    static std::mt19937_64 random{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
    std::lock_guard lock(randomGuard);
    return random();
}

} // namespace

std::string NewRequestId()
{
    // The time first: ids made about the same time sort together, so the server files each batch's new ids in the
    // same few pages of its index instead of one page each. The random rest keeps them unique.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return fmt::format("{:012x}{:016x}", static_cast<std::uint64_t>(ms) & 0xffff'ffff'ffffu, Jitter());
}

bool QueuedTransport::Pause(std::chrono::milliseconds pause)
{
    const auto spread = pause / 2 + pause * static_cast<long>(Jitter() % 512) / 1024;
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, spread, [this] { return stopping; });
}

void QueuedTransport::SetAttempts(int count, std::chrono::milliseconds pause)
{
    std::lock_guard lock(mutex);
    attempts = std::max(1, count);
    firstPause = pause;
}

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
        if (request.requestId.empty())
            request.requestId = NewRequestId();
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

void QueuedTransport::WaitForAnswer(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex);
    arrived.wait_for(lock, timeout, [this] { return !finished.empty() || stopping; });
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
        Answer answer = Attempt(job.request);
        lock.lock();
        finished.push_back({std::move(answer), std::move(job.done)});
        arrived.notify_all();
    }
}

} // namespace tavorin::protocol

namespace tavorin::protocol {

// Only a busy server or an answer that did not come is worth a repeat: a refused connection is reported at once,
// as the game shows the player that he is offline.
Answer QueuedTransport::Attempt(const Request& request)
{
    std::unique_lock lock(mutex);
    const int most = attempts;
    auto pause = firstPause;
    lock.unlock();
    for (int attempt = 1;; ++attempt) {
        Answer answer = Perform(request);
        if (answer.Ok() || !answer.Error().Is(ErrorCode::ServiceUnavailable) || attempt >= most || !Pause(pause))
            return answer;
        pause *= 2;
    }
}

} // namespace tavorin::protocol
