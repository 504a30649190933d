#pragma once

#include "engine/events/multicast.h"
#include "engine/flow/action.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "game/backend/backend_client.h"
#include "protocol/functions/profile.h"

#include <functional>
#include <string>

class AccountData;

namespace engine::ui {
class Button;
class InputField;
class Text;
} // namespace engine::ui

namespace KTR::Names {

/// The vocabulary of names: error names, terms and the length limits.
namespace Constants {
inline constexpr const char* NAME_NOT_AVAILABLE_ERROR = "NameNotAvailable";
inline constexpr const char* ERROR_MESSAGE_TERM = "changename/error";
inline constexpr const char* CONFIRM_BUTTON_TERM = "common/confirm";
inline constexpr const char* CANCEL_BUTTON_TERM = "common/cancel";
inline constexpr const char* NAME_IS_PROFANE_TERM = "changename/namefield.profanenotice";
inline constexpr const char* NAME_IS_NOT_ALPHANUMERIC_TERM = "changename/namefield.notalphanumericnotice";
inline constexpr const char* NAME_IS_NOT_WITHIN_CHAR_LIMIT_TERM = "changename/namefield.charlimitnotice";
inline constexpr const char* NAME_IS_DUPLICATE_TERM = "changename/namefield.duplicatenotice";
inline constexpr int MIN_CHAR_LIMIT = 3;
inline constexpr int MAX_CHAR_LIMIT = 25;
} // namespace Constants

/// The name calls of the server and the display-name update.
class PlayerNameCloudUtility {
public:
    using ErrorCallback = std::function<void(const backend::BackendError&)>;
    static constexpr const char* IS_NAME_VALID_FUNCTION_NAME = "IsNameValid";
    static constexpr const char* IS_NAME_CHANGE_FREE_FUNCTION_NAME = "IsNameChangeFree";
    static constexpr const char* GET_NAME_CHANGE_COST_FUNCTION_NAME = "GetNameChangeCost";

    static void IsNameValid(const std::string& input,
                            std::function<void(const tavorin::protocol::functions::IsNameValidResult&)> onSuccess,
                            ErrorCallback onError);
    static void IsNameChangeFree(std::function<void(bool)> onSuccess, ErrorCallback onError);
    static void
    GetNameChangeCost(std::function<void(const tavorin::protocol::functions::NameChangeCostResult&)> onSuccess,
                      ErrorCallback onError);
    static void ChangeName(const std::string& input, std::function<void()> onSuccess, ErrorCallback onError);
};

/// Counts the characters of a name as it is typed: the submit button works only for 3 to 25.
class PlayerNameLengthValidation : public engine::Component {
public:
    engine::Color warningColor = engine::Color::Hex(0xF2C14E);
    engine::Color errorColor = engine::Color::Hex(0xE5484D);
    int minLength = Constants::MIN_CHAR_LIMIT;
    int maxLength = Constants::MAX_CHAR_LIMIT;
    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::ui::Text> notice;
    engine::Ref<engine::ui::Button> submitButton;

    void Init(engine::ui::InputField* input, engine::ui::Text* noticeLabel, engine::ui::Button* submit);
    void ValidateLength(const std::string& input);
    bool IsValid(const std::string& input) const;
    void ShowNotice(const std::string& term, engine::Color color);
    void HideNotice();
};

/// The name form: checks the length while the player types, asks what a change costs, confirms, lets the server
/// judge the name, updates the display name, announces it and removes itself.
class PlayerNameRegister : public engine::Component {
public:
    engine::Ref<engine::ui::Text> notice;
    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::ui::Button> submitButton;
    engine::Ref<engine::Node> loadingOverlay;
    std::string headerTerm = "changename/header";
    std::string confirmNameChangeTerm = "changename/confirm";
    engine::Ref<PlayerNameLengthValidation> playerNameLengthValidation;
    engine::Color warningColor = engine::Color::Hex(0xF2C14E);
    engine::Color errorColor = engine::Color::Hex(0xE5484D);
    /// A form of its own goes once the name is taken; one that a screen holds stays with it.
    bool destroyOnSuccess = true;

    /// Raised with the new name after each successful change.
    inline static engine::Static<engine::Event<const std::string&>> OnNameChange;

    std::string Input() const;

    virtual void Init();
    virtual void ShowNameChangePopup(int currencyCost, const std::string& currencyCode);
    virtual void OnNameChanged(int currencyCost, const std::string& currencyCode);
    void OnSubmit(const std::string& input);
    void OnConfirm(int buttonType, int currencyCost, const std::string& currencyCode);
    void OnValidation(const tavorin::protocol::functions::IsNameValidResult& validationResult, int currencyCost,
                      const std::string& currencyCode);
    void ChangeName(int currencyCost, const std::string& currencyCode);
    void ShowIsProfaneName();
    void ShowIsNotAlphanumericName();
    void ShowNotice(const std::string& term, engine::Color color);
    void HandleOnFail(const backend::BackendError& error);
    void ShowLoading(bool isActive);
    void BroadcastOnNameChangeSuccess();
    void SetDisplayName();

protected:
    void Awake() override;
    void Start() override;
};

/// The change form: shows the price and refuses when the player cannot pay it.
class PlayerNameChange : public PlayerNameRegister {
public:
    std::string confirmNotFreeNameChangeTerm = "changename/confirmcost";
    std::string insufficientGemsErrorTerm = "changename/insufficient";

    void ShowNameChangePopup(int currencyCost, const std::string& currencyCode) override;
    void DestroyThis();
};

/// Opens a change form from its template.
class PlayerNamePopupSpawner : public engine::Component {
public:
    std::string playerNameChangePrefab = "PlayerNameChangeForm";
    /// Where the form goes; the spawner's own object when unset.
    engine::Ref<engine::Node> parent;

    void Spawn();
};

/// A state-machine step that opens the name form and moves on once a name has been set.
class ShowNameChange : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> onNameChangeSuccessEvent{this, "onNameChangeSuccessEvent"};
    engine::flow::Field<std::string> playerNameRegisterPrefab{this, "playerNameRegisterPrefab",
                                                              "PlayerNameRegisterForm"};
    engine::Ref<engine::Node> spawnedPlayerNameRegister;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void NameChanged(const std::string& name);
};

/// Whether the player still has to choose a name: the account carries none, or still the one it was given, and has
/// earned no experience yet (an account that played before it could choose keeps the name it has).
bool NeedsFirstName(const std::string& displayName, const std::string& givenName, const AccountData& account);

/// Registers the state-machine steps of names.
void RegisterNameActions();

} // namespace KTR::Names
