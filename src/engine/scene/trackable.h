#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Thrown when code follows a Ref whose target is gone. The engine catches it at the callback
/// it called, reports a fault with the object's path and goes on.
class MissingObject : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Base of everything a Ref can point at: nodes, components, scenes and any game object whose
/// listeners or routines must end with it. Each instance owns one slot in a process-wide table;
/// destroying the instance bumps the slot's generation so every Ref to it reads as empty.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&);
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    std::uint32_t Slot() const { return slot; }
    std::uint32_t Generation() const;

    /// How the object names itself in a fault: a node's path, a component's type and path.
    virtual std::string Describe() const;

private:
    std::uint32_t slot;
};

namespace detail {
Trackable* Resolve(std::uint32_t slot, std::uint32_t generation);
[[noreturn]] void ThrowMissing(const char* type);
} // namespace detail

/// A generation-checked weak handle. Tests false once its target is destroyed; following an empty
/// Ref throws MissingObject. Copying is free; it never keeps anything alive.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) // NOLINT(google-explicit-constructor): a pointer is the natural source
    {
        if (target) {
            const Trackable& t = *target;
            slot = t.Slot();
            generation = t.Generation();
        }
    }
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : slot(other.slot), generation(other.generation) {}

    /// The target, or nullptr once it is destroyed.
    T* Get() const
    {
        if (generation == 0)
            return nullptr;
        return static_cast<T*>(detail::Resolve(slot, generation));
    }

    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    /// Drops the reference.
    void Reset() { slot = generation = 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.slot == b.slot && a.generation == b.generation; }
    friend bool operator==(const Ref& a, const T* b) { return a == Ref(const_cast<T*>(b)); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

    /// True when both name the same object, alive or not.
    bool Same(const T* other) const { return *this == Ref(const_cast<T*>(other)); }

private:
    template <class U> friend class Ref;

    T& Checked() const
    {
        T* p = Get();
        if (!p)
            detail::ThrowMissing(typeid(T).name());
        return *p;
    }

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

} // namespace engine
