/*
 * Turns one training option's definition and the player's record of it into a display state, and
 * derives the visible buttons and labels from that state. Initialize copies the record's flags,
 * the window then supplies the level and availability gates, and UpdateState has to run before
 * UpdateUI, which reads the state without working it out. Presses leave as events that carry the
 * item; no training is started or ended here. While a training runs, Update repeats both steps
 * about twice a second.
 */
#include "game/base/training_center_menu_item.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/saveable_training_slot.h"
#include "game/base/training_slot_object.h"
#include "game/base/training_slot_save_data.h"
#include "game/data/hub/rpg_game_data.h"

#include <algorithm>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

void Show(const engine::Ref<engine::Node>& node, bool visible)
{
    if (node)
        node->SetActive(visible);
}

void Show(const engine::Ref<engine::ui::Text>& label, bool visible)
{
    if (label)
        label->Node().SetActive(visible);
}

/// "45 min", "1 h", "1 h 30 min", "2 d 4 h": the two largest units that are not zero.
std::string DurationText(int seconds)
{
    // Whole-number division cuts the parts down: 93,600 s is 1 day, 26 % 24 = 2 hours and 1560 %
    // 60 = 0 minutes, shown as "1 d 2 h".
    const int days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    // Minutes are dropped once there are days, even when the hours are zero: 87,000 s reads "1 d".
    if (days > 0)
        return hours > 0 ? fmt::format("{} d {} h", days, hours) : fmt::format("{} d", days);
    if (hours > 0)
        return minutes > 0 ? fmt::format("{} h {} min", hours, minutes) : fmt::format("{} h", hours);
    // Anything under a minute, zero included, reads "1 min".
    return fmt::format("{} min", std::max(minutes, 1));
}

std::string CostText(const TrainingSlotData& data)
{
    std::string text;
    // The text is captured by reference, so the second cost sees whether the first wrote anything
    // and puts the gap between two prices but not before a lone one.
    auto add = [&text](const BuildingUpgradeRequirement_Currency& cost) {
        if (cost.value() <= 0 || cost.requiredCurrencyObject() == nullptr)
            return;
        text += fmt::format("{}{} {}", text.empty() ? "" : "   ", cost.value(),
                            cost.requiredCurrencyObject()->displayName());
    };
    add(data.goldCost());
    add(data.rerozodeCost());
    return fmt::format("{}\nTakes {}", text, DurationText(data.trainingDuration().totalSeconds()));
}

} // namespace

void TrainingCenterMenuItem::Initialize()
{
    if (_trainingSlotObject == nullptr)
        return;
    // The two flags below are copies: after the record changes, Initialize has to run again before
    // UpdateState notices. Without a record the option counts as idle.
    _saveableTrainingSlot =
        TrainingSlotSaveData::Of(RPGGameData::Instance().AccountData()).GetSlotWithMasterID(masterID());
    _isTraining = _saveableTrainingSlot && _saveableTrainingSlot->isTraining;
    _wasRushed = _saveableTrainingSlot && _saveableTrainingSlot->wasRushed;
    if (_displayLabel)
        _displayLabel->SetText(_trainingSlotObject->data().descriptionString());
    if (_trainingSlotIcon)
        if (const auto icon = _trainingSlotObject->data().displayIcon(); !icon.Empty())
            _trainingSlotIcon->SetSprite(engine::render::Textures::Sprite(icon.key));
    if (_costLabel)
        _costLabel->SetText(CostText(_trainingSlotObject->data()));
    // The gates still hold their earlier values here; the window sets the current ones right after
    // Initialize.
    UpdateState();
    UpdateUI();
}

void TrainingCenterMenuItem::SetEnabled_ByUpgradeLevel(int level)
{
    // Reaching the requirement is enough: a requirement of 3 passes at level 3 and fails at level
    // 2.
    _isUsableByLevel = _trainingSlotObject != nullptr && level >= _trainingSlotObject->data().levelRequirement();
    UpdateState();
    UpdateUI();
}

void TrainingCenterMenuItem::SetEnabled_BySlotAvailability(bool flag)
{
    _isUsableByAvailability = flag;
    UpdateState();
    UpdateUI();
}

void TrainingCenterMenuItem::UpdateState()
{
    // A running training is tested before both gates, so it keeps its count-down even when it took
    // the last free slot. Level comes before availability: an option failing both asks for the
    // upgrade.
    if (_isTraining)
        _state = canClaimDroppables() ? TrainingCenterMenuItemState::Completed : TrainingCenterMenuItemState::InUse;
    else if (!_isUsableByLevel)
        _state = TrainingCenterMenuItemState::NeedsUpgrade;
    else if (!_isUsableByAvailability)
        _state = TrainingCenterMenuItemState::NeedsMoreSlots;
    else
        _state = TrainingCenterMenuItemState::Ready;
}

void TrainingCenterMenuItem::UpdateUI()
{
    using enum TrainingCenterMenuItemState;
    Show(_startButton, _state == Ready);
    // During a claim the state stays Completed, so the flag is what hides the button.
    Show(_claimButton, _state == Completed && !_isClaiming);
    Show(_cancelButton, _state == InUse);
    Show(_rushButton, _state == InUse);
    Show(_timeRemainingLabel, _state == InUse);
    Show(_errorLabel, _state == NeedsUpgrade || _state == NeedsMoreSlots);
    Show(_displayLabel, _state != InUse);
    if (_errorLabel)
        _errorLabel->SetText(errorString());
    if (_timeRemainingLabel && _state == InUse)
        _timeRemainingLabel->SetText(timeString());
}

void TrainingCenterMenuItem::Try_Claim_Droppables()
{
    spdlog::info("MenuItem Claim");
    tryClaim.Raise(*this);
}

bool TrainingCenterMenuItem::canClaimDroppables() const
{
    // The flag is the copy, but the finish test asks the record itself, so the result can turn
    // true between two calls of Initialize.
    return _isTraining && _saveableTrainingSlot && _saveableTrainingSlot->isFinishedTraining();
}

std::string TrainingCenterMenuItem::masterID() const
{
    return _trainingSlotObject ? _trainingSlotObject->MasterId() : std::string();
}

std::string TrainingCenterMenuItem::MESSAGE_INUSE() const
{
    return "Time Remaining: " + (_saveableTrainingSlot ? _saveableTrainingSlot->timeUntilFinished().ToString() : "");
}

std::string TrainingCenterMenuItem::errorString() const
{
    switch (_state) {
    case TrainingCenterMenuItemState::InUse:
        return MESSAGE_INUSE();
    case TrainingCenterMenuItemState::Completed:
        return MESSAGE_CLAIMABLE;
    case TrainingCenterMenuItemState::NeedsUpgrade:
        return MESSAGE_NEEDUPGRADE;
    case TrainingCenterMenuItemState::NeedsMoreSlots:
        return MESSAGE_NEEDSLOTS;
    case TrainingCenterMenuItemState::Ready:
        break;
    }
    return {};
}

std::string TrainingCenterMenuItem::timeString() const
{
    const std::string left = _saveableTrainingSlot ? _saveableTrainingSlot->timeUntilFinished().ToString() : "";
    return fmt::format("{}<b>{}</b>", MESSAGE_TIMELEFT, left);
}

void TrainingCenterMenuItem::Update()
{
    if (_state != TrainingCenterMenuItemState::InUse)
        return;
    // Unscaled time keeps the refresh going at the same pace when the game is slowed or paused.
    sinceRefresh += engine::Time().UnscaledDeltaTime();
    if (sinceRefresh < 0.5f)
        return;
    // Dropping the overshoot costs no accuracy: the time left is worked out anew from the record,
    // not counted down here.
    sinceRefresh = 0;
    // A training that ran out of time becomes claimable without waiting for the next action.
    UpdateState();
    UpdateUI();
}
