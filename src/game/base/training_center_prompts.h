#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "game/base/unique_building_window.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}
class BuildingInfoResource;
class CharacterCardSelectable;
class TrainingSlotObject;
struct Droppable_Character;

/// A confirmation about one training option of the training centre. While it is open the back key
/// cancels it before it reaches the window beneath.
class TrainingCenterPrompt : public UniqueBuildingPrompt {
public:
    const TrainingSlotObject* _trainingSlotObject = nullptr;
    engine::Event<const TrainingSlotObject&> onConfirm;
    engine::Event<> onCancel;

    using UniqueBuildingPrompt::Initialize;
    /// Remembers the option that the prompt asks about.
    virtual void Initialize(const TrainingSlotObject& slot);
    void OpenPopup() override;
    void ClosePopup() override;
    /// Tells the owner which option was confirmed.
    void OnConfirm() override;
    void OnCancel() override;
};

/// Asks before a running training is given up: its name and the time it still needs.
class TrainingCenterCancelPopup : public TrainingCenterPrompt {
public:
    static constexpr const char* BASE_CANCEL_PROMPT =
        "Are you sure you want to cancel this training session? Your resources will not be refunded.";

    engine::Ref<engine::ui::Text> _cancelPropmtLabel, _timeRemainingLabel, _trainingSlotName;

    using TrainingCenterPrompt::Initialize;
    void Initialize(const TrainingSlotObject& slot) override;
    void OnConfirm() override;
};

/// Asks before a training starts: what it costs, what a rush would cost and how long it takes.
class TrainingCenterConfirmPopup : public TrainingCenterPrompt {
public:
    static constexpr const char* PROMPT_BASE_STRING = "Are you sure you want to use ";

    engine::Ref<engine::ui::Text> _headerText, _promptText;
    engine::Ref<BuildingInfoResource> _rerozodeDisplay, _goldDisplay, _timeDisplay, _rushCostDisplay;

    using TrainingCenterPrompt::Initialize;
    void Initialize(const TrainingSlotObject& slot) override;
    void OnConfirm() override;
};

/// Shows the card of the hero that a finished training gave.
class TrainingCenterClaimPopup : public UniqueBuildingPrompt {
public:
    static constexpr const char* events = "trainingclaim";

    engine::Ref<CharacterCardSelectable> _claimableCharacter;
    const TrainingSlotObject* _activeTrainingSlotObject = nullptr;
    std::shared_ptr<Droppable_Character> _toClaim;
    /// The card's scale in the popup.
    float _cardScale = 0.35f;

    using UniqueBuildingPrompt::Initialize;
    void Initialize(const TrainingSlotObject& slot, const Droppable_Character& dropped);
    void OpenPopup() override;
    void ClosePopup() override;
    void OnConfirm() override { ClosePopup(); }

protected:
    void OnDestroy() override;

private:
    std::vector<std::string> _heldDefinitions;
};
