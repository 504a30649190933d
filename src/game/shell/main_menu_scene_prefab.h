#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <string_view>

class DeckViewManager;
class GadgetsCardsManager;
class InventoryCardsManager;

/// Marks the root of a main-menu tab.
class MainMenuScenePrefab : public engine::Component {
public:
    engine::Event<> onLoad;
    engine::Event<> onUnload;
};

/// A tab's root that loads its own scene over the menu while it lives.
class TabScenePrefab : public MainMenuScenePrefab {
public:
    engine::Event<> OnPreLoad;
    engine::Event<> OnPreUnload;

    void Load();
    /// Starts the unload without waiting for it.
    void Unload();

protected:
    explicit TabScenePrefab(std::string_view scene) : scene(scene) {}

    void Start() override { Load(); }
    // The hub never reports a tab's unload, so the root's end is its scene's.
    void OnDestroy() override { Unload(); }

private:
    std::string_view scene;
    bool loaded = false;
};

/// The lobby tab's root: while it lives, the scene "LobbyScene" is loaded over the menu.
class LobbyScenePrefab : public TabScenePrefab {
public:
    static constexpr std::string_view sceneName = "LobbyScene";

    LobbyScenePrefab() : TabScenePrefab(sceneName) {}
};

/// The root of the campaign's level select: while it is enabled, the battle page under it takes no taps.
class LevelScenePrefab : public MainMenuScenePrefab {
public:
    /// The level select that was created last; nullptr when none lives.
    static LevelScenePrefab* Instance();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// The cards tab's root: the way to its party, gear and item managers.
class CardsScenePrefab : public MainMenuScenePrefab {
public:
    /// The cards tab that was created last; nullptr when none lives.
    static CardsScenePrefab* Instance();

    engine::Ref<DeckViewManager> deckViewManager;
    engine::Ref<GadgetsCardsManager> gadgetsCardsManager;
    engine::Ref<InventoryCardsManager> inventoryCardsManager;

protected:
    void Awake() override;
    void OnDestroy() override;
};
