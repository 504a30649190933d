#pragma once

#include "engine/scene/fault.h"
#include "engine/scene/trackable.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {

template <class Signature> class Multicast;

/// An ordered list of listeners, each bound to an owner that it dies with.
///
/// Listeners are called in the order they were added, on a snapshot taken when the raise starts:
/// one that joins during a raise waits for the next, one that leaves is still called this time,
/// as long as its owner lives. A listener is removed by (owner, method), the last match first.
/// Lambdas must be given an owner and are removed with RemoveAll(owner); they never capture a bare
/// `this`. Copying an event copies its listener list.
template <class R, class... Args> class Multicast<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    /// Adds `owner->method` as a listener. The same pair may be added more than once.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    void Add(C* owner, M method)
    {
        Entry e{Ref<Trackable>(static_cast<Trackable*>(owner)), Key(method),
                [owner, method](Args... args) -> R { return (owner->*method)(std::forward<Args>(args)...); }};
        Push(std::move(e));
    }

    /// Adds a callable that ends with `owner`.
    template <class F>
    requires std::is_invocable_v<F&, Args...>
    void Add(const Trackable* owner, F&& f)
    {
        Push(Entry{Ref<Trackable>(const_cast<Trackable*>(owner)), {}, Function(std::forward<F>(f))});
    }

    /// Removes the last listener added as (owner, method). Returns whether one was found.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    bool Remove(C* owner, M method)
    {
        const Ref<Trackable> o(static_cast<Trackable*>(owner));
        const MethodKey key = Key(method);
        auto& list = Mutable();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->owner == o && it->method == key) {
                list.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    /// Removes every listener of `owner`.
    void RemoveAll(const Trackable* owner)
    {
        const Ref<Trackable> o(const_cast<Trackable*>(owner));
        std::erase_if(Mutable(), [&](const Entry& e) { return e.owner == o; });
    }

    void Clear() { entries.reset(); }

    /// Whether any listener with a living owner is attached.
    bool HasListeners() const
    {
        if (!entries)
            return false;
        for (const Entry& e : *entries)
            if (e.owner)
                return true;
        return false;
    }

    int Count() const { return entries ? static_cast<int>(entries->size()) : 0; }

    /// Calls every listener of the snapshot whose owner still lives. A listener that throws is
    /// reported as a fault against its owner; the others still run.
    void Raise(Args... args) const
    {
        if (!entries)
            return;
        const auto snapshot = entries;
        for (const Entry& e : *snapshot)
            Call(e, args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    /// For predicate lists: true when empty, or when any listener returns true. All are asked.
    bool AnyOrEmpty(Args... args) const requires std::is_same_v<R, bool>
    {
        if (!entries || entries->empty())
            return true;
        bool any = false;
        const auto snapshot = entries;
        for (const Entry& e : *snapshot)
            any = Call(e, args...).value_or(false) || any;
        return any;
    }

    /// The callables with living owners, in order, for callers that walk them one at a time.
    std::vector<Function> Invocations() const
    {
        std::vector<Function> out;
        if (entries)
            for (const Entry& e : *entries)
                if (e.owner)
                    out.push_back(e.function);
        return out;
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        Ref<Trackable> owner;
        MethodKey method{};
        Function function;
    };
    using List = std::vector<Entry>;

    template <class M> static MethodKey Key(M method)
    {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    // Copy on write: a raise in progress keeps the list it started with.
    List& Mutable()
    {
        if (!entries)
            entries = std::make_shared<List>();
        else if (entries.use_count() > 1)
            entries = std::make_shared<List>(*entries);
        return *entries;
    }

    void Push(Entry e) { Mutable().push_back(std::move(e)); }

    static auto Call(const Entry& e, Args&... args)
    {
        using Result = std::conditional_t<std::is_void_v<R>, bool, R>;
        std::optional<Result> result;
        Trackable* owner = e.owner.Get();
        if (!owner)
            return result;
        try {
            if constexpr (std::is_void_v<R>) {
                e.function(args...);
                result = true;
            } else {
                result = e.function(args...);
            }
        } catch (...) {
            ReportCurrentException(owner->Describe());
        }
        return result;
    }

    std::shared_ptr<List> entries;
};

/// The common case: listeners that return nothing.
template <class... Args> using Event = Multicast<void(Args...)>;

/// Listeners that answer yes or no (vetoes, checks).
template <class... Args> using Predicate = Multicast<bool(Args...)>;

} // namespace engine
