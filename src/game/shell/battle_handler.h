#pragma once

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
};
