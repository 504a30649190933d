/*
 * Builds pooled message boxes, plays their icon reveal and turns a button press into an answer.
 * The Create functions hand a button mask to InstantiateMessageBoxPopup, which resets what an
 * earlier message may have left on the instance; callbacks, icons and sections are added after
 * that. The choice of a reveal must be made before Show, which reads tweenAction. OnButtonClick
 * and HideDelay compare Showing() before and after running a caller's code, because the same
 * instance can be carrying another message by then. Hide turns off the labels and clears the
 * requirement rows before the base class hides the box.
 */
#include "game/core/popups/message_box_popup.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/building_upgrade_requirement.h"
#include "game/core/animation/reward_image_tweener.h"
#include "game/core/popups/popup_subsection.h"

namespace {
using ButtonType = MessageBoxPopup::ButtonType;

// Works on combined masks: for mask 5, Cancel gives 5 & 4 and is true, while No gives 5 & 2 and is
// false. None has no bits, so it never matches.
bool Has(int mask, ButtonType bit)
{
    return (mask & static_cast<int>(bit)) != 0;
}

// An empty reference is skipped, so a box can do without the label.
void SetActive(const engine::Ref<engine::ui::Text>& label, bool on)
{
    if (label)
        label->Node().SetActive(on);
}
} // namespace

void MessageBoxIconObject::Init(const std::optional<engine::render::Sprite>& sprite, std::string value)
{
    Node().SetActive(true);
    // Icon objects are reused, so the picture goes off when there is no sprite; otherwise the one
    // from an earlier message would stay beside the new value.
    iconImage->Node().SetActive(sprite.has_value());
    if (sprite)
        iconImage->SetSprite(*sprite);
    iconValueLabel->SetText(std::move(value));
}

MessageBoxPopup& MessageBoxPopup::NewInstance()
{
    return TakeInstance<MessageBoxPopup>(templateName);
}

// Each Create function ends here. The instance may still carry its last message, so the optional
// parts are turned off and callers add back what they need afterwards. The leveled building label
// is not touched here; Hide turns that one off.
MessageBoxPopup& MessageBoxPopup::InstantiateMessageBoxPopup(std::string title, std::string body, std::string yes,
                                                             std::string no, std::string cancel, int mask)
{
    MessageBoxPopup& box = NewInstance();
    SetActive(box._timeDisplayLabel, false);
    box._improvementsSubsection->Hide();
    box._levelProgressionSubsection->Hide();
    box._rpgObjectManager->Hide();
    box.SetTitle(std::move(title));
    box.SetBody(std::move(body));
    box.UpdateButtonType(mask, std::move(yes), std::move(no), std::move(cancel));
    box.HideIcon();
    // HideIcon only deactivates the icon objects. This also stops a button timer still running
    // from an interrupted reveal, which would otherwise fire during the new message.
    box.SettleIcons();
    box.tweenAction = false;
    box.AddSubText("");
    return box;
}

MessageBoxPopup& MessageBoxPopup::CreateOk(std::string title, std::string body, std::string okBtnLabel)
{
    return InstantiateMessageBoxPopup(std::move(title), std::move(body), std::move(okBtnLabel), "", "", 1);
}

MessageBoxPopup& MessageBoxPopup::CreateOkCancel(std::string title, std::string body, std::string okBtnLabel,
                                                 std::string cancelBtnLabel)
{
    // 5 is Yes_Ok (1) plus Cancel (4), so the No button stays hidden and its label is empty.
    return InstantiateMessageBoxPopup(std::move(title), std::move(body), std::move(okBtnLabel), "",
                                      std::move(cancelBtnLabel), 5);
}

MessageBoxPopup& MessageBoxPopup::CreateYesNo(std::string title, std::string body, std::string yesBtnLabel,
                                              std::string noBtnLabel)
{
    // 3 is Yes_Ok (1) plus No (2). Without the Cancel bit the box ignores Cancel, so the player
    // has to choose.
    return InstantiateMessageBoxPopup(std::move(title), std::move(body), std::move(yesBtnLabel), std::move(noBtnLabel),
                                      "", 3);
}

MessageBoxPopup& MessageBoxPopup::CreateYesNoCanel(std::string title, std::string body, std::string yesBtnLabel,
                                                   std::string noBtnLabel, std::string cancelBtnLabel)
{
    return InstantiateMessageBoxPopup(std::move(title), std::move(body), std::move(yesBtnLabel), std::move(noBtnLabel),
                                      std::move(cancelBtnLabel), 7);
}

MessageBoxPopup& MessageBoxPopup::CreateLoading(std::string title, std::string body)
{
    // With only the Loading bit set no button shows, and Cancel is ignored until
    // SetCancellable(true) is called.
    return InstantiateMessageBoxPopup(std::move(title), std::move(body), "", "", "", 8);
}

MessageBoxPopup& MessageBoxPopup::CreateFromData(const Data& data)
{
    MessageBoxPopup* box = nullptr;
    switch (data.messageBoxPopupType) {
    case MessageBoxPopupType::OkCancel:
        box = &CreateOkCancel(data.title, data.body, data.yesoOkBtnLabel, data.cancelBtnLabel);
        break;
    case MessageBoxPopupType::YesNo:
        box = &CreateYesNo(data.title, data.body, data.yesoOkBtnLabel, data.noBtnLabel);
        break;
    case MessageBoxPopupType::YesNoCancel:
        box = &InstantiateMessageBoxPopup(data.title, data.body, data.yesoOkBtnLabel, data.noBtnLabel,
                                          data.cancelBtnLabel, 7);
        break;
    case MessageBoxPopupType::Loading:
        box = &CreateLoading(data.title, data.body);
        break;
    case MessageBoxPopupType::Ok:
        box = &CreateOk(data.title, data.body, data.yesoOkBtnLabel);
        break;
    }
    if (data.messageBoxPopupType != MessageBoxPopupType::Loading)
        box->AddCallbacks(data.onShow, data.onResult, nullptr);
    // Passing false means that a record's icon appears at once, without a reveal.
    if (data.iconSprite)
        box->AddIcon(data.iconSprite, data.iconValue, false);
    return *box;
}

MessageBoxPopup& MessageBoxPopup::AddCallbacks(std::function<void()> show, std::function<void(ButtonType)> result,
                                               std::function<void()> hide)
{
    PopupBox::AddCallbacks(std::move(show), std::move(hide));
    // An empty result function is not registered, so a caller may pass null when it needs no
    // answer.
    if (result)
        onResult.Add(this, std::move(result));
    return *this;
}

void MessageBoxPopup::ClearCallbacks()
{
    PopupBox::ClearCallbacks();
    onResult.Clear();
}

// Sets the labels, the visible controls and the Cancel rule from one mask. Mask 5 shows Ok and
// Cancel and accepts Cancel; mask 3 shows Yes and No and refuses it. The Cancel rule is
// overwritten here, so a call to SetCancellable has to come later to last.
MessageBoxPopup& MessageBoxPopup::UpdateButtonType(int mask, std::string yesText, std::string noText,
                                                   std::string cancelText)
{
    yesoOkBtnLabel->SetText(std::move(yesText));
    noBtnLabel->SetText(std::move(noText));
    cancelBtnLabel->SetText(std::move(cancelText));
    _okButton->Node().SetActive(Has(mask, ButtonType::Yes_Ok));
    _noButton->Node().SetActive(Has(mask, ButtonType::No));
    _cancelButton->Node().SetActive(Has(mask, ButtonType::Cancel));
    loadingBtn->SetActive(Has(mask, ButtonType::Loading));
    // A plain Ok box also takes Cancel (its close control) and reports Cancel.
    return SetCancellable(Has(mask, ButtonType::Cancel) || mask == 1);
}

MessageBoxPopup& MessageBoxPopup::SetCancellable(bool cancellable)
{
    // OnButtonClick checks this flag, not the close control, so the rule also holds for a box
    // without that control.
    canCancel = cancellable;
    if (_closeButton)
        _closeButton->Node().SetActive(cancellable);
    return *this;
}

engine::ui::Button* MessageBoxPopup::GetButton_OfType(ButtonType type) const
{
    switch (type) {
    case ButtonType::Yes_Ok:
        return _okButton.Get();
    case ButtonType::No:
        return _noButton.Get();
    case ButtonType::Cancel:
        return _cancelButton.Get();
    // None and Loading have no button, so callers must be ready for null.
    default:
        return nullptr;
    }
}

void MessageBoxPopup::OnButtonClick(ButtonType response)
{
    // A refused Cancel reaches no listener and leaves the box open.
    if (response == ButtonType::Cancel && !canCancel)
        return;
    // A listener may destroy the box, so this reference is tested before any member is used again.
    const engine::Ref<MessageBoxPopup> self = this;
    // Remembers which message is being answered. If it is showing 7 and a listener reuses the box,
    // Showing() no longer gives 7 and the Hide below is skipped, which would have closed the new
    // message.
    const std::uint64_t answered = Showing();
    onResult.Raise(response);
    // A listener may have closed this box and taken it again for a new message: leave that alone.
    if (self && Showing() == answered)
        Hide();
}

MessageBoxPopup& MessageBoxPopup::Show()
{
    // Read before the base call, so that a repeated Show on an open box does not restart the
    // reveal. The second IsShown() test covers a box that is not showing after the base call.
    const bool wasShown = IsShown();
    PopupBox::Show();
    if (!wasShown && tweenAction && IsShown())
        PlayIconReveal();
    return *this;
}

// Starts the tween of each active icon and adds up their lengths to learn when the buttons may
// appear. Three icons of 0.5 seconds get the indexes 0, 1 and 2 and give a _delay of 1.5. Inactive
// icons and those without a tweener take no index and add no time.
void MessageBoxPopup::PlayIconReveal()
{
    _delay = 0;
    tweenIco = {};
    int index = 0;
    for (const auto& icon : iconObjects) {
        if (!icon || !icon->Node().ActiveSelf() || !icon->tweener)
            continue;
        RewardImageTweener& tweener = *icon->tweener;
        tweener._buttonImg = revealedButtons;
        // Overwritten on each pass, so after the loop it holds the last icon's tweener, the one
        // ButtonShow uses.
        tweenIco = &tweener;
        tweener.TweenStart(index++);
        _duration = tweener.TweenDuration();
        _delay += _duration;
    }
    // With no icon to reveal there is nothing to wait for, and no timer is started.
    if (tweenIco)
        buttonShow.Restart(this, ButtonShow(_delay));
}

engine::Routine MessageBoxPopup::ButtonShow(float seconds)
{
    co_await engine::Seconds{seconds};
    // The tweener may have gone during the wait, so it is checked again.
    if (tweenIco)
        tweenIco->ShowButton();
}

void MessageBoxPopup::SettleIcons()
{
    // The timer is stopped first, so it cannot act on icons that are already settled.
    buttonShow.Stop();
    for (const auto& icon : iconObjects)
        if (icon && icon->tweener)
            icon->tweener->Settle();
    // The button row gets its full scale back, since a reveal cut short could leave it shrunk.
    if (revealedButtons)
        revealedButtons->SetLocalScale(1);
}

void MessageBoxPopup::Hide()
{
    SetActive(_timeDisplayLabel, false);
    SetActive(_leveledBuildingDisplayLabel, false);
    // Requirement rows belong to one message; left in place they would show up in the next one.
    ClearRequirements();
    PopupBox::Hide();
}

// The showing is noted before the wait and compared after it. If the box was destroyed, closed or
// reused meanwhile, the routine ends without answering, so a slow wait cannot close somebody
// else's message.
engine::Routine MessageBoxPopup::HideDelay(std::function<engine::Routine()> hideDelay)
{
    const engine::Ref<MessageBoxPopup> self = this;
    const std::uint64_t waitingOn = Showing();
    if (hideDelay)
        co_await hideDelay();
    if (!self || Showing() != waitingOn || !IsShown())
        co_return;
    // None is not Cancel, so this closes even a box that refuses Cancel, and the listeners hear
    // None.
    OnButtonClick(ButtonType::None);
}

void MessageBoxPopup::SetTitle(std::string val)
{
    titleLabel->SetText(std::move(val));
}

void MessageBoxPopup::SetBody(std::string val)
{
    bodyLabel->SetText(std::move(val));
}

MessageBoxPopup& MessageBoxPopup::AddSubText(std::string value)
{
    subTextLabel->Node().SetActive(!value.empty());
    subTextLabel->SetText(std::move(value));
    return *this;
}

MessageBoxPopup& MessageBoxPopup::AddIcon(const std::optional<engine::render::Sprite>& sprite, std::string value,
                                          bool state)
{
    // Show reads this flag, so the call must come before it. The overload for several icons leaves
    // the flag as it is.
    tweenAction = state;
    return AddIcon(std::vector<IconData>{{sprite, std::move(value)}});
}

MessageBoxPopup& MessageBoxPopup::AddIcon(const std::vector<IconData>& icons)
{
    iconObjectParent->SetActive(true);
    // References to destroyed icons are dropped first, so each index used below holds a live
    // object.
    std::erase_if(iconObjects, [](const auto& icon) { return !icon; });
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // The row grows only when it runs out: with two objects and three icons, i reaches 2,
        // equals the size, and one more is made. Objects beyond the given icons are not touched
        // and stay hidden if HideIcon ran before.
        if (i == iconObjects.size()) {
            engine::Node& made = engine::World::Current().Instantiate(iconTemplate, &*iconObjectParent);
            iconObjects.emplace_back(&made.Require<MessageBoxIconObject>());
        }
        iconObjects[i]->Init(icons[i].sprite, icons[i].value);
    }
    return *this;
}

MessageBoxPopup& MessageBoxPopup::HideIcon()
{
    iconObjectParent->SetActive(false);
    for (const auto& icon : iconObjects)
        if (icon)
            icon->Node().SetActive(false);
    return *this;
}

MessageBoxPopup& MessageBoxPopup::AttachToCanvas(engine::Node& canvas)
{
    Node().SetParent(&canvas, false);
    ResetRectTransform();
    return *this;
}

void MessageBoxPopup::SetTimeValue(std::string timeString)
{
    _timeDisplayLabel->Node().SetActive(true);
    _timeDisplayLabel->SetText(std::move(timeString));
}

void MessageBoxPopup::SetLevelProgression(int currentLevel, int nextLevel)
{
    // The section was hidden when the box was created, so setting its levels also has to show it.
    _levelProgressionSubsection->Show();
    _levelProgressionSubsection->SetLevels(currentLevel, nextLevel);
}

void MessageBoxPopup::SetImprovementsBody(std::string bodyText)
{
    _improvementsSubsection->Show();
    _improvementsSubsection->SetBodyText(std::move(bodyText));
}

void MessageBoxPopup::ClearRequirements()
{
    if (_rpgObjectManager)
        _rpgObjectManager->Clear();
}

void MessageBoxPopup::SetLeveledBuildingValue(const BuildingUpgradeRequirement_LeveledBuilding& buildingRequirmeent)
{
    // Without the label the requirement is not displayed and the call does nothing.
    if (!_leveledBuildingDisplayLabel)
        return;
    _leveledBuildingDisplayLabel->Node().SetActive(true);
    _leveledBuildingDisplayLabel->SetText(buildingRequirmeent.requirementDisplayName() + " Lv." +
                                          std::to_string(buildingRequirmeent._requiredObjectLevel));
    _leveledBuildingDisplayLabel->SetColor(buildingRequirmeent.isRequirementMet() ? engine::Color::White()
                                                                                  : engine::Color::Red());
}

void MessageBoxPopup::AddRequirement(const BuildingUpgradeRequirement& upgradeRequirement)
{
    if (_rpgObjectManager)
        _rpgObjectManager->AddRequirement(upgradeRequirement);
}

void MessageBoxPopup::AddDroppableItem(const Droppable_Item& item)
{
    if (_rpgObjectManager)
        _rpgObjectManager->AddDroppableItem(item);
}

void MessageBoxPopup::AddStackableDropppedItem(const Droppable_StackableItem& item)
{
    if (_rpgObjectManager)
        _rpgObjectManager->AddDroppableItemStack(item);
}
