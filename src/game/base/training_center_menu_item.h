#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "game/base/unique_building_menu_item.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class SaveableTrainingSlot;
class TrainingSlotObject;

enum class TrainingCenterMenuItemState { Ready = 0, InUse = 1, Completed = 2, NeedsUpgrade = 3, NeedsMoreSlots = 4 };

/// One training option of the training centre's window: its slot's state and the buttons that fit it.
class TrainingCenterMenuItem : public UniqueBuildingMenuItem {
public:
    static constexpr const char* MESSAGE_NEEDUPGRADE = "Needs Upgrade";
    static constexpr const char* MESSAGE_NEEDSLOTS = "No Training slots available";
    static constexpr const char* MESSAGE_CLAIMABLE = "Claim";
    static constexpr const char* MESSAGE_TIMELEFT = "Time Left until training is complete ";

    /// The window's handlers, raised by the buttons with this item.
    engine::Event<TrainingCenterMenuItem&> tryClaim, tryStart, tryCancel, tryRush;

    const TrainingSlotObject* _trainingSlotObject = nullptr;
    std::shared_ptr<SaveableTrainingSlot> _saveableTrainingSlot;
    engine::Ref<engine::ui::Text> _errorLabel, _timeRemainingLabel, _costLabel;
    engine::Ref<engine::ui::Image> _trainingSlotIcon;
    engine::Ref<engine::Node> _startButton, _cancelButton, _rushButton, _claimButton;
    TrainingCenterMenuItemState _state = TrainingCenterMenuItemState::Ready;
    bool _isUsableByLevel = false;
    bool _isUsableByAvailability = false;
    bool _isTraining = false;
    bool _wasRushed = false;
    /// The hero of a claim is on its way from the backend: no second claim meanwhile.
    bool _isClaiming = false;

    const TrainingSlotObject* trainingSlotObject() const { return _trainingSlotObject; }
    const std::shared_ptr<SaveableTrainingSlot>& saveableTrainingSlot() const { return _saveableTrainingSlot; }
    TrainingCenterMenuItemState state() const { return _state; }

    /// Finds the player's record of the slot and shows the slot.
    void Initialize() override;
    void SetEnabled_ByUpgradeLevel(int level);
    void SetEnabled_BySlotAvailability(bool flag);
    void UpdateState();
    void UpdateUI();

    void Try_Start_Training() { tryStart.Raise(*this); }
    void Try_Rush_Training() { tryRush.Raise(*this); }
    void Try_Cancel_Training() { tryCancel.Raise(*this); }
    void Try_Claim_Droppables();

    bool canStartTraining() const { return !_isTraining && _isUsableByLevel && _isUsableByAvailability; }
    bool canClaimDroppables() const;
    std::string masterID() const;
    /// "Time Remaining: " and the time left.
    std::string MESSAGE_INUSE() const;
    std::string errorString() const;
    std::string timeString() const;

protected:
    /// A running training's count-down follows the clock.
    void Update() override;

private:
    float sinceRefresh = 0;
};
