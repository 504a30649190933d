#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <filesystem>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Pool;
namespace render {
class Camera;
}
} // namespace engine

class ColorChanger;

namespace HalvernCore::Social::Controller {
class PlayfabSessionController;
}

// Small tools of the developers' test scenes.

/// Time-scale keys: while A is held the time scale drops by `difference` each frame (never below 0), while S is
/// held it rises by as much, and D sets it back to 1; in that order, so D with either ends the frame at 1.
class TimeController : public engine::Component {
public:
    float difference = 0.01f;

protected:
    void Update() override;
};

/// A debug log that writes to the engine's log. Its first use makes an empty file under the data folder, which
/// replaces an earlier one; nothing is written into it.
class DebugWriter {
public:
    static std::filesystem::path FilePath();
    static void Log(std::string_view message, bool doPrint);
    static void LogWarning(std::string_view message, bool doPrint);
    static void LogError(std::string_view message, bool doPrint);
    static void Write(std::string_view message);
    static void AddLine(std::string_view stream, std::string_view value, bool doPrint);

private:
    /// Makes the file once a world.
    static void BringUp();
};

namespace Brelvik::Tavorin {

/// The inventory fetch test: fetches the cached inventory when it asks for a refresh, once before its first frame.
class CurrencyListener : public engine::Component {
public:
    /// Fetches the inventory whatever the cache says.
    void Foo();

protected:
    void Start() override;
};

namespace Testing {

/// Keeps a login component on its scene object; it logs nothing in itself.
class AutoLogin : public engine::Component {
public:
    std::string loginId;
    engine::Ref<HalvernCore::Social::Controller::PlayfabSessionController> controller;

protected:
    void Awake() override;
};

} // namespace Testing

} // namespace Brelvik::Tavorin

/// A popup that stays over every scene once shown: one for the whole run. Instance() gives the stored one, else
/// one found in the loaded scenes, else one made from its template; a second one destroys itself when it wakes.
class TestingPopup : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "TestingPopup";

    static TestingPopup& Instance();

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// Logs a pool's count of live spawns, then each of them.
class PoolContentsLogger : public engine::Component {
public:
    engine::Ref<engine::Pool> pool;

    void LogContents();
};

/// Puts each listed animated object under a plain parent that carries its placement, so the animation moves the
/// object relative to where it stands: the parent takes the object's world position and name, the object sits at
/// its origin, unrotated, with its animator on, and is renamed with "_ChildAnimator". Objects without an animator
/// stay as they are.
class AnimatorReformatTool : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> toReformat;

    void Run_Reformat();
    static void Reformat_Object(engine::Node& object);
};

/// Maps points between the battle's cameras with a particle: C puts it where the main camera sees the test object;
/// V moves it over half a second to where the interface camera shows the interface object, then stops it.
/// Live only with the developer tools on.
class TestCameraView : public engine::Component {
public:
    engine::Ref<engine::render::Camera> m_mainCamera, m_particleCamera, m_uiCamera;
    engine::Ref<engine::Node> testObject, uiObject;
    /// Taken from `particleNode` before the first frame.
    engine::Ref<ColorChanger> particleObject;
    engine::Ref<engine::Node> particleNode;
    /// How far in front of the particle camera the particle stands.
    float particleDepth = 10;

protected:
    void Start() override;
    void Update() override;

private:
    /// A point seen by `from` (none: a screen point), where the particle camera shows it.
    glm::vec3 ToParticleWorld(const engine::render::Camera* from, glm::vec3 point) const;
    engine::Routine PositionInPuzzle();
    engine::Routine MoveToUI();
    engine::RoutineSlot task;
};

/// Starts the board's move timer, from a button.
class SampleStartTimerBasedMovementManager : public engine::Component {
public:
    /// False when there is no board to start.
    static bool StartTimer();
};
