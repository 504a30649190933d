#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace engine {

namespace detail {
void RegisterStaticReset(std::function<void()> reset);
}

/// Resets every Static. The world calls it when it is torn down, so tests that share a process
/// start from the same state in any order.
void ResetStatics();

/// Process-wide state of the game: a static instance, a static event, a cache. Built on first use,
/// destroyed by ResetStatics().
///
///     static engine::Static<engine::Event<int>> onScoreChanged;
///     onScoreChanged->Raise(3);
template <class T> class Static {
public:
    Static() = default;
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& Get()
    {
        if (!value) {
            value.emplace();
            if (!registered) {
                registered = true;
                detail::RegisterStaticReset([this] { value.reset(); });
            }
        }
        return *value;
    }

    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }
    Static& operator=(T v)
    {
        Get() = std::move(v);
        return *this;
    }

private:
    std::optional<T> value;
    bool registered = false;
};

} // namespace engine
