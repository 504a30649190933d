#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/core/events/serializable_event.h"
#include "game/core/ui/currency_display.h"
#include "game/social/profile_elements.h"

#include <functional>

namespace Brelvik::Tavorin {
class AdditiveScreen;
}
#include <memory>
#include <string>
#include <vector>

class AccountData;

namespace engine::ui {
class Image;
class InputField;
class Slider;
class Text;
} // namespace engine::ui

namespace KTR::Names {
class PlayerNameChange;
}

namespace Brelvik::Tavorin::Profile {

/// Where an experience total stands: its level, what the next level still needs and how far through it is.
struct XpProgress {
    int level = 0;
    int remaining = 0;
    int start = 0;
    int next = 0;
    float progress = 0;
};
XpProgress XpProgressOf(int xp);

/// The logged-in player's display name as the cached profile holds it.
std::string OwnDisplayName();
/// Fetches the own profile again when the cached one has no name yet, and then runs `onNamed`.
void EnsureOwnDisplayName(engine::Component& owner, std::function<void()> onNamed);

/// One name/value row of a profile panel or of the statistics page.
class ProfileDataEntry : public engine::Component {
public:
    engine::Color _colA = engine::Color::Hex(0x20253F);
    engine::Color _colB = engine::Color::Hex(0x2A3050);
    engine::Ref<engine::ui::Text> _dataNameLabel;
    engine::Ref<engine::ui::Text> _dataValueLabel;
    engine::Ref<engine::ui::Image> _dataEntryBG;
    VexaEvents::SerializableEvent<> OnStart;
    VexaEvents::SerializableEvent<> OnInitialized;

    void Initialize(const std::string& dataName, const std::string& dataValue);
    void SetAsColor_A();
    void SetAsColor_B();

protected:
    void Start() override;
};

/// A currency amount of the account the profile shows.
class CurrencyDisplay_Profile : public CurrencyDisplay {
public:
    void GetAmount() override;
};

/// A part of the profile that redraws from the shown account.
class ProfileSegment : public engine::Component {
public:
    virtual void Initialize() {}
};

/// A data panel of the profile, shown while it displays the account.
class ProfileDataDisplaySubcomponent : public engine::Component {
public:
    virtual void Initialize() {}
};

/// A data panel of name/value rows made from one row template; rows alternate their two colours.
class ProfileDataEntryDisplay : public ProfileDataDisplaySubcomponent {
public:
    /// The registered template of one row; it carries a `ProfileDataEntry`.
    std::string _dataEntryTemplate;
    engine::Ref<engine::Node> _parent;
    std::vector<engine::Ref<ProfileDataEntry>> _instances;
    bool _isInitialized = false;

    /// A new row at the end, reading "FILL ME" until it is filled.
    ProfileDataEntry* NewProfileDisplayEntry();
    /// Fills the row at `index`; an index past the rows does nothing.
    void Initialize_PDE(int index, const std::string& dataName, const std::string& dataVal);
};

/// The levels of the shown account's buildings, one row per building id of the base.
class ProfileBuildingDisplay : public ProfileDataEntryDisplay {
public:
    /// Instance ids as the base names them ("goldMine.0").
    std::vector<std::string> _buildingInstanceIDs;

    /// Makes the rows the first time, then fills them.
    void Initialize() override;
    void CreateEntries();
    void Init_DataEntries();
};

/// The profile's data panels, initialized in order.
class ProfileDataDisplayMain : public engine::Component {
public:
    std::vector<engine::Ref<ProfileDataDisplaySubcomponent>> _subcomponents;

    void Initialize() { InitSubcomponents(); }
    void InitSubcomponents();
};

/// A part of the profile's basic view that redraws from the shown account.
class ProfileSegmentBasic : public ProfileSegment {
public:
    engine::Ref<engine::ui::Text> _accountNameLabel;
    engine::Ref<engine::ui::Text> _playerId;
    engine::Ref<ProfileDisplayTitleInstance> _accountTitleInstance;
    engine::Ref<engine::ui::Text> _accountLevelLabel;
    engine::Ref<engine::ui::Text> _accountXPToNextLabel;
    engine::Ref<engine::ui::Text> _accountXPPercent;
    engine::Ref<engine::ui::Slider> _accountXPToNextSlider;
    engine::Ref<engine::ui::Image> _accountAvatarDisplay;
    engine::Ref<engine::ui::Image> _accountAvatarDisplayBG;

    const ProfileDisplayElementEntry* profileDisplayPicEntry() const;
    const ProfileDisplayElementEntry* profileDisplayTitleEntry() const;
    void Initialize() override;
    void HandleNameChange(const std::string& newName);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The name entry of the profile: at least three characters, then the server's rules and price.
class ProfileNameEditor : public engine::Component {
public:
    static constexpr const char* ERRORMSG_NAMETAKEN = "That name is already taken.";
    static constexpr const char* ERRORMSG_NAMEINVALID = "That name is invalid.";
    static constexpr const char* ERRORMSG_TOOSHORT = "Your name is too short.";
    static constexpr int MIN_NAME_LENGTH = 3;

    engine::Ref<engine::ui::InputField> _nameInputField;
    engine::Ref<engine::ui::Text> _errorMessageLabel;
    /// The form that asks the server; its own notices say why a name is refused.
    engine::Ref<KTR::Names::PlayerNameChange> nameForm;

    void Initialize();
    bool isInputNameValid() const;
    void ValidateInputField();
    void Try_SetNewName();
    void OnNewNameSuccess(const std::string& newName);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The profile screen: the one place that knows which account is shown, and its three states.
class ProfileMain : public engine::Component {
public:
    enum class ProfileMainState { DisplayProfile = 0, EditAvatarOrTitle = 1, EditProfileName = 2 };

    engine::Ref<engine::Node> _profileDataDisplayMain;
    /// The data panels of `_profileDataDisplayMain`.
    engine::Ref<ProfileDataDisplayMain> _dataDisplays;
    /// The parts of the data panels that show only the player's own account (his wallet).
    std::vector<engine::Ref<engine::Node>> _ownDataPanels;
    engine::Ref<ProfileElementPicker> _profileElementPicker;
    engine::Ref<ProfileNameEditor> _profileNameEditor;
    engine::Ref<ProfileSegmentBasic> _profileSegmentbasic;
    /// The editing controls, shown only on the player's own profile.
    engine::Ref<engine::Node> _ownControls;
    engine::Ref<engine::ui::Text> _modeChangeLabel;
    std::vector<engine::Ref<CurrencyDisplay>> _currencyDisplays;
    /// The fade of the profile's own scene: closing fades it out, and its unloader lets the scene go.
    engine::Ref<Brelvik::Tavorin::AdditiveScreen> additiveScreen;

    ProfileMain();
    ~ProfileMain() override;

    static ProfileMain* Instance();

    const AccountData& loadedAccountData() const;
    bool ShowsOwnAccount() const { return other == nullptr; }
    /// The shown account's player id; the logged-in player's on the own profile.
    const std::string& ShownPlayerId() const { return otherPlayerId; }
    /// Whether the shown account's buildings are known: always for the own account, once read for another.
    bool ShownBaseKnown() const { return other == nullptr || otherBaseKnown; }
    ProfileMainState State() const { return _state; }
    std::string modeChangeButton_string() const;

    void OpenProfile_Mine();
    /// Shows another account from its stored account statistics, in a record of the screen's own.
    void OpenProfile_Other(const std::string& accountJSONString);
    /// Reads another player's public account statistics, then shows them.
    void OpenProfile_OtherPlayer(const std::string& playerId);
    void CloseProfile();
    void SetState(ProfileMainState state);
    void SetState_DisplayProfile() { SetState(ProfileMainState::DisplayProfile); }
    void SetState_EditAvatarOrTitle() { SetState(ProfileMainState::EditAvatarOrTitle); }
    void SetStateEditAccountName() { SetState(ProfileMainState::EditProfileName); }
    /// The button that switches between showing and editing.
    void ToggleEditing();
    void InitAllSegments();
    void OnProfileDataUpdated() { InitAllSegments(); }

protected:
    void Awake() override;
    /// Opens on the player a caller asked for, or on the player's own account.
    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    void ReadOtherBase(const std::string& playerId);

    ProfileMainState _state = ProfileMainState::DisplayProfile;
    std::unique_ptr<AccountData> other;
    std::string otherPlayerId;
    std::string otherName;
    bool otherBaseKnown = false;

    friend class ProfileSegmentBasic;
};

/// Opens the profile scene on another player's account; for the friends screen and other lists of players.
void OpenProfile_Other(const std::string& playerId);
/// Opens the profile scene on the player's own account.
void OpenProfile_Mine();

} // namespace Brelvik::Tavorin::Profile
