#pragma once

#include "engine/scene/component.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Pool;
}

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
