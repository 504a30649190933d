#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "game/core/events/serializable_event.h"

#include <optional>

/// The server's time as last fetched, carried on by the frame time since. Lives in the persistent scene:
/// the first instance to wake wins, later ones destroy themselves.
class ServerTimeUtility : public engine::Component {
public:
    /// The one instance, made in the persistent scene on first use.
    static ServerTimeUtility& Instance();

    /// Asks the backend for its time; the answer goes to OnGetServerTime.
    void Try_UpdateServerTime();
    void OnGetServerTime(const engine::DateTime& serverTime);

    /// The last fetched time plus the frame time since; before any fetch the device's local time, logged.
    engine::DateTime currentServerTime() const;
    engine::DateTime _currentServerTime() const;
    bool DidFetchServerTime() const { return _didFetchServerTime; }
    /// The live instance's server time when it has fetched one; none otherwise. Never makes an instance.
    static std::optional<engine::DateTime> FetchedServerTime();

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    engine::DateTime _lastFetchedServerTime;
    float _realTimeSinceStartup_FromLastServerTime = 0;
    bool _didFetchServerTime = false;
};

/// Asks the backend for its time and hands it to what the scene wired to `onSync`; a failure is logged only.
class PlayfabTimeSync : public engine::Component {
public:
    bool syncOnAwake = false;
    VexaEvents::SerializableEvent<const engine::DateTime&> onSync;

    void SyncServerTime();

private:
    void Awake() override
    {
        if (syncOnAwake)
            SyncServerTime();
    }
};
