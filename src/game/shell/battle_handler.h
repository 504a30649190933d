#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "game/shell/main_menu_scene_prefab.h"

#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
class CanvasGroup;
} // namespace engine::ui

namespace Brelvik::Social::Friends {
struct FriendInfo;
}

/// The main menu's battle page: opens the campaign map and the dungeons, and on the way back from a battle
/// reopens the screen of the mode that was played.
class BattleHandler : public MainMenuScenePrefab {
public:
    static constexpr std::string_view levelSelectScene = "LevelSelectScreen";
    static constexpr std::string_view dungeonsScene = "DailyMissionsScreen";
    static constexpr std::string_view friendshipQuestScene = "FriendshipQuest";
    static constexpr std::string_view arenaScene = "ArenaScene";
    static constexpr std::string_view blitzRaidScene = "BlitzRaidScreen";

    /// What the page asks of the blitz raid, which the competitive module supplies once for the process.
    struct BlitzRaidHooks {
        /// True once the blitz raid's menu lives.
        bool (*menuReady)() = nullptr;
        /// Takes the raid record over and opens the menu on the day's raid; nothing without a raid manager.
        void (*showMenu)() = nullptr;
    };
    static void SetBlitzRaidHooks(BlitzRaidHooks hooks);

    /// Loads the campaign map over the menu, once.
    void OnClickStory();
    /// Loads the day-of-week dungeons over the menu, once.
    void OnClickDungeon();
    /// The daily missions are the day-of-week dungeons.
    void OnClickDailyMission() { OnClickDungeon(); }
    /// Opens the friendship quests over the menu, once.
    void OnClickFriendshipQuest();
    /// Loads the arena's lobby over the menu, once.
    void OnClickArena();
    /// Loads the blitz raid's screen over the menu, once, and opens it on the day's raid.
    void OnClickBlitzRaid();
    /// Waits for the blitz raid's menu, then opens it on the day's raid.
    engine::Routine ShowBlitzRaidMenuRoutine();

    /// Locks the friendship quests' entry, then asks for the accepted friends: one is enough to open it.
    void CheckIfFriendshipQuestAccessible();
    void OnFriendsFetched(const std::vector<Brelvik::Social::Friends::FriendInfo>& friends);

    /// Shown over the friendship quests' entry while the player has no friend.
    engine::Ref<engine::Node> friendshipQuestLockPanel;
    engine::Ref<engine::ui::Button> friendshipQuestButton;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void SetFriendshipQuestOpen(bool open);

    engine::RoutineSlot blitzRaidMenu;
};

/// The battle page's tap target: the level select switches it off while it covers the page.
class BattleHandlerSingleton : public engine::Component {
public:
    /// The battle page's; nullptr when none lives.
    static BattleHandlerSingleton* Instance();

    /// Takes the page's taps while it blocks ray casts.
    engine::Ref<engine::ui::CanvasGroup> battleHandlerGraphicRaycaster;

    void SetRaycasterEnabled(bool on);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    inline static engine::Static<engine::Ref<BattleHandlerSingleton>> _Instance;
};
