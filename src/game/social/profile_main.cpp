/*
 * Runs the profile screen, which shows either the logged-in player's own account or a temporary
 * record built for another player. The two free functions at the end leave their request in
 * `pendingPlayer` and load the scene, and `ProfileMain::Start` picks it up; a screen that already
 * exists is switched directly. Opening a profile sets `other` and the fields beside it, then
 * `Show` and `SetState` turn the panels on and redraw them. The segments and panels hold no
 * account themselves but ask `ProfileMain::Instance()` for the shown one, so that record must be
 * in place before a redraw. Another player's name, picture and base arrive in separate backend
 * answers, which redraw the parts they fill.
 */
#include "game/social/profile_main.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/playfab_session_core.h"
#include "game/base/base_building_save_data.h"
#include "game/base/building_object.h"
#include "game/core/ui/additive_screen.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/login_api.h"
#include "game/social/player_name.h"
#include "protocol/calls/player_data.h"
#include "protocol/calls/social.h"
#include "protocol/functions/social.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <optional>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Profile {

using HalvernCore::Social::PlayfabSessionCore;

namespace {

// Used for loading, finding and unloading alike, so `CloseProfile` can tell whether the screen
// lives in this scene.
constexpr const char* profileScene = "ProfileScene";
/// The experience statistic that friend lists and leaderboards read.
constexpr const char* experienceStatistic = "xpTotalKey";

// Set in `Awake` and emptied in `OnDestroy`; the segments and panels reach the shown account
// through it.
engine::Static<engine::Ref<ProfileMain>> instance;
/// The player a profile scene still loading is to show; none for the player's own.
engine::Static<std::optional<std::string>> pendingPlayer;

AccountData& OwnAccount()
{
    return RPGGameData::Instance().AccountData();
}

// Labels are optional: one that is not set, or whose object is gone, is skipped, so a layout may
// leave any of them out.
void SetText(const engine::Ref<engine::ui::Text>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

void LoadProfileScene()
{
    auto& world = engine::World::Current();
    // A live screen takes the request at once, and the request is cleared so that a later load
    // does not repeat it.
    if (ProfileMain* shown = ProfileMain::Instance()) {
        if (pendingPlayer->has_value())
            shown->OpenProfile_OtherPlayer(**pendingPlayer);
        else
            shown->OpenProfile_Mine();
        pendingPlayer->reset();
        return;
    }
    // If the scene is found but has no screen yet, no second load is started; the request stays in
    // `pendingPlayer` for `Start` to read.
    if (world.FindScene(profileScene) == nullptr)
        world.LoadScene(profileScene, engine::LoadMode::Additive);
}

} // namespace

// Without a level interpreter the result stays all zero, which callers show as level 0 with no
// progress.
XpProgress XpProgressOf(int xp)
{
    XpProgress at;
    const auto* editor = RPGGameData::Instance().levelInterpreter;
    if (editor == nullptr)
        return at;
    const auto& curve = editor->interpreter;
    at.level = curve.ConvertXpToLevel(xp);
    at.remaining = curve.XPToNextLevel(xp);
    at.start = curve.GetXPToLevel(at.level);
    at.next = curve.GetXPToLevel(at.level + 1);
    // Progress is the share of the current level's span already earned. If the level starts at 100
    // and the next at 300, 150 experience gives 50 / 200 = 0.25. Where the next threshold is not
    // higher, as a curve might report at its end, progress stays 0 and the division by zero is
    // avoided.
    if (at.next > at.start)
        at.progress = static_cast<float>(xp - at.start) / static_cast<float>(at.next - at.start);
    return at;
}

std::string OwnDisplayName()
{
    // An account that never chose a name shows the account record's own.
    const auto& profile = PlayfabSessionCore::PlayerProfile();
    if (profile && !profile->DisplayName.empty())
        return profile->DisplayName;
    return OwnAccount().accountStats.displayName;
}

// Does nothing when the cached name is already there or nobody is logged in, and `onNamed` is then
// not run. Callers therefore draw first with whatever `OwnDisplayName` gives and use the callback
// just to redraw.
void EnsureOwnDisplayName(engine::Component& owner, std::function<void()> onNamed)
{
    const auto& profile = PlayfabSessionCore::PlayerProfile();
    if ((profile && !profile->DisplayName.empty()) || !PlayfabSessionCore::IsLoggedIn())
        return;
    // The answer may come after the owner is destroyed. Callers pass callbacks that capture a bare
    // `this`, so this reference has to be tested before `onNamed` runs.
    engine::Ref<engine::Component> alive(&owner);
    PlayfabSessionCore::GetPlayerProfile([alive, onNamed](const backend::GetPlayerProfileResult& result) {
        // The cache is filled before the owner is tested, so the fetched profile is kept even if
        // the asking component is gone.
        PlayfabSessionCore::SetPlayerProfile(result.PlayerProfile);
        if (alive && onNamed)
            onNamed();
    });
}

// --- rows ---

void ProfileDataEntry::Initialize(const std::string& dataName, const std::string& dataValue)
{
    SetText(_dataNameLabel, dataName);
    SetText(_dataValueLabel, dataValue);
    // Fires on each fill, not once per row: a row from `NewProfileDisplayEntry` fires for its
    // placeholder text and again when `Initialize_PDE` fills it.
    OnInitialized.Invoke();
}

void ProfileDataEntry::SetAsColor_A()
{
    if (_dataEntryBG)
        _dataEntryBG->SetColor(_colA);
}

void ProfileDataEntry::SetAsColor_B()
{
    if (_dataEntryBG)
        _dataEntryBG->SetColor(_colB);
}

void ProfileDataEntry::Start()
{
    OnStart.Invoke();
}

void CurrencyDisplay_Profile::GetAmount()
{
    // Reads the shown account, not necessarily the player's own. With no screen or no currency
    // set, the previous amount is kept.
    if (ProfileMain* main = ProfileMain::Instance(); main && _currencyObjectBase)
        _amountFromAccount = main->loadedAccountData().GetSaveableCurrencyCurrentValue(_currencyObjectBase->MasterId());
}

// --- the data panels ---

ProfileDataEntry* ProfileDataEntryDisplay::NewProfileDisplayEntry()
{
    // A row that cannot be made adds nothing to `_instances`, so there may be fewer rows than the
    // caller asked for; `Initialize_PDE` tolerates the missing indices.
    if (_dataEntryTemplate.empty() || !_parent)
        return nullptr;
    auto& node = engine::World::Current().Instantiate(_dataEntryTemplate, _parent.Get());
    node.SetActive(true);
    auto* row = node.Get<ProfileDataEntry>();
    if (row == nullptr)
        return nullptr;
    row->Initialize("FILL ME", "FILL ME");
    _instances.emplace_back(row);
    // The size is read after the new row was added, so the first row (size 1) gets colour B, the
    // second (size 2) colour A, the third B again.
    if (_instances.size() % 2 == 1)
        row->SetAsColor_B();
    else
        row->SetAsColor_A();
    return row;
}

void ProfileDataEntryDisplay::Initialize_PDE(int index, const std::string& dataName, const std::string& dataVal)
{
    // The negative test must come before the cast, since -1 as an unsigned size would be a huge
    // number. A row whose object was destroyed is skipped as well.
    if (index < 0 || static_cast<std::size_t>(index) >= _instances.size() || !_instances[index])
        return;
    _instances[index]->Initialize(dataName, dataVal);
}

void ProfileBuildingDisplay::Initialize()
{
    if (!_isInitialized)
        CreateEntries();
    Init_DataEntries();
}

// Makes one row per building id in the same order, so row i belongs to `_buildingInstanceIDs[i]`.
// `Initialize` calls this just once; after a later change to the id list it has to be called
// again, which is why it first destroys the old rows.
void ProfileBuildingDisplay::CreateEntries()
{
    for (const auto& row : _instances)
        if (row)
            row->Node().Destroy();
    _instances.clear();
    for (std::size_t i = 0; i < _buildingInstanceIDs.size(); ++i)
        NewProfileDisplayEntry();
    _isInitialized = true;
}

void ProfileBuildingDisplay::Init_DataEntries()
{
    auto* main = ProfileMain::Instance();
    const AccountData& account = main ? main->loadedAccountData() : OwnAccount();
    // Another player's base is read from the backend; until it is in, the panel waits hidden.
    const bool known = main == nullptr || main->ShownBaseKnown();
    // Hiding the parent hides the rows with it, so levels left from a previously shown account are
    // not seen while the new base is being read.
    if (_parent)
        _parent->SetActive(known);
    if (!known)
        return;
    const auto& base = BaseBuildingSaveData::Of(account);
    for (std::size_t i = 0; i < _buildingInstanceIDs.size(); ++i) {
        const auto& id = _buildingInstanceIDs[i];
        const auto building = base.GetSaveableBuilding(id);
        const auto* definition = building ? building->buildingObject() : nullptr;
        // Both branches write the row, because rows are reused between accounts and would
        // otherwise keep the last one's text. A building at level 3 reads "Lv.3"; an id without a
        // building or definition, such as "goldMine.0", reads "NULL VALUE FOR goldMine.0" with an
        // empty value.
        if (building && definition)
            Initialize_PDE(static_cast<int>(i), definition->displayName(),
                           "Lv." + std::to_string(building->upgradeLevel));
        else
            Initialize_PDE(static_cast<int>(i), "NULL VALUE FOR " + id, "");
    }
}

void ProfileDataDisplayMain::InitSubcomponents()
{
    for (const auto& panel : _subcomponents)
        if (panel)
            panel->Initialize();
}

// --- the basic segment ---

const ProfileDisplayElementEntry* ProfileSegmentBasic::profileDisplayPicEntry() const
{
    const auto* pictures = ProfileDisplayPicData::Load();
    auto* main = ProfileMain::Instance();
    // The id comes from the shown account; null means that the table or the screen is missing, or
    // that the lookup gave nothing, and `Initialize` then hides the picture.
    return pictures && main ? pictures->GetDataByID(main->loadedAccountData().accountStats.displayPicID) : nullptr;
}

const ProfileDisplayElementEntry* ProfileSegmentBasic::profileDisplayTitleEntry() const
{
    const auto* titles = ProfileDisplayTitleData::Load();
    auto* main = ProfileMain::Instance();
    return titles && main ? titles->GetDataByID(main->loadedAccountData().accountStats.displayTitleID) : nullptr;
}

void ProfileSegmentBasic::Initialize()
{
    auto* main = ProfileMain::Instance();
    if (!main)
        return;
    const auto& shown = main->loadedAccountData();
    auto at = XpProgressOf(shown.accountStats.currentXP);
    if (main->ShowsOwnAccount()) {
        SetText(_accountNameLabel, OwnDisplayName());
        // The label already holds the fallback name; this redraws it if a missing name had to be
        // fetched first. The bare `this` is guarded by the reference `EnsureOwnDisplayName` keeps
        // to its owner.
        EnsureOwnDisplayName(*this, [this] { SetText(_accountNameLabel, OwnDisplayName()); });
        const auto& login = Brelvik::Social::Account::LoginAPI::LoginDetails();
        SetText(_playerId, login ? login->PlayFabId : PlayfabSessionCore::PlayfabId());
    } else {
        // Another account shows its own name and id, never the player's.
        SetText(_accountNameLabel, main->otherName);
        SetText(_playerId, main->otherPlayerId);
    }
    if (_accountTitleInstance) {
        const auto* title = profileDisplayTitleEntry();
        _accountTitleInstance->Initialize(title, {});
        // The title object is switched in both directions, so it comes back when an account with a
        // title follows one without.
        _accountTitleInstance->Node().SetActive(title != nullptr);
    }
    SetText(_accountLevelLabel, "LV" + std::to_string(at.level));
    SetText(_accountXPToNextLabel, std::to_string(at.remaining) + " Exp until next level");
    // Progress runs as a fraction, so 0.25 is shown as "25.00%"; the slider below takes the
    // fraction itself.
    SetText(_accountXPPercent, fmt::format("{:.2f}%", at.progress * 100.0f));
    if (_accountAvatarDisplay) {
        const auto* picture = profileDisplayPicEntry();
        // The image is disabled when there is no entry or no sprite, since it would otherwise go
        // on showing the previous account's picture.
        _accountAvatarDisplay->SetEnabled(picture != nullptr && !picture->displaySprite.Empty());
        if (picture && !picture->displaySprite.Empty())
            _accountAvatarDisplay->SetSprite(engine::render::Textures::Sprite(picture->displaySprite.key));
    }
    if (_accountXPToNextSlider)
        _accountXPToNextSlider->SetNormalizedValue(at.progress, false);
}

void ProfileSegmentBasic::HandleNameChange(const std::string& newName)
{
    // The event reports the player's own rename, so it must not overwrite the label while another
    // player's profile is open.
    auto* main = ProfileMain::Instance();
    if (!main || main->ShowsOwnAccount())
        SetText(_accountNameLabel, newName);
}

// Paired with `OnDisable`: the register is given a bare `this`, so each add needs its matching
// remove.
void ProfileSegmentBasic::OnEnable()
{
    KTR::Names::PlayerNameRegister::OnNameChange->Add(this, &ProfileSegmentBasic::HandleNameChange);
}

void ProfileSegmentBasic::OnDisable()
{
    KTR::Names::PlayerNameRegister::OnNameChange->Remove(this, &ProfileSegmentBasic::HandleNameChange);
}

// --- the name editor ---

void ProfileNameEditor::Initialize()
{
    if (_nameInputField)
        _nameInputField->SetText(OwnAccount().accountStats.displayName, false);
    if (_errorMessageLabel)
        _errorMessageLabel->Node().SetActive(false);
}

// Despite being const, this writes the error text when the name is too short; showing or hiding
// the label is left to `ValidateInputField`. With a minimum of 3, "ab" fails and "abc" passes, and
// a missing input field counts as an empty name.
bool ProfileNameEditor::isInputNameValid() const
{
    const std::string text = _nameInputField ? _nameInputField->Text() : std::string();
    if (static_cast<int>(text.size()) >= MIN_NAME_LENGTH)
        return true;
    SetText(_errorMessageLabel, ERRORMSG_TOOSHORT);
    return false;
}

void ProfileNameEditor::ValidateInputField()
{
    bool valid = isInputNameValid();
    if (_errorMessageLabel)
        _errorMessageLabel->Node().SetActive(!valid);
}

void ProfileNameEditor::Try_SetNewName()
{
    // A name the editor calls too short goes nowhere; the server judges the rest and charges the price.
    if (!isInputNameValid()) {
        // The check above set the message text but left the label's visibility alone; this call
        // makes it visible.
        ValidateInputField();
        return;
    }
    if (nameForm)
        nameForm->OnSubmit(nameForm->Input());
}

// Runs from the name register while the editor is enabled. The new name goes into the account
// record before the redraw, because the redraw may fall back to that record, and the screen then
// returns to the display state.
void ProfileNameEditor::OnNewNameSuccess(const std::string& newName)
{
    OwnAccount().accountStats.displayName = newName;
    if (ProfileMain* main = ProfileMain::Instance()) {
        if (main->_profileSegmentbasic)
            main->_profileSegmentbasic->Initialize();
        main->SetState_DisplayProfile();
    }
    spdlog::info("[ProfileNameEditor] NameChangeSuccess");
}

void ProfileNameEditor::OnEnable()
{
    KTR::Names::PlayerNameRegister::OnNameChange->Add(this, &ProfileNameEditor::OnNewNameSuccess);
}

void ProfileNameEditor::OnDisable()
{
    KTR::Names::PlayerNameRegister::OnNameChange->Remove(this, &ProfileNameEditor::OnNewNameSuccess);
}

// --- the screen ---

ProfileMain::ProfileMain() = default;
ProfileMain::~ProfileMain() = default;

ProfileMain* ProfileMain::Instance()
{
    return instance->Get();
}

// Registered here rather than in `Start`, because `Start` already draws and the basic segment
// draws nothing until `Instance()` returns the screen.
void ProfileMain::Awake()
{
    *instance = this;
}

void ProfileMain::Start()
{
    // Copied and cleared before opening, so the request is used once and the next load starts from
    // the player's own account unless asked otherwise.
    auto pending = *pendingPlayer;
    pendingPlayer->reset();
    if (pending)
        OpenProfile_OtherPlayer(*pending);
    else
        OpenProfile_Mine();
}

void ProfileMain::OnDestroy()
{
    // Clears the slot just when it still points here; if a newer screen has registered itself
    // meanwhile, its entry must survive this one's destruction.
    if (instance->Get() == this)
        *instance = nullptr;
}

// The reference may point into `other`, which is replaced or freed when another profile is opened,
// so callers should fetch it anew for each draw and not store it.
const AccountData& ProfileMain::loadedAccountData() const
{
    return other ? *other : OwnAccount();
}

std::string ProfileMain::modeChangeButton_string() const
{
    // The label names what a press of `ToggleEditing` will do, so both editing states share
    // "Finish Editing".
    return _state == ProfileMainState::DisplayProfile ? "Edit Profile" : "Finish Editing";
}

void ProfileMain::OpenProfile_Mine()
{
    // An empty `other` is what marks the own account, so it has to be reset before `Show` asks
    // `ShowsOwnAccount`. Clearing the id also makes late answers for the earlier player fail their
    // check.
    other.reset();
    otherBaseKnown = false;
    otherPlayerId.clear();
    otherName.clear();
    GrantStartingElements(OwnAccount());
    Show();
}

void ProfileMain::OpenProfile_Other(const std::string& accountJSONString)
{
    // A fresh record keeps the other player's values out of the logged-in player's save data. The
    // base counts as unknown again until `ReadOtherBase` has filled it.
    other = std::make_unique<AccountData>();
    other->accountStats.InitFromJSON(accountJSONString);
    otherBaseKnown = false;
    otherName = other->accountStats.displayName;
    Show();
}

void ProfileMain::OpenProfile_OtherPlayer(const std::string& playerId)
{
    // An empty id or the player's own leads to the own profile, with its controls and wallet,
    // instead of a read-only copy of it.
    if (playerId.empty() || playerId == PlayfabSessionCore::PlayfabId()) {
        OpenProfile_Mine();
        return;
    }
    // The callbacks keep this reference because the screen may be closed and destroyed before the
    // backend answers.
    engine::Ref<ProfileMain> self(this);
    tavorin::protocol::calls::GetPlayerProfileArguments asked{
        playerId, tavorin::protocol::calls::ProfileConstraintsRecord{true, true, true}};
    backend::Call<tavorin::protocol::calls::GetPlayerProfile>(
        asked,
        [self, playerId](const tavorin::protocol::calls::GetPlayerProfileResult& answer) {
            if (!self)
                return;
            const auto found = backend::GetPlayerProfileResult{backend::PlayerProfileModel::From(answer.PlayerProfile)};
            // The answer is repacked into the JSON form `OpenProfile_Other` reads. A player "Nova"
            // with an `xpTotalKey` of 1200 becomes {"displayNamekey":"Nova","currentXPKey":1200};
            // without that statistic the experience key is left out.
            boost::json::object stats;
            stats["displayNamekey"] = found.PlayerProfile.DisplayName;
            for (const auto& statistic : found.PlayerProfile.Statistics)
                if (statistic.Name == experienceStatistic)
                    stats["currentXPKey"] = statistic.Value;
            // Has to be set before the profile opens, because opening draws the basic segment,
            // which prints this id.
            self->otherPlayerId = playerId;
            self->OpenProfile_Other(boost::json::serialize(stats));
            self->otherPlayerId = playerId;
            self->ReadOtherBase(playerId);
            // The picture and title are shown once the player's public record tells them.
            backend::Call<tavorin::protocol::calls::GetPlayerData>(
                {std::vector<std::string>{AccountData::accountStatsKey}, playerId},
                [self, playerId](const tavorin::protocol::calls::GetPlayerDataResult& data) {
                    // The player may have gone on to another profile since asking. Comparing the
                    // ids drops such a late answer, so one player's picture does not land on
                    // another's record.
                    if (!self || self->otherPlayerId != playerId || !self->other)
                        return;
                    if (const auto* entry = data.Data.Find(AccountData::accountStatsKey)) {
                        AccountStats stored;
                        // Parsed into a separate object so that just the two ids are taken over;
                        // the name and experience from the profile answer stay as they are.
                        stored.InitFromJSON(entry->Value);
                        self->other->accountStats.displayPicID = stored.displayPicID;
                        self->other->accountStats.displayTitleID = stored.displayTitleID;
                        self->InitAllSegments();
                    }
                },
                [](const backend::BackendError& error) {
                    spdlog::info("no public profile record: {}", error.message);
                });
        },
        // A player that cannot be found leaves the screen as it was.
        [](const backend::BackendError& error) { spdlog::error("{}", error.message); });
}

// Fills the base of the temporary record. On an error `otherBaseKnown` stays false and the
// building panel remains hidden, whereas an answer without a result counts as a known, empty base.
void ProfileMain::ReadOtherBase(const std::string& playerId)
{
    using tavorin::protocol::functions::RetrieveBaseBuildings;
    engine::Ref<ProfileMain> self(this);
    backend::Execute<RetrieveBaseBuildings>(
        {playerId}, false,
        [self, playerId](const backend::FunctionAnswer<RetrieveBaseBuildings>& answer) {
            if (!self || self->otherPlayerId != playerId || !self->other)
                return;
            auto& base = BaseBuildingSaveData::Of(*self->other);
            base.ownedBuildings.clear();
            for (const auto& shown :
                 answer.Result.value_or(std::vector<tavorin::protocol::functions::BaseBuildingLevel>{})) {
                auto building = std::make_shared<SaveableBuilding>();
                building->masterID = shown.masterId;
                building->instanceID = shown.instanceId;
                // Clamped while still 64 bits wide, so the narrowing to int cannot change the
                // value: 1500 becomes 999 and -3 becomes 0.
                building->upgradeLevel = static_cast<int>(std::clamp<std::int64_t>(shown.upgradeLevel, 0, 999));
                base.ownedBuildings.push_back(std::move(building));
            }
            // Must be set before the redraw, since the building panel checks it and would stay
            // hidden. In an editing state no redraw is needed here, because returning to the
            // display state initializes the panels anyway.
            self->otherBaseKnown = true;
            if (self->_state == ProfileMainState::DisplayProfile && self->_dataDisplays)
                self->_dataDisplays->Initialize();
        },
        [](const backend::BackendError& error) { spdlog::info("no base to show: {}", error.message); });
}

void ProfileMain::Show()
{
    Node().SetActive(true);
    if (_ownControls)
        _ownControls->SetActive(ShowsOwnAccount());
    SetState(ProfileMainState::DisplayProfile);
}

void ProfileMain::CloseProfile()
{
    auto& world = engine::World::Current();
    // A screen placed directly in some other scene is just hidden, since unloading would not
    // concern it. One in its own scene fades out through `additiveScreen` if it has one, and
    // otherwise the scene is unloaded straight away.
    if (world.FindScene(profileScene) == nullptr || &Node().Scene() != world.FindScene(profileScene))
        Node().SetActive(false);
    else if (additiveScreen)
        additiveScreen->Hide();
    else
        world.UnloadScene(profileScene);
}

void ProfileMain::SetState(ProfileMainState state)
{
    // Stored first because the button label further down is derived from it.
    _state = state;
    if (_profileDataDisplayMain)
        _profileDataDisplayMain->SetActive(state == ProfileMainState::DisplayProfile);
    for (const auto& panel : _ownDataPanels)
        if (panel)
            panel->SetActive(ShowsOwnAccount());
    if (_profileElementPicker)
        _profileElementPicker->Node().SetActive(state == ProfileMainState::EditAvatarOrTitle);
    if (_profileNameEditor)
        _profileNameEditor->Node().SetActive(state == ProfileMainState::EditProfileName);
    SetText(_modeChangeLabel, modeChangeButton_string());
    switch (state) {
    // Everything is redrawn on each entry to this state, so changes made in an editor, or a switch
    // of account, show up without separate notice.
    case ProfileMainState::DisplayProfile:
        InitAllSegments();
        if (_dataDisplays)
            _dataDisplays->Initialize();
        for (const auto& display : _currencyDisplays)
            if (display)
                display->UpdateUI();
        break;
    case ProfileMainState::EditAvatarOrTitle:
        if (_profileElementPicker)
            _profileElementPicker->SetDisplayType(ElementDisplayType::PofilePic);
        break;
    case ProfileMainState::EditProfileName:
        if (_profileNameEditor)
            _profileNameEditor->Initialize();
        break;
    }
}

void ProfileMain::ToggleEditing()
{
    if (!ShowsOwnAccount())
        return;
    // Either editing state leads back to the display state, so a press during name entry ends it
    // and does not move on to the avatar picker.
    SetState(_state == ProfileMainState::DisplayProfile ? ProfileMainState::EditAvatarOrTitle
                                                        : ProfileMainState::DisplayProfile);
}

void ProfileMain::InitAllSegments()
{
    if (_profileSegmentbasic)
        _profileSegmentbasic->Initialize();
}

void OpenProfile_Other(const std::string& playerId)
{
    *pendingPlayer = playerId;
    LoadProfileScene();
}

void OpenProfile_Mine()
{
    // Drops a request that a scene still loading has not picked up, so the latest call wins.
    pendingPlayer->reset();
    LoadProfileScene();
}

} // namespace Brelvik::Tavorin::Profile
