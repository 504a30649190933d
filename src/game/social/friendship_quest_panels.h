#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle_group.h"
#include "game/core/popups/loading_indicator.h"
#include "game/core/ui/list_display.h"
#include "game/social/friendship_quest_list.h"

#include <string>
#include <vector>

class LevelSelectLoadoutPopup;

namespace Brelvik::Social::Friends::Raid {

/// One milestone on the progress bar: its icon shows once reached; its score reads "{0}%".
class FriendshipQuestProgressElement : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> score;

    engine::ui::RectTransform& Rect() const;
    void SetIcon(const engine::render::Sprite& sprite);
    void SetIsObtained(bool obtained);
    void SetScore(int value);
};

} // namespace Brelvik::Social::Friends::Raid

namespace Brelvik::Tavorin::FriendshipQuest {

/// The template a create panel's toggle offers.
class FriendshipQuestCreateElement : public engine::Component {
public:
    const FriendshipQuestRewards* questRewards = nullptr;

    FriendshipQuestType QuestType() const;
    FriendshipQuestDifficulty QuestDifficulty() const;
    const std::vector<RaidReward>& QuestRewards() const;
};

/// Opens a quest of the chosen template for all accepted friends.
class FriendshipQuestCreatePanel : public engine::Component {
public:
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<engine::ui::Toggle> defaultToggle;
    engine::Ref<engine::Node> backTarget;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<LoadingIndicator> loadingIndicator;
    /// One line per milestone of the chosen template, with its gift; lines beyond its milestones stay empty.
    std::vector<engine::Ref<engine::ui::Text>> milestoneLabels;

    /// Raised with the creator's player id after each successful open; never empty.
    static engine::Event<const std::string&>& OnQuestStarted();

    void CreateFriendshipQuest();
    void OnBack();
    /// A template toggle changed: the milestones shown follow the one on.
    void OnTemplateToggled(bool on);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool opening = false;
};

/// Shows the quest being joined and starts its battle through the panel's own loadout popup.
class FriendshipQuestJoinPanel : public engine::Component {
public:
    engine::Ref<class FriendshipQuestProgressPanel> progressPanel;
    engine::Ref<LevelSelectLoadoutPopup> levelSelectLoadoutPopup;
    std::vector<LevelConfig> levelConfig;
    engine::assets::DefinitionRef<LevelData> defaultLevelConfigRef;
    std::string raidId;
    /// Opens the loadout again after the player closed it.
    engine::Ref<engine::ui::Button> battleButton;
    engine::Ref<engine::ui::Button> backButton;
    /// Raised when the player leaves the join; the list comes back.
    engine::Event<> onClosed;

    /// False, with the list left shown, when no level fits the quest. Opens the loadout for the quest's level at
    /// once; closing the loadout leaves the panel with the quest's progress.
    bool Show(const FriendshipQuestDetails& details, bool shouldFetch = true);
    void OpenLoadout();
    void HideLoadout();
    void Close();
    void OnLevelLoad();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const LevelData* level = nullptr;
};

/// A quest's title, creator, expiry, completion, bar and milestone markers.
class FriendshipQuestProgressPanel
    : public HalvernCore::UI::ListDisplay<Social::Friends::Raid::FriendshipQuestProgressElement> {
public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> progress;
    engine::Ref<engine::ui::Text> creator;
    engine::Ref<engine::ui::Text> expiration;
    engine::Ref<engine::ui::Image> progressBar;
    engine::Ref<engine::Node> loadingIndicator;

    void Refresh(const FriendshipQuestDetails& details, bool shouldFetch = true);
    void OnRefresh(const FriendshipQuestDetails& details);
};

} // namespace Brelvik::Tavorin::FriendshipQuest
