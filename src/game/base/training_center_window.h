#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/backend/server_time_follower.h"
#include "game/base/unique_building_window.h"
#include "game/data/hub/shop_focus.h"

#include <string>
#include <vector>

class BuildingUpgradeRequirement_Currency;
class MessageBoxPopup;
class TrainingCenterMenuItem;
class TrainingSlotObject;
struct Droppable_Character;

/// The training centre's window: one entry per training option, each started, rushed, cancelled or
/// claimed here. Costs are paid on the device and on the backend at once, the training record goes
/// to the player data, and a claimed hero is granted by the backend before the account takes it.
class TrainingCenterWindow : public UniqueBuildingWindow {
public:
    static constexpr const char* templateName = "TrainingCenterWindow";
    static constexpr const char* events = "trainingcenter";

    /// Raised after every change of a training (start, rush, cancel, claim), so that the base's
    /// progress indicators show it.
    inline static engine::Static<engine::Event<>> onTrainingChanged;

    /// Raised when the backend granted a trained hero. While anyone listens (the layout's claim
    /// popup, which shows the hero's card), the window shows no box of its own.
    engine::Event<const TrainingSlotObject&, const Droppable_Character&> onHeroClaimed;

    /// The building whose level opens the options.
    std::string _trainingCenterInstanceID = "trainingCenter.0";
    std::vector<engine::Ref<TrainingCenterMenuItem>> _menuItems;
    engine::Ref<MessageBoxPopup> _yesNoPopup, _okPopup;
    engine::Ref<TrainingCenterMenuItem> _activeMenuItem;
    bool _hasInitializedSubcomponents = false;

    int trainingCenterUpgrdadeLevel() const;
    bool isSlotAvailable() const;
    bool isSlotTraining(const std::string& masterID) const;

    void Initialize() override;
    void OpenPopup() override;
    void ClosePopup() override;
    void Init_MenuItems();
    void UpdateMenuItems();

    void MenuItem_TryStartTraining(TrainingCenterMenuItem& item);
    void MenuItem_TryRush(TrainingCenterMenuItem& item);
    void MenuItem_TryCancel(TrainingCenterMenuItem& item);
    void MenuItem_TryClaimDroppables(TrainingCenterMenuItem& item);

    /// The entry of a training option, none when the window has no entry for it.
    TrainingCenterMenuItem* ItemOf(const TrainingSlotObject& slot) const;
    /// A confirmed start: checks the costs, starts the slot and only then pays.
    void StartTraining(TrainingCenterMenuItem& item);
    /// A confirmed cancel: the slot becomes idle, nothing is refunded.
    void CancelTraining(TrainingCenterMenuItem& item);

protected:
    void Awake() override;
    /// The count-downs follow the device's clock when it moves on while the window is open.
    void Update() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void OnStartTrainingResult(int button);
    void OnRushTrainingResult(int button);
    void OnCancelTrainingResult(int button);
    /// Asks whether to buy more of a currency the player lacks; Yes opens the shop at its offers.
    void ShowInsufficient(const std::string& currencyName, ShopSection section);
    void Refresh(TrainingCenterMenuItem& item);
    void ShowYesNo(MessageBoxPopup& box, void (TrainingCenterWindow::*handler)(int));

    ServerTimeFollower _serverTime;
};
