#pragma once

#include "engine/animation/clip.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::anim {

enum class ParameterType { Trigger, Bool, Int, Float };

/// A test on a parameter: If / IfNot for triggers and bools, the rest against `threshold`.
struct Condition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    /// None: the state holds still (an idle that poses nothing).
    std::shared_ptr<const Clip> clip;
    float speed = 1;
    /// Overrides the clip's loop flag when set.
    std::optional<bool> loop;
};

/// From `from` (empty: from any state) to `to` when every condition holds and, with an exit
/// time, once the state's normalized time reaches it.
struct Transition {
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
};

/// States, parameters and transitions; shared by every animator that plays it.
class Controller {
public:
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<std::pair<std::string, ParameterType>> parameters;
    std::vector<Transition> transitions;
    /// The state entered first; the first state when empty.
    std::string defaultState;

    Controller& AddState(AnimatorState state);
    Controller& AddParameter(std::string parameter, ParameterType type);
    Controller& AddTransition(Transition transition);
    /// A transition from any state on a trigger.
    Controller& OnTrigger(std::string trigger, std::string to);

    const AnimatorState* FindState(std::string_view stateName) const;
    const std::string& DefaultState() const;

    /// Reads {"name", "default", "parameters":{"Fade":"trigger"}, "states":[{"name","clip","speed","loop"}],
    /// "transitions":[{"from","to","conditions":[{"parameter","mode","threshold"}],"exitTime"}]}.
    /// `clips` resolves a state's clip name. Throws std::invalid_argument naming what is wrong.
    static Controller FromJson(const boost::json::value& json,
                               const std::function<std::shared_ptr<const Clip>(std::string_view)>& clips);

    /// Controllers the screens share, by name: "Fade" (triggers FadeIn, FadeOut, FadeOutOnly),
    /// "Pulse", "Portrait" (OnEnter, OnExit, OnShake, OnBounce; bools OnShakeLoop, OnBounceLoop),
    /// "PowerUp" (PowerUp, RankUp, Awaken), "Flip" (FlipFront, FlipBack). Null for another name.
    static std::shared_ptr<const Controller> Standard(std::string_view controllerName);
};

/// Plays a controller on its node: clips pose the node and its children and send their events to
/// the EventReceivers on the node, each exactly once even when a long frame passes several.
class Animator : public Component {
public:
    void SetController(std::shared_ptr<const Controller> value);

    /// Switches to `state` now, at `normalizedTime`; the old clip's remaining events never fire.
    void Play(std::string_view state, float normalizedTime = 0);

    void SetTrigger(std::string_view parameter);
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    bool HasParameter(std::string_view parameter) const;
    void SetInteger(std::string_view parameter, int value);
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;

    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    /// Seconds of one pass of the current state at its speed and the animator's.
    float StateLength() const;
    /// Passes through the current state: 0..1 in the first, above 1 when looping or held at the end.
    float NormalizedTime() const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// With true the animator runs on unscaled time (pause menus, message boxes).
    void SetUnscaledTime(bool value) { unscaled = value; }

    /// Moves on by `seconds` of game time; the world calls it every frame through Update.
    void Advance(float seconds);

    Event<const std::string&> stateEntered;

protected:
    void Update() override;

private:
    struct Value {
        ParameterType type = ParameterType::Float;
        float number = 0;
    };

    Value* Find(std::string_view parameter);
    const Value* Find(std::string_view parameter) const;
    void Enter(const AnimatorState* state, float normalizedTime);
    bool Loops() const;
    bool TryTransition();
    bool Holds(const Condition& c) const;
    void FireEvents(float from, float to);

    std::shared_ptr<const Controller> controller;
    std::map<std::string, Value, std::less<>> values;
    const AnimatorState* current = nullptr;
    float time = 0; // seconds into the state, clip time, passes included
    float speed = 1;
    bool unscaled = false;
    std::uint64_t generation = 0;
};

} // namespace engine::anim
