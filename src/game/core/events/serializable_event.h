#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace VexaEvents {

/// An event a component exposes as a field: listeners wired by the template that builds the
/// object (persistent) and listeners added at run time. Invoke calls the persistent ones first,
/// then the run-time ones, each in the order added. RemoveAllListeners clears only the run-time
/// ones, so a screen's own wiring survives code that resets its listeners.
template <class... Args> class SerializableEvent {
public:
    /// A run-time listener, `owner->method`, that ends with its owner.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    void AddListener(C* owner, M method) { runtime.Add(owner, method); }

    /// A run-time callable that ends with `owner`.
    template <class F>
    requires std::is_invocable_v<F&, Args...>
    void AddListener(const engine::Trackable* owner, F&& f) { runtime.Add(owner, std::forward<F>(f)); }

    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    bool RemoveListener(C* owner, M method) { return runtime.Remove(owner, method); }

    void RemoveAllListeners() { runtime.Clear(); }

    /// What a template wires when it builds the object; kept by RemoveAllListeners.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    void AddPersistentListener(C* owner, M method) { persistent.Add(owner, method); }

    template <class F>
    requires std::is_invocable_v<F&, Args...>
    void AddPersistentListener(const engine::Trackable* owner, F&& f) { persistent.Add(owner, std::forward<F>(f)); }

    int PersistentListenerCount() const { return persistent.Count(); }
    bool HasListeners() const { return persistent.HasListeners() || runtime.HasListeners(); }

    /// Calls every listener whose owner lives; with none this does nothing.
    void Invoke(Args... args) const
    {
        persistent.Raise(args...);
        runtime.Raise(args...);
    }

private:
    engine::Event<Args...> persistent;
    engine::Event<Args...> runtime;
};

/// A short name of one to four letters, one a argument: F float, I int, S text, B bool, O object.
template <std::size_t N> struct Word {
    char letters[N]{};
    consteval Word(const char (&text)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            letters[i] = text[i];
    }
    static constexpr std::size_t size = N - 1;
};

namespace detail {

template <char L> struct Letter {
    static_assert(L == 'F' || L == 'I' || L == 'S' || L == 'B' || L == 'O', "letters are F, I, S, B and O");
};
template <> struct Letter<'F'> {
    using Type = float;
};
template <> struct Letter<'I'> {
    using Type = int;
};
template <> struct Letter<'S'> {
    using Type = std::string;
};
template <> struct Letter<'B'> {
    using Type = bool;
};
template <> struct Letter<'O'> {
    using Type = engine::Ref<engine::Trackable>;
};

template <Word W, class Seq> struct Spell;
template <Word W, std::size_t... I> struct Spell<W, std::index_sequence<I...>> {
    using Type = SerializableEvent<typename Letter<W.letters[I]>::Type...>;
};

} // namespace detail

/// The event named by a word: Named<"FIS"> takes a float, an int and a text, in that order.
template <Word W>
requires(W.size >= 1 && W.size <= 4) using Named = typename detail::Spell<W, std::make_index_sequence<W.size>>::Type;

using B = Named<"B">;
using S = Named<"S">;

} // namespace VexaEvents
