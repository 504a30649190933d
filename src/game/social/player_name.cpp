/*
 * Carries a rename from the typed text to the stored name. A submit asks the server for the cost,
 * a popup asks the player, the server judges the name, and only then is the display name updated
 * and the local currency, account record and cached profile brought into line. Each step starts in
 * the callback of the one before and hands on the cost and currency code, while the name itself is
 * read afresh from the input field. Success is announced through a static event, which also moves
 * the state-machine step on.
 */
#include "game/social/player_name.h"

#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/virtual_currency_codes.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/popup_canvas.h"
#include "game/core/ui/currency_display_group.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "protocol/calls/social.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace KTR::Names {

namespace wire = tavorin::protocol::functions;
using HalvernCore::Social::PlayfabSessionCore;
using Box = MessageBoxPopup::ButtonType;

namespace {

std::string Term(const std::string& term)
{
    return engine::Localizer().Get(term);
}

/// The characters of a UTF-8 text, not its bytes.
int Characters(const std::string& text)
{
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 and they
    // are skipped. For "é", stored as C3 A9, C3 masks to C0 and counts while A9 masks to 80 and
    // does not, which makes one character. A letter followed by a separate combining accent counts
    // as two.
    return static_cast<int>(std::ranges::count_if(text, [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

/// A function answer without the result it declares is a failure the form shows like any other.
template <class F>
bool Refused(const backend::FunctionAnswer<F>& answer, const PlayerNameCloudUtility::ErrorCallback& onError)
{
    // True means the error has already been reported and the caller must not touch Result; false
    // guarantees that Result can be dereferenced.
    if (answer.Result)
        return false;
    if (onError)
        onError(backend::BackendError::Make(tavorin::protocol::ErrorCode::ServiceUnavailable,
                                            answer.Error ? answer.Error->Message : "the server gave no answer"));
    return true;
}

} // namespace

// --- the server calls ---

void PlayerNameCloudUtility::IsNameValid(const std::string& input,
                                         std::function<void(const wire::IsNameValidResult&)> onSuccess,
                                         ErrorCallback onError)
{
    // Failure has two ways in: a failed call goes straight to onError, and an answer that arrives
    // without a result reaches it through Refused. That is why onError is both captured and passed
    // on.
    backend::Execute<wire::IsNameValid>(
        {input}, false,
        [onSuccess, onError](const backend::FunctionAnswer<wire::IsNameValid>& answer) {
            if (!Refused(answer, onError) && onSuccess)
                onSuccess(*answer.Result);
        },
        onError);
}

void PlayerNameCloudUtility::IsNameChangeFree(std::function<void(bool)> onSuccess, ErrorCallback onError)
{
    backend::Execute<wire::IsNameChangeFree>(
        std::nullopt, false,
        [onSuccess, onError](const backend::FunctionAnswer<wire::IsNameChangeFree>& answer) {
            if (!Refused(answer, onError) && onSuccess)
                onSuccess(answer.Result->isFree);
        },
        onError);
}

void PlayerNameCloudUtility::GetNameChangeCost(std::function<void(const wire::NameChangeCostResult&)> onSuccess,
                                               ErrorCallback onError)
{
    backend::Execute<wire::GetNameChangeCost>(
        std::nullopt, false,
        [onSuccess, onError](const backend::FunctionAnswer<wire::GetNameChangeCost>& answer) {
            if (!Refused(answer, onError) && onSuccess)
                onSuccess(*answer.Result);
        },
        onError);
}

void PlayerNameCloudUtility::ChangeName(const std::string& input, std::function<void()> onSuccess,
                                        ErrorCallback onError)
{
    // The result of the update is dropped, so callers learn only that it succeeded and go on with
    // the name they sent. Unlike in the calls above, onError is used once here and can be moved.
    backend::Call<tavorin::protocol::calls::UpdateDisplayName>(
        {input},
        [onSuccess](const tavorin::protocol::calls::UpdateDisplayNameResult&) {
            if (onSuccess)
                onSuccess();
        },
        std::move(onError));
}

// --- the length check ---

void PlayerNameLengthValidation::Init(engine::ui::InputField* input, engine::ui::Text* noticeLabel,
                                      engine::ui::Button* submit)
{
    inputField = input;
    notice = noticeLabel;
    submitButton = submit;
    // A form that opens with text keeps its submit off until that text is edited.
    if (submitButton)
        submitButton->SetInteractable(false);
    if (inputField)
        inputField->onValueChanged.Add(this, &PlayerNameLengthValidation::ValidateLength);
}

bool PlayerNameLengthValidation::IsValid(const std::string& input) const
{
    // Both limits are inclusive: with the defaults, 2 characters fail, 3 and 25 pass, and 26 fail.
    int length = Characters(input);
    return length >= minLength && length <= maxLength;
}

void PlayerNameLengthValidation::ValidateLength(const std::string& input)
{
    // The label is the one the form uses for the server's refusals, so the next edit replaces a
    // profane or duplicate notice, or hides it if the length is fine.
    bool valid = IsValid(input);
    if (valid)
        HideNotice();
    else
        ShowNotice(Constants::NAME_IS_NOT_WITHIN_CHAR_LIMIT_TERM, warningColor);
    if (submitButton)
        submitButton->SetInteractable(valid);
}

void PlayerNameLengthValidation::ShowNotice(const std::string& term, engine::Color color)
{
    if (!notice)
        return;
    notice->SetText(Term(term));
    notice->SetColor(color);
    notice->Node().SetActive(true);
}

void PlayerNameLengthValidation::HideNotice()
{
    if (notice)
        notice->Node().SetActive(false);
}

// --- the form ---

std::string PlayerNameRegister::Input() const
{
    // Reads the field at the moment of the call, without trimming, and gives an empty text when
    // there is no field.
    return inputField ? inputField->Text() : std::string();
}

void PlayerNameRegister::Awake()
{
    // A validator assigned beforehand wins; otherwise one on the same node is used. This has to be
    // settled before Init, which hands the validator its widgets.
    if (!playerNameLengthValidation)
        playerNameLengthValidation = Node().Get<PlayerNameLengthValidation>();
}

void PlayerNameRegister::Start()
{
    Init();
}

void PlayerNameRegister::Init()
{
    ShowLoading(false);
    if (submitButton)
        submitButton->onClick.Add(this, [this] { OnSubmit(Input()); });
    if (playerNameLengthValidation)
        playerNameLengthValidation->Init(inputField.Get(), notice.Get(), submitButton.Get());
    // The typing limit comes from the constant, while the length check uses its own maxLength
    // field. The two agree only as long as that field keeps its default of 25.
    if (inputField)
        inputField->SetCharacterLimit(Constants::MAX_CHAR_LIMIT);
}

// The argument is ignored, because later steps call Input() themselves. Nothing is changed on the
// server yet; this only fetches the price for the popup.
void PlayerNameRegister::OnSubmit(const std::string&)
{
    ShowLoading(true);
    // The callbacks hold a Ref and test it, since the form may be destroyed before the answer
    // comes.
    engine::Ref<PlayerNameRegister> self(this);
    PlayerNameCloudUtility::GetNameChangeCost(
        [self](const wire::NameChangeCostResult& cost) {
            // This call is virtual: PlayerNameChange steps in here with its own check of what the
            // player owns.
            if (self)
                self->ShowNameChangePopup(static_cast<int>(cost.currencyAmount), cost.currencyCode);
        },
        [self](const backend::BackendError& error) {
            if (self)
                self->HandleOnFail(error);
        });
}

// This version does not mention the price, but still passes it on, so a cost above zero is
// deducted locally after the rename.
void PlayerNameRegister::ShowNameChangePopup(int currencyCost, const std::string& currencyCode)
{
    ShowLoading(false);
    engine::Ref<PlayerNameRegister> self(this);
    MessageBoxPopup::CreateOkCancel(Term(headerTerm), engine::Localizer().Format(confirmNameChangeTerm, Input()),
                                    Term(Constants::CONFIRM_BUTTON_TERM), Term(Constants::CANCEL_BUTTON_TERM))
        .AddCallbacks({},
                      [self, currencyCost, currencyCode](Box answer) {
                          if (self)
                              self->OnConfirm(static_cast<int>(answer), currencyCost, currencyCode);
                      },
                      {})
        .Show();
}

// Any answer other than Yes_Ok ends the flow here, with the overlay off, the field editable and no
// name sent.
void PlayerNameRegister::OnConfirm(int buttonType, int currencyCost, const std::string& currencyCode)
{
    ShowLoading(false);
    if (buttonType != static_cast<int>(Box::Yes_Ok))
        return;
    ShowLoading(true);
    engine::Ref<PlayerNameRegister> self(this);
    PlayerNameCloudUtility::IsNameValid(
        Input(),
        [self, currencyCost, currencyCode](const wire::IsNameValidResult& result) {
            if (self)
                self->OnValidation(result, currencyCost, currencyCode);
        },
        [self](const backend::BackendError& error) {
            if (self)
                self->HandleOnFail(error);
        });
}

void PlayerNameRegister::OnValidation(const wire::IsNameValidResult& validationResult, int currencyCost,
                                      const std::string& currencyCode)
{
    // Profanity is tested first, so a name that is both profane and not alphanumeric gets the
    // profane notice.
    if (validationResult.isProfane) {
        ShowLoading(false);
        ShowIsProfaneName();
    } else if (!validationResult.isAlphanumeric) {
        ShowLoading(false);
        ShowIsNotAlphanumericName();
    } else {
        // The overlay stays on in this branch because the update is still to come; OnNameChanged
        // or HandleOnFail takes it down.
        ChangeName(currencyCost, currencyCode);
    }
}

void PlayerNameRegister::ChangeName(int currencyCost, const std::string& currencyCode)
{
    engine::Ref<PlayerNameRegister> self(this);
    PlayerNameCloudUtility::ChangeName(
        Input(),
        [self, currencyCost, currencyCode] {
            if (self)
                self->OnNameChanged(currencyCost, currencyCode);
        },
        [self](const backend::BackendError& error) {
            if (self)
                self->HandleOnFail(error);
        });
}

// Runs once the server has accepted the name. Destroying the form comes last because the steps
// before it still read Input().
void PlayerNameRegister::OnNameChanged(int currencyCost, const std::string& currencyCode)
{
    auto& account = RPGGameData::Instance().AccountData();
    // A free rename leaves every balance alone. With a cost of 50, both the account's currency and
    // the inventory are adjusted by -50; the account is looked up by the translated name, the
    // inventory by the server's code. A code without a translation skips only the account's part.
    if (currencyCost > 0) {
        // The server charged the rename itself; the local stack follows it.
        if (auto master = backend::KeyToVirtualCurrencyChecker(currencyCode))
            if (auto currency = account.GetSaveableCurrencyData(*master))
                currency->AdjustCurrentVal(-currencyCost);
        Brelvik::Social::InventoryAPI::ModifyVirtualCurrency(currencyCode, -currencyCost);
        // Redrawing follows both deductions, so the displays do not pick up the old balance.
        if (auto* displays = CurrencyDisplayGroup::Instance()) {
            displays->UpdateCurrencyDisplays();
            displays->UpdateDiamondDisplay();
        }
    }
    ShowLoading(false);
    // The account's own record carries the name too, so the header's card shows it after a restart.
    account.accountStats.displayName = Input();
    // The record is turned into JSON right here, so the new name must already be in accountStats.
    HalvernCore::CloudDataUtility::CloudDataUtility::SaveCloud(account.accountStats.ToJSONString(),
                                                               AccountData::accountStatsKey, {}, {});
    // The cached profile takes the name first, so every listener that redraws from it shows the new one.
    SetDisplayName();
    BroadcastOnNameChangeSuccess();
    if (destroyOnSuccess)
        Node().Destroy();
}

// The event is static and shared by all forms: a listener hears a change from whichever form made
// it, and its subscription does not end with that form.
void PlayerNameRegister::BroadcastOnNameChangeSuccess()
{
    if (OnNameChange->HasListeners())
        OnNameChange->Raise(Input());
}

// Writes the name into the cached profile twice, at once and again after a fresh fetch, so it also
// holds if the fetch brought back an older name. With no cached profile the first write does
// nothing and the second fills in. The lambda captures a copy of the name and never the form.
void PlayerNameRegister::SetDisplayName()
{
    const std::string name = Input();
    auto setName = [name] {
        auto profile = PlayfabSessionCore::PlayerProfile();
        if (!profile)
            return;
        profile->DisplayName = name;
        PlayfabSessionCore::SetPlayerProfile(std::move(profile));
    };
    setName();
    // The form may be gone when the profile comes back, so the request carries the name with it.
    PlayfabSessionCore::GetPlayerProfile([setName](const backend::GetPlayerProfileResult&) { setName(); });
}

void PlayerNameRegister::ShowIsProfaneName()
{
    ShowNotice(Constants::NAME_IS_PROFANE_TERM, errorColor);
}

void PlayerNameRegister::ShowIsNotAlphanumericName()
{
    ShowNotice(Constants::NAME_IS_NOT_ALPHANUMERIC_TERM, errorColor);
}

// Leaves the submit button as the last length check set it, so a refused name does not block
// another try.
void PlayerNameRegister::ShowNotice(const std::string& term, engine::Color color)
{
    if (!notice)
        return;
    notice->SetText(Term(term));
    notice->SetColor(color);
    notice->Node().SetActive(true);
}

// Failures of the cost request, the validation and the update all end here. A taken name can be
// put right by typing another, so it gets a notice beside the field; anything else gets a popup.
// Loading is switched off first so that both ways leave the form usable.
void PlayerNameRegister::HandleOnFail(const backend::BackendError& error)
{
    ShowLoading(false);
    if (error.Is(tavorin::protocol::ErrorCode::NameNotAvailable)) {
        ShowNotice(Constants::NAME_IS_DUPLICATE_TERM, errorColor);
        return;
    }
    engine::Ref<PlayerNameRegister> self(this);
    MessageBoxPopup::CreateOk(Term(headerTerm), Term(Constants::ERROR_MESSAGE_TERM), "Ok")
        .AddCallbacks({}, {},
                      [self] {
                          if (self)
                              self->ShowLoading(false);
                      })
        .Show();
}

// Overlay and read-only field go together. Since Input() is read again at each step, the lock is
// what keeps the name that was validated the same as the one sent to the update and saved
// afterwards.
void PlayerNameRegister::ShowLoading(bool isActive)
{
    if (loadingOverlay)
        loadingOverlay->SetActive(isActive);
    if (inputField)
        inputField->SetReadOnly(isActive);
}

// --- the change form ---

void PlayerNameChange::ShowNameChangePopup(int currencyCost, const std::string& currencyCode)
{
    ShowLoading(false);
    // The translated name serves both the balance lookup and the popup's text; a code without a
    // translation becomes a single blank.
    auto currencyName = backend::KeyToVirtualCurrencyChecker(currencyCode).value_or(" ");
    int owned = RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(currencyName);
    // With a cost of 100, owning 80 shows the refusal and stops before any further request, while
    // owning exactly 100 goes on. A cost of 0 is never refused.
    if (currencyCost >= 1 && owned < currencyCost) {
        MessageBoxPopup::CreateOk(Term(headerTerm),
                                  engine::Localizer().Format(insufficientGemsErrorTerm, currencyName, currencyCost),
                                  Term(Constants::CONFIRM_BUTTON_TERM))
            .Show();
        return;
    }
    const auto& body = currencyCost >= 1 ? confirmNotFreeNameChangeTerm : confirmNameChangeTerm;
    engine::Ref<PlayerNameRegister> self(this);
    MessageBoxPopup::CreateOkCancel(Term(headerTerm),
                                    engine::Localizer().Format(body, Input(), currencyCost, currencyName),
                                    Term(Constants::CONFIRM_BUTTON_TERM), Term(Constants::CANCEL_BUTTON_TERM))
        .AddCallbacks({},
                      [self, currencyCost, currencyCode](Box answer) {
                          if (self)
                              self->OnConfirm(static_cast<int>(answer), currencyCost, currencyCode);
                      },
                      {})
        .Show();
}

void PlayerNameChange::DestroyThis()
{
    Node().Destroy();
}

void PlayerNamePopupSpawner::Spawn()
{
    // The spawner keeps no reference to the form, so each call opens another one.
    engine::World::Current().Instantiate(playerNameChangePrefab, parent ? parent.Get() : &Node());
}

// --- the state-machine step ---

void ShowNameChange::OnEnter()
{
    auto& canvas = PopupCanvas::Instance();
    spawnedPlayerNameRegister = &engine::World::Current().Instantiate(*playerNameRegisterPrefab, &canvas.Node());
    PlayerNameRegister::OnNameChange->Add(this, &ShowNameChange::NameChanged);
}

// The static event outlives this step, so the subscription made in OnEnter must be taken back
// here; otherwise a later rename would still reach a step that has been left.
void ShowNameChange::OnExit()
{
    PlayerNameRegister::OnNameChange->Remove(this, &ShowNameChange::NameChanged);
}

void ShowNameChange::NameChanged(const std::string&)
{
    SendEvent(*onNameChangeSuccessEvent);
}

// With no experience, an empty name or one equal to the given name yields true, and a name that
// differs yields false. With 40 experience the answer is false whatever the name.
bool NeedsFirstName(const std::string& displayName, const std::string& givenName, const AccountData& account)
{
    // Every new account starts with the prologue's levels cleared, so only experience tells an older player.
    return (displayName.empty() || displayName == givenName) && account.accountStats.currentXP == 0;
}

void RegisterNameActions()
{
    // The string is the key for this step; SocialModule hands this function out as
    // registerFlowActions.
    engine::flow::Actions().Add<ShowNameChange>("ShowNameChange");
}

} // namespace KTR::Names
