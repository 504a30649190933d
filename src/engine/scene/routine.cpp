/*
 * Runs coroutines as tasks that a scheduler resumes frame by frame. Start steps a routine at once
 * up to its first wait; an awaited wait is recorded on the task, and ResumeFrame and
 * ResumeEndOfFrame later step the tasks that Due accepts. A task keeps its outermost coroutine in
 * top and the innermost, the one to resume, in current, so routines awaiting routines share one
 * task. Stopping destroys the top frame, at once or, for a running routine, when it next suspends.
 */
#include "engine/scene/routine.h"

#include "engine/scene/component.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

#include <algorithm>
#include <map>
#include <spdlog/spdlog.h>

namespace engine {

using detail::RoutineTask;
using detail::WaitKind;

namespace detail {
namespace {

struct KeptConditions {
    std::uint64_t next = 1;
    std::map<std::uint64_t, std::function<bool()>> waiting;
};

// Conditions made but never awaited go with the world's statics.
Static<KeptConditions> keptConditions;

} // namespace

std::uint64_t KeepCondition(std::function<bool()> condition)
{
    auto& kept = keptConditions.Get();
    const std::uint64_t key = kept.next++;
    kept.waiting.emplace(key, std::move(condition));
    return key;
}

// Hands a condition over once: a second take of the same key gets an empty function, which Until
// and While treat as nothing to wait for.
std::function<bool()> TakeCondition(std::uint64_t key)
{
    auto& kept = keptConditions.Get();
    auto found = kept.waiting.find(key);
    if (found == kept.waiting.end())
        return {};
    auto condition = std::move(found->second);
    kept.waiting.erase(found);
    return condition;
}

} // namespace detail

using detail::TakeCondition;

// Puts the child on the parent's task and makes it current, so later steps resume the child
// directly and not the routine waiting for it. Returning its handle starts it right away.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept
{
    auto& child = handle.promise();
    child.task = parent.promise().task;
    child.parent = parent;
    child.task->current = handle;
    return handle;
}

// Rethrows the child's stored error inside the awaiting routine, which can catch it there like one
// from a plain call.
void Routine::await_resume()
{
    if (handle && handle.promise().error)
        std::rethrow_exception(handle.promise().error);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept
{
    auto& p = h.promise();
    if (p.parent) {
        p.task->current = p.parent;
        return p.parent;
    }
    // The top routine has no parent to go on with, so control falls back to the resume() call in
    // Step.
    return std::noop_coroutine();
}

namespace {

// Notes the frame in which the wait began, for Due to compare with the current one. It also clears
// the task's condition, so Until and While must store theirs after this call.
Routine::WaitAwaiter Wait(RoutineTask* task, WaitKind kind, double deadline = 0)
{
    const Clock& clock = task->scheduler->GetClock();
    task->wait = kind;
    task->frame = clock.FrameCount();
    task->deadline = deadline;
    task->condition = nullptr;
    return {};
}

} // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame)
{
    return Wait(task, WaitKind::NextFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame)
{
    return Wait(task, WaitKind::EndOfFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Seconds s)
{
    // The deadline is fixed here: Time() at 10 and a wait of 0.5 give 10.5, which Due tests
    // against the same clock.
    return Wait(task, WaitKind::Seconds, task->scheduler->GetClock().Time() + s.seconds);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s)
{
    return Wait(task, WaitKind::RealSeconds, task->scheduler->GetClock().UnscaledTime() + s.seconds);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Until u)
{
    auto condition = TakeCondition(u.key);
    // A condition that already holds lets the routine run on within the same step instead of
    // waiting for a later frame.
    if (!condition || condition())
        return {true};
    auto awaiter = Wait(task, WaitKind::Until);
    task->condition = std::move(condition);
    return awaiter;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(While w)
{
    auto condition = TakeCondition(w.key);
    if (!condition || !condition())
        return {true};
    auto awaiter = Wait(task, WaitKind::While);
    task->condition = std::move(condition);
    return awaiter;
}

// ---------------------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler()
{
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine)
{
    Routine::Handle h = routine.Take();
    if (!h)
        return {};
    if (!owner.Node().ActiveInHierarchy()) {
        spdlog::warn("routine not started: {} is inactive", owner.Describe());
        h.destroy();
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId++;
    task->top = task->current = h;
    task->owner = &owner;
    task->scheduler = this;
    h.promise().task = task.get();
    RoutineTask& t = *task;
    tasks.push_back(std::move(task));
    // Made before Step, because a routine that finishes in its first stretch is killed there, and
    // outside a pass its task is freed too, leaving t dangling.
    const RoutineHandle handle(t.id);
    Step(t);
    return handle;
}

RoutineTask* RoutineScheduler::Find(std::uint64_t id) const
{
    if (id == 0)
        return nullptr;
    // A task without a top has been killed and is just waiting for Compact, so it counts as gone.
    for (const auto& t : tasks)
        if (t->id == id && t->top)
            return t.get();
    return nullptr;
}

void RoutineScheduler::Stop(std::uint64_t id)
{
    if (RoutineTask* t = Find(id))
        Kill(*t);
}

bool RoutineScheduler::Running(std::uint64_t id) const
{
    const RoutineTask* t = Find(id);
    return t && !t->stopped;
}

void RoutineScheduler::StopAll(const Component& owner)
{
    // Kill compacts the list outside a pass; hold that off until the walk is done.
    ++passDepth;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i]->top && tasks[i]->owner.Same(&owner))
            Kill(*tasks[i]);
    --passDepth;
    if (passDepth == 0)
        Compact();
}

void RoutineScheduler::Clear()
{
    for (const auto& t : tasks)
        if (t->top && !t->running) {
            t->top.destroy();
            t->top = {};
        }
    tasks.clear();
}

// A running routine that is stopped (by itself or by what it called) is destroyed when it
// next suspends, never while its frame is on the stack.
void RoutineScheduler::Kill(RoutineTask& task)
{
    task.stopped = true;
    if (task.running)
        return;
    if (task.top)
        task.top.destroy();
    task.top = task.current = {};
    if (passDepth == 0)
        Compact();
}

void RoutineScheduler::Step(RoutineTask& task)
{
    task.wait = WaitKind::None;
    task.running = true;
    task.current.resume();
    task.running = false;

    // Looks at top, not current: the task is over when the outermost routine is. Its error is
    // caught and reported here, so it reaches neither the caller of Start nor the other tasks of a
    // pass.
    if (task.top.done()) {
        if (auto error = task.top.promise().error) {
            const Component* owner = task.owner.Get();
            try {
                std::rethrow_exception(error);
            } catch (...) {
                ReportCurrentException(owner ? owner->Describe() : "routine of a destroyed component");
            }
        }
        task.stopped = true;
    }
    if (task.stopped) {
        task.running = false;
        Kill(task);
    }
}

bool RoutineScheduler::Due(const RoutineTask& task, bool endOfFrame) const
{
    if (!task.top || task.stopped || task.running)
        return false;
    if (endOfFrame)
        return task.wait == WaitKind::EndOfFrame && task.frame <= clock.FrameCount();
    // These waits need a later frame than the one they began in: NextFrame awaited in frame 10 is
    // due from frame 11. An end-of-frame wait, handled above, may end in the same frame.
    if (task.frame >= clock.FrameCount())
        return false;
    switch (task.wait) {
    case WaitKind::NextFrame:
        return true;
    // A small tolerance: waiting the last frame's duration resumes on the next frame.
    case WaitKind::Seconds:
        return clock.Time() + 1e-6 >= task.deadline;
    case WaitKind::RealSeconds:
        return clock.UnscaledTime() + 1e-6 >= task.deadline;
    case WaitKind::Until:
        return task.condition();
    case WaitKind::While:
        return !task.condition();
    default:
        return false;
    }
}

// The raised passDepth keeps Compact from shifting the list under the index. The count is taken
// beforehand, so tasks started during the pass, which have already run their first stretch in
// Start, are first looked at in the next one.
void RoutineScheduler::ResumeFrame()
{
    ++passDepth;
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks[i];
        bool due = false;
        try {
            // Until and While run their condition in here. If it throws, that routine alone is
            // reported and killed, and the pass goes on.
            due = Due(t, false);
        } catch (...) {
            const Component* owner = t.owner.Get();
            ReportCurrentException(owner ? owner->Describe() : "routine condition");
            Kill(t);
        }
        if (due)
            Step(t);
    }
    --passDepth;
    Compact();
}

// A routine that awaits EndOfFrame again during this pass resumes in a later one, since the index
// has already moved past it.
void RoutineScheduler::ResumeEndOfFrame()
{
    ++passDepth;
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks[i];
        if (Due(t, true))
            Step(t);
    }
    --passDepth;
    Compact();
}

void RoutineScheduler::Compact()
{
    // A task still on the stack is kept, because Step writes to it after the resume returns.
    std::erase_if(tasks, [](const std::unique_ptr<RoutineTask>& t) { return !t->top && !t->running; });
}

int RoutineScheduler::Count() const
{
    return static_cast<int>(std::ranges::count_if(tasks, [](const auto& t) { return t->top && !t->stopped; }));
}

// ---------------------------------------------------------------------------------------------

bool RoutineHandle::Running() const
{
    return World::Exists() && World::Current().Routines().Running(id);
}

void RoutineHandle::Stop()
{
    if (World::Exists())
        World::Current().Routines().Stop(id);
    // Id 0 matches no task, so from here on Running() is false and another Stop() does nothing.
    id = 0;
}

void RoutineSlot::Restart(Component* owner, Routine routine)
{
    // Stopped before the new routine starts. When the old routine itself makes this call, it is
    // just marked here and runs on to its next suspension.
    current.Stop();
    current = owner->StartRoutine(std::move(routine));
}

} // namespace engine
