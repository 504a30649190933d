/*
 * Plays clips on a node by walking a state machine. A Controller holds the states, parameters and
 * transitions, built in code or by FromJson; an Animator keeps the parameter values, the current
 * state and the time within it. Each Update calls Advance, which tries a transition, moves the
 * time, fires the clip events passed on the way, applies the pose and tries a transition again.
 * States are entered through Enter, which raises the generation number, and that is how Advance
 * and FireEvents notice that an event handler has switched state under them.
 */
#include "engine/animation/animator.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <stdexcept>

namespace engine::anim {
namespace {

// Guards against a tiny looping clip spinning through thousands of passes in one frame.
constexpr int maxPassesPerFrame = 64;

// CurrentState returns a reference, so the empty name needs an object that outlives the call.
const std::string noState;

// `required` only decides about a missing field, which otherwise reads as empty. A field of
// another type throws either way.
std::string StringField(const boost::json::object& o, std::string_view key, const std::string& where, bool required)
{
    const boost::json::value* v = o.if_contains(key);
    if (!v) {
        if (required)
            throw std::invalid_argument(where + ": missing \"" + std::string(key) + "\"");
        return {};
    }
    if (!v->is_string())
        throw std::invalid_argument(where + ": \"" + std::string(key) + "\" is not a string");
    return std::string(v->get_string());
}

} // namespace

// --- controller ------------------------------------------------------------------------------

Controller& Controller::AddState(AnimatorState state)
{
    states.push_back(std::move(state));
    return *this;
}

// Names are not checked for repeats; when one is added twice, the later type wins as SetController
// fills its map.
Controller& Controller::AddParameter(std::string parameter, ParameterType type)
{
    parameters.emplace_back(std::move(parameter), type);
    return *this;
}

// The order of adding is the order of priority, because TryTransition takes the first transition
// that fits.
Controller& Controller::AddTransition(Transition transition)
{
    transitions.push_back(std::move(transition));
    return *this;
}

// OnTrigger("hit", "Hurt") declares the trigger "hit" unless a parameter of that name exists, and
// adds a transition with an empty `from`, which means it can leave any state. It has no exit time,
// so it acts at the next check.
Controller& Controller::OnTrigger(std::string trigger, std::string to)
{
    if (std::ranges::find(parameters, trigger, &std::pair<std::string, ParameterType>::first) == parameters.end())
        AddParameter(trigger, ParameterType::Trigger);
    return AddTransition({"", std::move(to), {{std::move(trigger), Condition::Mode::If, 0}}, std::nullopt});
}

// The pointer leads into the vector of states, so adding a state afterwards can invalidate it.
// Among equal names the first is found.
const AnimatorState* Controller::FindState(std::string_view stateName) const
{
    auto it = std::ranges::find(states, stateName, &AnimatorState::name);
    return it == states.end() ? nullptr : &*it;
}

// Falls back to the first state added when no default is named, and to an empty name when there
// are no states.
const std::string& Controller::DefaultState() const
{
    if (!defaultState.empty() || states.empty())
        return defaultState;
    return states.front().name;
}

// Reads parameters, then states, then transitions, because transitions are checked against the
// other two. The first mistake throws, naming the controller, and nothing partly built is
// returned.
Controller Controller::FromJson(const boost::json::value& json,
                                const std::function<std::shared_ptr<const Clip>(std::string_view)>& clips)
{
    const boost::json::object* o = json.if_object();
    if (!o)
        throw std::invalid_argument("a controller must be an object");
    Controller c;
    c.name = StringField(*o, "name", "controller", false);
    const std::string where = "controller \"" + c.name + "\"";
    c.defaultState = StringField(*o, "default", where, false);
    if (const auto* ps = o->if_contains("parameters")) {
        if (!ps->is_object())
            throw std::invalid_argument(where + ": parameters must map names to types");
        for (const auto& p : ps->get_object()) {
            const auto* type = p.value().if_string();
            const std::pair<std::string_view, ParameterType> types[] = {{"trigger", ParameterType::Trigger},
                                                                        {"bool", ParameterType::Bool},
                                                                        {"int", ParameterType::Int},
                                                                        {"float", ParameterType::Float}};
            // `type` is null when the value is not a string, so that case ends in the same "no
            // known type" error.
            auto it = std::ranges::find_if(types, [&](const auto& t) { return type && t.first == *type; });
            if (it == std::end(types))
                throw std::invalid_argument(where + ": parameter \"" + std::string(p.key()) + "\" has no known type");
            c.AddParameter(std::string(p.key()), it->second);
        }
    }
    const auto* states = o->if_contains("states");
    if (!states || !states->is_array())
        throw std::invalid_argument(where + ": needs a \"states\" array");
    for (const auto& sv : states->get_array()) {
        if (!sv.is_object())
            throw std::invalid_argument(where + ": a state is not an object");
        const auto& so = sv.get_object();
        AnimatorState s;
        s.name = StringField(so, "name", where, true);
        // A state may do without a clip, but a clip that is named must be found.
        if (const std::string clip = StringField(so, "clip", where, false); !clip.empty()) {
            s.clip = clips(clip);
            if (!s.clip)
                throw std::invalid_argument(where + ": state \"" + s.name + "\" names unknown clip \"" + clip + "\"");
        }
        if (const auto* sp = so.if_contains("speed"))
            s.speed = sp->is_number() ? static_cast<float>(sp->to_number<double>())
                                      : throw std::invalid_argument(where + ": speed is not a number");
        // Without a boolean here the state's own setting stays unset, and Loops then asks the
        // clip.
        if (const auto* l = so.if_contains("loop"); l && l->is_bool())
            s.loop = l->get_bool();
        c.AddState(std::move(s));
    }
    if (const auto* ts = o->if_contains("transitions")) {
        if (!ts->is_array())
            throw std::invalid_argument(where + ": transitions is not an array");
        for (const auto& tv : ts->get_array()) {
            if (!tv.is_object())
                throw std::invalid_argument(where + ": a transition is not an object");
            const auto& to = tv.get_object();
            Transition t;
            t.from = StringField(to, "from", where, false);
            t.to = StringField(to, "to", where, true);
            // All states are already read, so a transition can name any of them, wherever it
            // stands in the list. An empty `from` means any state.
            if (!c.FindState(t.to) || (!t.from.empty() && !c.FindState(t.from)))
                throw std::invalid_argument(where + ": a transition names an unknown state");
            if (const auto* e = to.if_contains("exitTime"); e && e->is_number())
                t.exitTime = static_cast<float>(e->to_number<double>());
            if (const auto* cs = to.if_contains("conditions"); cs && cs->is_array())
                for (const auto& cv : cs->get_array()) {
                    if (!cv.is_object())
                        throw std::invalid_argument(where + ": a condition is not an object");
                    Condition k;
                    k.parameter = StringField(cv.get_object(), "parameter", where, true);
                    // A missing mode reads as "", which the table below maps to If.
                    const std::string mode = StringField(cv.get_object(), "mode", where, false);
                    const std::pair<std::string_view, Condition::Mode> modes[] = {
                        {"", Condition::Mode::If},
                        {"If", Condition::Mode::If},
                        {"IfNot", Condition::Mode::IfNot},
                        {"Greater", Condition::Mode::Greater},
                        {"Less", Condition::Mode::Less},
                        {"Equals", Condition::Mode::Equals},
                        {"NotEqual", Condition::Mode::NotEqual}};
                    auto m = std::ranges::find(modes, std::string_view(mode),
                                               &std::pair<std::string_view, Condition::Mode>::first);
                    if (m == std::end(modes))
                        throw std::invalid_argument(where + ": unknown condition mode \"" + mode + "\"");
                    k.mode = m->second;
                    if (const auto* th = cv.get_object().if_contains("threshold"); th && th->is_number())
                        k.threshold = static_cast<float>(th->to_number<double>());
                    if (std::ranges::find(c.parameters, k.parameter, &std::pair<std::string, ParameterType>::first) ==
                        c.parameters.end())
                        throw std::invalid_argument(where + ": condition on unknown parameter \"" + k.parameter + "\"");
                    t.conditions.push_back(std::move(k));
                }
            // With neither condition nor exit time it would hold at every check and leave its
            // state at once.
            if (t.conditions.empty() && !t.exitTime)
                throw std::invalid_argument(where + ": a transition without conditions needs an exit time");
            c.AddTransition(std::move(t));
        }
    }
    return c;
}

// --- animator --------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const Controller> value)
{
    // The old controller may be freed here, and `current` pointed into its states, so it is
    // cleared before anything uses it.
    controller = std::move(value);
    values.clear();
    current = nullptr;
    if (!controller)
        return;
    // Every declared parameter starts at 0, which also means false and an unset trigger.
    for (const auto& [name, type] : controller->parameters)
        values[name] = {type, 0};
    Enter(controller->FindState(controller->DefaultState()), 0);
}

// Jumps straight to the state without looking at transitions, and restarts it if it is already
// playing. A normalizedTime of 0.5 in a clip of 2 seconds starts at 1 second.
void Animator::Play(std::string_view state, float normalizedTime)
{
    if (!controller)
        return;
    const AnimatorState* s = controller->FindState(state);
    if (!s)
        throw std::invalid_argument("animator has no state " + std::string(state));
    Enter(s, normalizedTime);
}

void Animator::Enter(const AnimatorState* state, float normalizedTime)
{
    // Raised even when the same state is entered again, so a restart is noticed as well as a
    // change.
    ++generation;
    current = state;
    const float length = current && current->clip ? current->clip->length : 0;
    time = normalizedTime * length;
    if (current && current->clip)
        current->clip->Apply(Node(), std::min(time, length));
    // Comes last, so a handler already sees the new state, its time and its pose.
    if (current)
        stateEntered.Raise(current->name);
}

// Null for a parameter the controller does not declare; the setters then do nothing, and the
// getters give false or 0.
Animator::Value* Animator::Find(std::string_view parameter)
{
    auto it = values.find(parameter);
    return it == values.end() ? nullptr : &it->second;
}

const Animator::Value* Animator::Find(std::string_view parameter) const
{
    auto it = values.find(parameter);
    return it == values.end() ? nullptr : &it->second;
}

// The trigger stays set until a transition that has it as a condition is taken.
void Animator::SetTrigger(std::string_view p)
{
    if (Value* v = Find(p))
        v->number = 1;
}
void Animator::SetBool(std::string_view p, bool value)
{
    if (Value* v = Find(p))
        v->number = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view p) const
{
    const Value* v = Find(p);
    return v && v->number != 0;
}
void Animator::SetInteger(std::string_view p, int value)
{
    // All types share one float, so whole numbers beyond 16777216 may be rounded.
    if (Value* v = Find(p))
        v->number = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view p, float value)
{
    if (Value* v = Find(p))
        v->number = value;
}
float Animator::GetFloat(std::string_view p) const
{
    const Value* v = Find(p);
    return v ? v->number : 0;
}

const std::string& Animator::CurrentState() const
{
    return current ? current->name : noState;
}

// The state's own setting, when present, overrides that of its clip.
bool Animator::Loops() const
{
    if (!current)
        return false;
    if (current->loop)
        return *current->loop;
    return current->clip && current->clip->loop;
}

// The length in seconds at the present speed: a clip of 2 seconds with a combined speed of 2 takes
// 1. At speed 0 it never ends, hence infinity.
float Animator::StateLength() const
{
    if (!current || !current->clip)
        return 0;
    const float rate = std::abs(current->speed * speed);
    return rate > 0 ? current->clip->length / rate : INFINITY;
}

// A state without a clip, or with one of no length, counts as finished at 1, so exit times up to 1
// pass at once. In a looping state the value keeps growing: 5 seconds into a clip of 2 seconds
// gives 2.5.
float Animator::NormalizedTime() const
{
    if (!current || !current->clip || current->clip->length <= 0)
        return current ? 1.0f : 0.0f;
    return time / current->clip->length;
}

bool Animator::Holds(const Condition& c) const
{
    // An undeclared parameter fails every mode, IfNot and NotEqual included.
    const Value* v = Find(c.parameter);
    if (!v)
        return false;
    switch (c.mode) {
    case Condition::Mode::If:
        return v->number != 0;
    case Condition::Mode::IfNot:
        return v->number == 0;
    case Condition::Mode::Greater:
        return v->number > c.threshold;
    case Condition::Mode::Less:
        return v->number < c.threshold;
    case Condition::Mode::Equals:
        return v->number == c.threshold;
    case Condition::Mode::NotEqual:
        return v->number != c.threshold;
    }
    return false;
}

// Takes at most one transition a call and returns whether it took one.
bool Animator::TryTransition()
{
    if (!controller)
        return false;
    // Any-state transitions first, then those of the current state, each in authored order.
    for (int pass = 0; pass < 2; ++pass)
        for (const Transition& t : controller->transitions) {
            const bool any = t.from.empty();
            // The first pass keeps the transitions with an empty `from`, the second those that
            // leave the current state.
            if ((pass == 0) != any || (!any && t.from != CurrentState()))
                continue;
            // Without this, such a transition would restart its own state each time the exit time
            // passed. With conditions it may restart it, so a trigger can replay a state.
            if (any && t.to == CurrentState() && t.conditions.empty())
                continue;
            if (t.exitTime && NormalizedTime() < *t.exitTime)
                continue;
            if (!std::ranges::all_of(t.conditions, [&](const Condition& c) { return Holds(c); }))
                continue;
            // Only the triggers of the transition taken are used up; other parameter types keep
            // their values. This comes before Enter, so a trigger set again by a stateEntered
            // handler is not lost.
            for (const Condition& c : t.conditions)
                if (Value* v = Find(c.parameter); v && v->type == ParameterType::Trigger)
                    v->number = 0;
            Enter(controller->FindState(t.to), 0);
            return true;
        }
    return false;
}

// Needs a current state with a clip, which Advance makes sure of. Times run on across loops: in a
// clip of 2 seconds with an event at 0.5, going from 1.8 to 2.6 skips pass 0, where it lies at
// 0.5, and fires it in pass 1 at 2.5.
void Animator::FireEvents(float from, float to)
{
    const Clip& clip = *current->clip;
    const std::uint64_t started = generation;
    const float length = clip.length;
    // Events in (from, to], pass by pass; an event at 0 fires on entering the state.
    int pass = length > 0 ? static_cast<int>(std::floor(from / length)) : 0;
    for (int guard = 0; guard < maxPassesPerFrame; ++guard, ++pass) {
        const float base = static_cast<float>(pass) * length;
        if (base > to)
            break;
        for (const ClipEvent& e : clip.events) {
            const float at = base + e.time;
            const bool due = (at > from || (from == 0 && at == 0 && pass == 0)) && at <= to;
            if (!due)
                continue;
            DeliverEvent(Node(), e);
            // The handler may have entered another state or switched the animator off; the
            // remaining events then no longer apply.
            if (generation != started || !IsActiveAndEnabled())
                return;
        }
        // Without a length the base never grows, so further passes would only repeat this one.
        if (length <= 0)
            break;
    }
}

void Animator::Advance(float seconds)
{
    if (!current) {
        return;
    }
    // Parameters set since the last frame act before time moves, and a state entered here already
    // receives this frame's step.
    TryTransition();
    if (!current || !current->clip) {
        // The second try lets two states without clips be passed in one frame.
        TryTransition();
        return;
    }
    const Clip& clip = *current->clip;
    const float from = time;
    float to = time + seconds * current->speed * speed;
    // A clip that does not loop stops at its end: 1.9 plus 0.3 in a clip of 2 seconds gives 2.
    if (!Loops())
        to = std::min(to, clip.length);
    if (to > from || (from == 0 && to == 0 && seconds > 0)) {
        const std::uint64_t before = generation;
        FireEvents(from, to);
        // Enter has already set the time and pose of the new state; going on would overwrite them
        // with those of the old one.
        if (generation != before || !current)
            return;
    }
    // Stored without wrapping, since FireEvents and NormalizedTime count whole passes from it.
    // Only the pose uses the wrapped time: 5 seconds in a clip of 2 shows the pose at 1.
    time = to;
    const float local = Loops() && clip.length > 0 ? std::fmod(time, clip.length) : std::min(time, clip.length);
    clip.Apply(Node(), local);
    // An exit time reached by this step takes effect now instead of a frame later.
    TryTransition();
}

void Animator::Update()
{
    Advance(unscaled ? engine::Time().UnscaledDeltaTime() : engine::Time().DeltaTime());
}

// Tells an undeclared parameter from one that is 0, which GetBool and GetFloat cannot.
bool Animator::HasParameter(std::string_view p) const
{
    return Find(p) != nullptr;
}

} // namespace engine::anim
