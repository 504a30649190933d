/*
 * Wraps the callback of each request so that a network or sign-in error leaves its message in a
 * shared, locked list before the caller gets the answer.
 */
#include "drive/watched_transport.h"

#include <algorithm>

namespace drive {

void WatchedTransport::Send(tavorin::protocol::Request request, Callback done)
{
    inner->Send(std::move(request), [kept = kept, done = std::move(done)](tavorin::protocol::Answer answer) {
        if (!answer.Ok()) {
            const auto& error = answer.Error();
            if (error.IsNetwork() || error.Is(tavorin::protocol::ErrorCode::NotAuthenticated))
                kept->Add(error.message);
        }
        // The message is recorded first because the move hands the answer over; an empty callback
        // is skipped.
        if (done)
            done(std::move(answer));
    });
}

std::vector<std::string> WatchedTransport::ErrorMessages() const
{
    std::lock_guard lock(kept->mutex);
    return kept->messages;
}

void WatchedTransport::Kept::Add(const std::string& message)
{
    std::lock_guard lock(mutex);
    // Repeats are dropped and first-seen order stays: A, B, A is kept as A, B.
    if (!message.empty() && std::ranges::find(messages, message) == messages.end())
        messages.push_back(message);
}

} // namespace drive
