#pragma once

#include "engine/scene/component.h"
#include "game/core/events/serializable_event.h"

#include <string>

namespace engine::ui {
class Button;
class InputField;
} // namespace engine::ui

/// The name step of a dialogue: the player types a name of 3 to 25 characters and the dialogue goes on once the
/// backend has taken it; a refused name keeps the step with "Unable to register that name.".
class PlayerNameRegistry : public engine::Component {
public:
    int minimumLength = 3;
    int maximumLength = 25;
    engine::Ref<engine::Node> infoTextObject;
    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::ui::Button> submitButton;
    engine::Ref<engine::Node> loadingOverlay;
    /// Scene listeners enable the submit button and show the info text.
    VexaEvents::SerializableEvent<> OnNameValid;
    VexaEvents::SerializableEvent<> OnNameInvalid;
    /// The step's end: the dialogue goes on.
    VexaEvents::SerializableEvent<> OnActionFinished;

    void RegisterEvents();
    void TestIsValid(const std::string& input);
    void SubmitString();

protected:
    void Start() override;
};
