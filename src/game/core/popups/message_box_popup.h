#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/routine.h"
#include "game/core/popups/popup_box.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class BuildingUpgradeRequirement;
class BuildingUpgradeRequirement_LeveledBuilding;
class PopupRPGObjectManager;
struct Droppable_Item;
struct Droppable_StackableItem;
class PopupSubsection_BodyText;
class PopupSubsection_LevelProgression;
class RewardImageTweener;

/// One icon of a message box's icon row: a picture and a value under it.
class MessageBoxIconObject : public engine::Component {
public:
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> iconValueLabel;
    /// The icon's reveal, played when the box asks for one.
    engine::Ref<RewardImageTweener> tweener;

    /// Shows the object; the picture only when a sprite is given.
    void Init(const std::optional<engine::render::Sprite>& sprite, std::string value);
};

/// The game's modal message box: title, body, optional sub-text and icons, up to three buttons or
/// a spinner, and the optional building sections. It reports one answer per showing through
/// onResult and then goes back to the pool.
class MessageBoxPopup : public PopupBox {
public:
    static constexpr const char* templateName = "MessageBoxPopup";

    /// Bits of the button mask.
    enum class ButtonType { None = 0, Yes_Ok = 1, No = 2, Cancel = 4, Loading = 8 };
    enum class MessageBoxPopupType { Ok = 0, OkCancel = 1, YesNo = 2, YesNoCancel = 3, Loading = 4 };

    struct IconData {
        std::optional<engine::render::Sprite> sprite;
        std::string value;
    };

    struct Data {
        std::optional<engine::render::Sprite> iconSprite;
        std::string iconValue;
        std::string title, body, yesoOkBtnLabel, noBtnLabel, cancelBtnLabel;
        MessageBoxPopupType messageBoxPopupType = MessageBoxPopupType::Ok;
        std::function<void()> onShow;
        std::function<void(ButtonType)> onResult;
    };

    engine::Ref<engine::ui::Text> titleLabel;
    engine::Ref<engine::ui::Text> bodyLabel;
    /// The labels inside the three buttons.
    engine::Ref<engine::ui::Text> yesoOkBtnLabel, noBtnLabel, cancelBtnLabel;
    engine::Ref<engine::Node> loadingBtn;
    engine::Ref<engine::ui::Text> _leveledBuildingDisplayLabel, _timeDisplayLabel;
    engine::Ref<PopupSubsection_BodyText> _improvementsSubsection;
    engine::Ref<PopupSubsection_LevelProgression> _levelProgressionSubsection;
    engine::Ref<engine::ui::Button> _okButton, _noButton, _cancelButton;
    /// The corner close control; shown only while the box takes Cancel, so it is never a dead button.
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::Node> iconObjectParent;
    std::vector<engine::Ref<MessageBoxIconObject>> iconObjects;
    /// Template of a further icon object, made when a box shows more icons than it has.
    std::string iconTemplate;
    engine::Ref<engine::ui::Text> subTextLabel;
    engine::Ref<PopupRPGObjectManager> _rpgObjectManager;

    engine::Event<ButtonType> onResult;
    bool canCancel = false;
    /// Whether the icons play their reveal when the box shows; the buttons appear once it is over.
    bool tweenAction = false;
    /// What the reveal keeps hidden until the icons have settled: the button row.
    engine::Ref<engine::Node> revealedButtons;
    /// Seconds until the buttons show, and the length of the last icon's reveal.
    float _delay = 0;
    float _duration = 0;
    /// The reveal of the last icon, which shows the buttons.
    engine::Ref<RewardImageTweener> tweenIco;

    static MessageBoxPopup& NewInstance();
    static MessageBoxPopup& CreateOk(std::string title, std::string body, std::string okBtnLabel);
    static MessageBoxPopup& CreateOkCancel(std::string title, std::string body, std::string okBtnLabel,
                                           std::string cancelBtnLabel);
    static MessageBoxPopup& CreateYesNo(std::string title, std::string body, std::string yesBtnLabel,
                                        std::string noBtnLabel);
    static MessageBoxPopup& CreateYesNoCanel(std::string title, std::string body, std::string yesBtnLabel,
                                             std::string noBtnLabel, std::string cancelBtnLabel);
    static MessageBoxPopup& CreateLoading(std::string title, std::string body);
    /// A box of the record's type; a loading box ignores the record's callbacks.
    static MessageBoxPopup& CreateFromData(const Data& data);

    MessageBoxPopup& AddCallbacks(std::function<void()> show, std::function<void(ButtonType)> result,
                                  std::function<void()> hide);
    void ClearCallbacks() override;
    MessageBoxPopup& UpdateButtonType(int mask, std::string yesText, std::string noText, std::string cancelText);
    engine::ui::Button* GetButton_OfType(ButtonType type) const;
    /// Whether Cancel (the close control) answers: a loading box that its caller can call off takes it.
    MessageBoxPopup& SetCancellable(bool cancellable);

    /// The answer of a control: Cancel is ignored unless the box accepts it; otherwise onResult
    /// hears it and the box closes, unless a listener already gave it to a new showing.
    void OnButtonClick(ButtonType response);
    void OnButtonClick(int response) { OnButtonClick(static_cast<ButtonType>(response)); }
    /// Shows the box; with tweenAction its icons play their reveal, one after another. A pooled box
    /// reveals on every showing that asks for it, not only on its first.
    MessageBoxPopup& Show() override;
    /// Off with the time and building labels and the rows, then back to the pool.
    void Hide() override;
    /// For the caller to run: waits for the routine that `hideDelay` makes, then answers None,
    /// but only if the box is still on the showing it had when the wait began.
    engine::Routine HideDelay(std::function<engine::Routine()> hideDelay);

    void SetTitle(std::string val);
    void SetBody(std::string val);
    /// Shows the sub-text only when it is not empty.
    MessageBoxPopup& AddSubText(std::string value);
    MessageBoxPopup& AddIcon(const std::optional<engine::render::Sprite>& sprite, std::string value, bool state);
    MessageBoxPopup& AddIcon(const std::vector<IconData>& icons);
    MessageBoxPopup& HideIcon();
    /// Moves the box under `canvas` and makes it fill it.
    MessageBoxPopup& AttachToCanvas(engine::Node& canvas);
    void SetTimeValue(std::string timeString);
    void SetLevelProgression(int currentLevel, int nextLevel);
    void SetImprovementsBody(std::string bodyText);
    void ClearRequirements();
    /// The single building line: "<name> Lv.<level>", white when met and red when not.
    void SetLeveledBuildingValue(const BuildingUpgradeRequirement_LeveledBuilding& buildingRequirmeent);
    /// A row for what a building level-up asks for, under the requirement header.
    void AddRequirement(const BuildingUpgradeRequirement& upgradeRequirement);
    /// Rows of the items a reward holds, under the requirement header.
    void AddDroppableItem(const Droppable_Item& item);
    void AddStackableDropppedItem(const Droppable_StackableItem& item);

private:
    void PlayIconReveal();
    /// Ends any reveal of an earlier showing, so the icons and buttons stand where they belong.
    void SettleIcons();
    engine::Routine ButtonShow(float seconds);

    engine::RoutineSlot buttonShow;

    static MessageBoxPopup& InstantiateMessageBoxPopup(std::string title, std::string body, std::string yes,
                                                       std::string no, std::string cancel, int mask);
};

constexpr int operator|(MessageBoxPopup::ButtonType a, MessageBoxPopup::ButtonType b)
{
    return static_cast<int>(a) | static_cast<int>(b);
}
