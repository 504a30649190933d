#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace HalvernCore::Utilities::Actions {

/// An ordered list of callables, combined and taken apart like a multicast delegate: `+=` appends
/// another list, `-=` takes out the last contiguous occurrence of another list and keeps the rest
/// in order. Entries compare by identity, so copies of a delegate remove each other.
template <class... Args> class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::remove_cvref_t<F>, Delegate>)
        Delegate(F&& f) // NOLINT(google-explicit-constructor): a callable is a one-entry delegate
        : entries{std::make_shared<const Function>(std::forward<F>(f))}
    {
    }

    bool Empty() const { return entries.empty(); }
    explicit operator bool() const { return !Empty(); }
    int Count() const { return static_cast<int>(entries.size()); }

    Delegate& operator+=(const Delegate& other)
    {
        entries.insert(entries.end(), other.entries.begin(), other.entries.end());
        return *this;
    }

    Delegate& operator-=(const Delegate& other)
    {
        const auto n = other.entries.size();
        if (n == 0 || n > entries.size())
            return *this;
        for (auto start = entries.size() - n + 1; start-- > 0;) {
            if (std::equal(other.entries.begin(), other.entries.end(), entries.begin() + static_cast<long>(start))) {
                entries.erase(entries.begin() + static_cast<long>(start),
                              entries.begin() + static_cast<long>(start + n));
                break;
            }
        }
        return *this;
    }

    friend Delegate operator+(Delegate a, const Delegate& b) { return a += b; }
    friend Delegate operator-(Delegate a, const Delegate& b) { return a -= b; }

    /// Calls every entry of the list as it was when the call began. An empty delegate is a caller
    /// error and throws.
    void operator()(Args... args) const
    {
        if (entries.empty())
            throw std::logic_error("invoked an empty delegate");
        const auto snapshot = entries;
        for (const auto& entry : snapshot)
            (*entry)(args...);
    }

private:
    std::vector<std::shared_ptr<const Function>> entries;
};

/// A shared, mutable box around a delegate: every holder of the box sees later changes of
/// `action`, and a delegate made from the box runs whatever it holds when called.
template <class... Args> class RefAction : public std::enable_shared_from_this<RefAction<Args...>> {
public:
    using Box = std::shared_ptr<RefAction>;

    explicit RefAction(Delegate<Args...> action = {}) : action(std::move(action)) {}

    Delegate<Args...> action;

    /// Runs the held delegate now; an empty box throws.
    void Invoke(Args... args) const { action(args...); }

    /// A delegate bound late: each call runs the box's delegate of that moment.
    Delegate<Args...> AsDelegate() const
    {
        return Delegate<Args...>([box = this->shared_from_this()](Args... args) { box->Invoke(args...); });
    }

private:
    template <class... A>
    friend std::shared_ptr<RefAction<A...>> SingleInvoke(std::type_identity_t<Delegate<A...>> target,
                                                         std::type_identity_t<Delegate<A...>> callback);
    // What must live as long as the box: the callback box of SingleInvoke.
    std::shared_ptr<const void> keep;
};

template <class... Args> std::shared_ptr<RefAction<Args...>> ToRefAction(std::type_identity_t<Delegate<Args...>> action)
{
    return std::make_shared<RefAction<Args...>>(std::move(action));
}

/// A box that runs `target` on every invocation and `callback` only on the first: after that
/// first run it holds `target` alone. The arguments reach both.
template <class... Args>
std::shared_ptr<RefAction<Args...>> SingleInvoke(std::type_identity_t<Delegate<Args...>> target,
                                                 std::type_identity_t<Delegate<Args...>> callback)
{
    auto refTarget = ToRefAction<Args...>(std::move(target));
    auto refCallback = ToRefAction<Args...>(std::move(callback));
    // The remover sits inside the callback box's own list, so it holds both boxes weakly; the
    // target box keeps the callback box alive.
    std::weak_ptr<RefAction<Args...>> weakTarget = refTarget;
    std::weak_ptr<RefAction<Args...>> weakCallback = refCallback;
    refCallback->action += Delegate<Args...>([weakTarget, weakCallback](Args...) {
        const auto t = weakTarget.lock();
        const auto c = weakCallback.lock();
        if (t && c)
            t->action -= c->action;
    });
    refTarget->action += refCallback->action;
    refTarget->keep = refCallback;
    return refTarget;
}

} // namespace HalvernCore::Utilities::Actions
