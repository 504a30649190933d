#pragma once

#include "engine/animation/curve.h"
#include "engine/math/color.h"

#include <boost/json/fwd.hpp>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Node;
}

namespace engine::anim {

/// The argument a keyed event carries: none, a float, an int or a string.
using EventArgument = std::variant<std::monostate, float, int, std::string>;

/// A call keyed at a time of a clip or figure animation: `function` on the receivers of the node.
struct ClipEvent {
    float time = 0;
    std::string function;
    EventArgument argument;

    /// Reads {"time", "function", and one of "float", "int", "string"}. Throws std::invalid_argument
    /// naming the field.
    static ClipEvent FromJson(const boost::json::value& json);
};

/// What a track of a clip drives.
enum class TrackProperty { LocalPosition, LocalScale, LocalRotation, Float, Vector2, Color, Alpha, Active, Sprite };

/// One property of the node, or of a child by relative path, over time. Vector and colour tracks
/// use one curve per component (x, y, z or r, g, b, a; a missing curve keeps the value), as do
/// Vector2 tracks (x, y);
/// Float and Alpha use the first. Active and Sprite hold steps.
struct Track {
    std::string path;
    TrackProperty property = TrackProperty::LocalPosition;
    /// For Float, Vector2, Color, Alpha and Sprite: the registered binding, such as "CanvasGroup.alpha".
    std::string binding;
    std::vector<Curve> curves;
    std::vector<std::pair<float, bool>> activeSteps;
    std::vector<std::pair<float, std::string>> spriteSteps;
};

/// Animation data: tracks and events over a length. Shared, never changed once built.
struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    /// Sorted by time.
    std::vector<ClipEvent> events;

    /// Poses `root` at `time` (seconds, within the length).
    void Apply(Node& root, float time) const;
    void AddEvent(ClipEvent event);

    /// Reads {"name", "length", "loop", "tracks":[{"path","property","binding","curves":[...],
    /// "steps":[[t, v]...]}], "events":[{"time","function","float"|"int"|"string"}]}.
    /// Throws std::invalid_argument naming the clip and the field.
    static Clip FromJson(const boost::json::value& json);
};

/// Named setters that clips, figures and tweens reach components through. The registry is reset
/// with the world and refilled with the engine's own bindings (default_bindings.cpp: "CanvasGroup.alpha",
/// "Graphic.color", "Sprite.key", ...) the first time a world uses it; a later registration of
/// the same name replaces the earlier one.
namespace bindings {
void RegisterFloat(std::string name, std::function<void(Node&, float)> setter);
void RegisterVector2(std::string name, std::function<void(Node&, glm::vec2)> setter,
                     std::function<glm::vec2(Node&)> getter);
void RegisterColor(std::string name, std::function<void(Node&, Color)> setter, std::function<Color(Node&)> getter);
void RegisterSprite(std::string name, std::function<void(Node&, std::string_view)> setter);
bool HasBinding(std::string_view name);

/// Calls the binding of that name, when there is one; false otherwise.
bool SetFloat(std::string_view name, Node& node, float value);
bool SetVector2(std::string_view name, Node& node, glm::vec2 value);
bool SetColor(std::string_view name, Node& node, Color value);
/// Only the alpha of a colour binding, or a float binding of that name.
bool SetAlpha(std::string_view name, Node& node, float alpha);
bool SetSprite(std::string_view name, Node& node, std::string_view key);
} // namespace bindings

namespace detail {
/// Registers the engine's own bindings; the registry calls it once per world.
void RegisterDefaultBindings();
} // namespace detail

/// Calls `event.function` on every active EventReceiver component of `node`, each once.
void DeliverEvent(Node& node, const ClipEvent& event);

/// A component that takes keyed events: override OnAnimationEvent, or register handlers by name.
///
///     class Linkage : public engine::Component, public anim::EventReceiver {
///         void Awake() override { Handle("Event_OnAttackConnect", &Linkage::Connect); }
///     };
class EventReceiver {
public:
    virtual ~EventReceiver() = default;
    /// By default calls the handler registered under `name`; unknown names are ignored.
    virtual void OnAnimationEvent(std::string_view name, const EventArgument& argument);

protected:
    template <class C> void Handle(std::string name, void (C::*method)())
    {
        handlers[std::move(name)] = [method](EventReceiver& r, const EventArgument&) {
            (dynamic_cast<C&>(r).*method)();
        };
    }
    template <class C, class A> void Handle(std::string name, void (C::*method)(A))
    {
        handlers[std::move(name)] = [method](EventReceiver& r, const EventArgument& a) {
            using Plain = std::remove_cvref_t<A>;
            if (const Plain* v = std::get_if<Plain>(&a))
                (dynamic_cast<C&>(r).*method)(*v);
            else
                (dynamic_cast<C&>(r).*method)(Plain{});
        };
    }

private:
    std::map<std::string, std::function<void(EventReceiver&, const EventArgument&)>, std::less<>> handlers;
};

} // namespace engine::anim
