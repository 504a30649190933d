#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;

/// A wait of one frame.
struct NextFrame {};
/// A wait until after this frame's late update.
struct EndOfFrame {};
/// A wait of scaled seconds: frozen while the time scale is 0. Zero or less waits one frame.
struct Seconds {
    float seconds = 0;
};
/// A wait of real seconds, unaffected by the time scale.
struct RealSeconds {
    float seconds = 0;
};
namespace detail {
/// Keeps a wait's condition until the routine that awaits it takes it, and returns its key.
///
/// The wait objects below hold only this key, so they stay trivially destructible: GCC 12 destroys the
/// temporaries of a `co_await` expression twice, which an object owning a std::function turns into a double
/// free. For the same reason a condition may capture only what needs no destruction (pointers, references,
/// `this`, plain values): the closure itself is such a temporary.
std::uint64_t KeepCondition(std::function<bool()> condition);
std::function<bool()> TakeCondition(std::uint64_t key);

template <class F>
concept WaitCondition = std::is_invocable_r_v<bool, F&> && std::is_trivially_destructible_v<std::decay_t<F>>;
} // namespace detail

/// A wait until the condition holds; checked once a frame. No wait if it already holds.
struct Until {
    template <detail::WaitCondition F> explicit Until(F&& test) : key(detail::KeepCondition(std::forward<F>(test))) {}
    std::uint64_t key;
};
/// A wait while the condition holds.
struct While {
    template <detail::WaitCondition F> explicit While(F&& test) : key(detail::KeepCondition(std::forward<F>(test))) {}
    std::uint64_t key;
};

namespace detail {
struct RoutineTask;
}

/// A frame-driven routine: a coroutine that its component starts and that ends with it.
///
/// The first step runs inside the start call. A routine waits with `co_await` on NextFrame,
/// EndOfFrame, Seconds, RealSeconds, Until, While or another Routine (which runs at once, nested).
/// It may stop itself or destroy its owner. Routines are member functions with parameters by value;
/// they never capture.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Awaiting a routine from another one runs it nested.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct WaitAwaiter {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        Handle parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(Seconds);
        WaitAwaiter await_transform(RealSeconds);
        WaitAwaiter await_transform(Until);
        WaitAwaiter await_transform(While);
        Routine&& await_transform(Routine&& nested) noexcept { return std::move(nested); }
    };

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle(h) {}
    void Release()
    {
        if (handle)
            handle.destroy();
        handle = {};
    }
    Handle Take() { return std::exchange(handle, {}); }

    Handle handle;
};

/// Names a started routine. Empty once the routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool Running() const;
    explicit operator bool() const { return Running(); }
    /// Stops the routine if it still runs; safe from inside it.
    void Stop();

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}
    std::uint64_t id = 0;
};

/// Holds at most one routine of a component: starting a new one stops the old.
///
///     pulse.Restart(this, Pulse());
class RoutineSlot {
public:
    void Restart(Component* owner, Routine routine);
    void Stop() { current.Stop(); }
    bool Running() const { return current.Running(); }
    /// Lets go of the routine without stopping it: from inside its last steps, it then reads as
    /// not running while it finishes.
    void Clear() { current = RoutineHandle{}; }

private:
    RoutineHandle current;
};

} // namespace engine
