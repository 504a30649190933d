/*
 * Registers a name in a single step: each edit is checked for length, and a click sends the text
 * straight to the display-name update, with no price, confirmation or validity request in between.
 * The outcome leaves through events, so the reactions belong to their listeners.
 */
#include "game/social/player_name_registry.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/backend/backend_calls.h"
#include "game/core/popups/message_box_popup.h"
#include "protocol/calls/social.h"

void PlayerNameRegistry::Start()
{
    if (infoTextObject)
        infoTextObject->SetActive(false);
    if (loadingOverlay)
        loadingOverlay->SetActive(false);
    // No method here switches the button on again; OnNameValid is the signal a listener can use
    // for that.
    if (submitButton)
        submitButton->SetInteractable(false);
    RegisterEvents();
}

void PlayerNameRegistry::RegisterEvents()
{
    if (inputField)
        inputField->onValueChanged.Add(this, &PlayerNameRegistry::TestIsValid);
    if (submitButton)
        submitButton->onClick.Add(this, &PlayerNameRegistry::SubmitString);
}

void PlayerNameRegistry::TestIsValid(const std::string& input)
{
    auto length = static_cast<int>(input.size());
    // Both limits are inclusive.
    if (length > maximumLength || length < minimumLength)
        OnNameInvalid.Invoke();
    else
        OnNameValid.Invoke();
}

void PlayerNameRegistry::SubmitString()
{
    if (loadingOverlay)
        loadingOverlay->SetActive(true);
    engine::Ref<PlayerNameRegistry> self(this);
    backend::Call<tavorin::protocol::calls::UpdateDisplayName>(
        {inputField ? inputField->Text() : std::string()},
        [self](const tavorin::protocol::calls::UpdateDisplayNameResult&) {
            if (!self)
                return;
            if (self->loadingOverlay)
                self->loadingOverlay->SetActive(false);
            self->OnActionFinished.Invoke();
        },
        [self](const backend::BackendError&) {
            // The popup needs nothing from the form, so it appears even if the form is gone.
            // OnActionFinished is raised on success only.
            MessageBoxPopup::CreateOk("Error", "Unable to register that name.", "Ok").Show();
            if (self && self->loadingOverlay)
                self->loadingOverlay->SetActive(false);
        });
}
