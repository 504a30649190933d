#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <string_view>

/// Marks the root of a main-menu tab.
class MainMenuScenePrefab : public engine::Component {
public:
    engine::Event<> onLoad;
    engine::Event<> onUnload;
};

/// The lobby tab's root: while it lives, the scene "LobbyScene" is loaded over the menu.
class LobbyScenePrefab : public MainMenuScenePrefab {
public:
    static constexpr std::string_view sceneName = "LobbyScene";

    engine::Event<> OnPreLoad;
    engine::Event<> OnPreUnload;

    void Load();
    /// Starts the unload without waiting for it.
    void Unload();

protected:
    void Start() override { Load(); }
    // The hub never reports a tab's unload, so the root's end is the lobby's.
    void OnDestroy() override { Unload(); }

private:
    bool loaded = false;
};
