#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <memory>
#include <vector>

namespace engine {

class Clock;
class RoutineScheduler;

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While };

struct RoutineTask {
    std::uint64_t id = 0;
    Routine::Handle top;
    Routine::Handle current;
    Ref<Component> owner;
    WaitKind wait = WaitKind::None;
    std::int64_t frame = 0;
    double deadline = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    RoutineScheduler* scheduler = nullptr;
};

} // namespace detail

/// Runs the world's routines: resumes each when its wait is over and ends it with its owner.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock(clock) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Starts `routine` for `owner` and runs its first step now.
    RoutineHandle Start(Component& owner, Routine routine);

    void Stop(std::uint64_t id);
    bool Running(std::uint64_t id) const;
    void StopAll(const Component& owner);
    /// Stops everything (world teardown).
    void Clear();

    /// Resumes the routines waiting on frames, seconds or conditions.
    void ResumeFrame();
    /// Resumes the routines waiting on the end of the frame.
    void ResumeEndOfFrame();

    int Count() const;

    const Clock& GetClock() const { return clock; }

private:
    detail::RoutineTask* Find(std::uint64_t id) const;
    bool Due(const detail::RoutineTask& task, bool endOfFrame) const;
    void Step(detail::RoutineTask& task);
    void Kill(detail::RoutineTask& task);
    void Compact();

    const Clock& clock;
    std::vector<std::unique_ptr<detail::RoutineTask>> tasks;
    std::uint64_t nextId = 1;
    int passDepth = 0;
};

} // namespace engine
