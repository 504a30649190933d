#pragma once

#include "engine/scene/trackable.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Clock;
}

namespace engine::device {

/// Answers of the device's services. Each arrives at the start of a later frame than the call that
/// asked, never inside it, and only while its owner lives.
class AnswerQueue {
public:
    explicit AnswerQueue(const Clock& clock) : clock(clock) {}

    /// Queues `answer` for the next frame, or for the first frame once `delaySeconds` of real time
    /// have passed. A null owner is for the services' own steps, which always run.
    void Post(const Trackable* owner, std::function<void()> answer, float delaySeconds = 0);
    /// Calls the answers that are due, in the order they were posted; answers posted meanwhile
    /// wait for a later frame. A throwing answer is a fault against its owner.
    void Deliver();
    int Pending() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        Ref<Trackable> owner;
        bool owned = false;
        std::function<void()> answer;
        std::int64_t frame = 0;
        double due = 0;
    };
    const Clock& clock;
    std::vector<Entry> entries;
};

} // namespace engine::device
