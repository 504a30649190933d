#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/base/unique_building_window.h"
#include "game/live/events/ad_reward_editor.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin::RewardsHub {

/// One previewed entry of the hub window: its picture, its count and what it is.
class RewardContent : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imageSprite;
    engine::Ref<engine::ui::Text> textCount;
    engine::Ref<engine::ui::Text> textName;

    /// The picture only when one is given; a count of 0 (a hero or a piece of gear) hides the count.
    void SetInfo(const std::optional<engine::render::Sprite>& sprite, int count);
};

/// The ads building's window: it previews the reward the backend drew, shows a rewarded video when asked
/// and then has the backend grant what it previewed.
class RewardsHubWindow : public UniqueBuildingWindow {
public:
    static constexpr const char* templateName = "RewardsHubWindow";
    static constexpr const char* events = "baserewardshub";

    engine::Ref<engine::ui::Button> watchAdRewardButton;
    /// The template of an entry (a `RewardContent`); copies go under `contentParent`.
    std::string content;
    engine::Ref<engine::Node> contentParent;
    engine::Ref<engine::ui::Text> text1;
    engine::Ref<engine::ui::Text> text2;
    engine::Ref<engine::Node> buttonPanel;
    engine::Ref<engine::Node> waitingIcon;

    const std::vector<engine::Ref<RewardContent>>& ContentList() const { return contentList; }
    /// The entries the last preview brought, in order.
    const std::vector<RewardItem>& Previewed() const { return previewed; }

    void OpenPopup() override;
    void ClosePopup() override;
    /// The watch button: shows a rewarded video; a failed or skipped one changes nothing.
    void WatchReward();
    void PreviewReward();
    /// The video was watched: the window closes and the backend grants the previewed reward.
    void FinishedWatching();
    /// Off while the preview is on its way: the waiting icon shows in place of the texts and the buttons.
    void UISwitch(bool revealed);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    engine::Routine AskPreview();
    /// Loads the pictures of what the preview names, then shows it.
    void ShowPreview(std::vector<RewardItem> items);
    void FillPreview(const std::vector<RewardItem>& items);
    void ClearEntries();

    std::vector<engine::Ref<RewardContent>> contentList;
    std::vector<RewardItem> previewed;
    /// The definitions whose pictures the entries show, held while the window lives.
    std::vector<std::string> held;
    engine::RoutineSlot previewRoutine;
    bool listening = false;
};

} // namespace Brelvik::Tavorin::RewardsHub
