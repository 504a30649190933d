/*
 * Shows the display pictures and titles of the definitions as lists, marks what the account owns
 * and has equipped, and equips what the player clicks. ProfileElementPicker rebuilds the selector
 * of the chosen kind, which makes an instance per entry and then marks the instances from the
 * account data. A click on an owned instance runs through OnInstanceClicked and SetSelection to
 * Equip, which writes the id into the account's statistics, saves them and marks again. Instances
 * keep raw pointers into the definitions, so those must stay in place while a list is on screen.
 */
#include "game/social/profile_elements.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_data_utility.h"
#include "game/core/animation/ui_grayscaler.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"

#include <algorithm>
#include <ranges>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Profile {

namespace {

AccountData& Account()
{
    return RPGGameData::Instance().AccountData();
}

void AddMissing(std::vector<std::string>& owned, const ProfileDisplayElementData* data)
{
    if (!data)
        return;
    // The search covers ids added a moment ago, so repeated calls and repeated ids add nothing
    // twice: an account owning a, with a, b, b given, ends with a, b.
    for (const auto& id : data->ownedAtStart)
        if (std::ranges::find(owned, id) == owned.end())
            owned.push_back(id);
}

} // namespace

const ProfileDisplayElementEntry* ProfileDisplayElementData::GetDataByID(const std::string& id) const
{
    // Searching backwards makes the last of several entries with the same id win. The view refers
    // to the list itself, so the returned pointer stays valid after the view is gone.
    auto reversed = Entries() | std::views::reverse;
    auto found = std::ranges::find(reversed, id, &ProfileDisplayElementEntry::id);
    return found == reversed.end() ? nullptr : &*found;
}

const ProfileDisplayElementEntry* ProfileDisplayElementData::GetData(int index) const
{
    // The sign is tested before the cast, which would turn a negative index into a huge one. A
    // list of 3 accepts 0 to 2.
    if (index >= 0 && index < static_cast<int>(Entries().size()))
        return &Entries()[static_cast<std::size_t>(index)];
    spdlog::error("{}", IndexError());
    return nullptr;
}

const ProfileDisplayPicData* ProfileDisplayPicData::Load()
{
    return GameDefinitions::Set().Find<ProfileDisplayPicData>(assetId);
}

const ProfileDisplayTitleData* ProfileDisplayTitleData::Load()
{
    return GameDefinitions::Set().Find<ProfileDisplayTitleData>(assetId);
}

void GrantStartingElements(AccountData& account)
{
    AddMissing(account.inventorySaveData.ownedProfilePics.ownedElementIDs, ProfileDisplayPicData::Load());
    AddMissing(account.inventorySaveData.ownedProfileTitles.ownedElementIDs, ProfileDisplayTitleData::Load());
}

// --- one entry ---

void ProfileDisplayElementInstance::Initialize(const ProfileDisplayElementEntry* displayEntry,
                                               std::function<void(ProfileDisplayElementInstance&)> onSelected)
{
    // Entry and callback are stored even when the entry is null; label and node name then stay as
    // they were, and the selectors' marking passes skip the instance.
    _displayElementEntry = displayEntry;
    _onSelected = std::move(onSelected);
    if (!displayEntry)
        return;
    if (_displayLabel)
        _displayLabel->SetText(displayEntry->displayName);
    Node().SetName("DisplayInstance_" + displayEntry->displayName);
}

void ProfileDisplayElementInstance::MarkasOwned(bool val)
{
    // The flag is kept apart from the grey effect because OnSelected relies on it, also when no
    // grayscaler is set.
    _isOwned = val;
    if (_grayer)
        _grayer->SetGrayscaleEffect(val ? 0.0f : 1.0f);
}

void ProfileDisplayElementInstance::MarkAsSelected(bool val)
{
    _isActive = val;
    if (_selectedHighlightl)
        _selectedHighlightl->SetActive(val);
}

void ProfileDisplayElementInstance::OnSelected()
{
    spdlog::info("{}[OnSelected]", Node().Name());
    // Ownership starts as false, so an instance can't be chosen until the selector has marked what
    // is owned.
    if (!_isOwned) {
        spdlog::info(" NO POOR PEOPLE ALLOWED ");
        return;
    }
    if (_onSelected)
        _onSelected(*this);
}

void ProfileDisplayPicInstance::Initialize(const ProfileDisplayElementEntry* displayEntry,
                                           std::function<void(ProfileDisplayElementInstance&)> onSelected)
{
    ProfileDisplayElementInstance::Initialize(displayEntry, std::move(onSelected));
    // An entry without a picture keeps the sprite the image already has.
    if (displayEntry && _displaySprite && !displayEntry->displaySprite.Empty())
        _displaySprite->SetSprite(engine::render::Textures::Sprite(displayEntry->displaySprite.key));
}

void ProfileDisplayTitleInstance::Initialize(const ProfileDisplayElementEntry* displayEntry,
                                             std::function<void(ProfileDisplayElementInstance&)> onSelected)
{
    ProfileDisplayElementInstance::Initialize(displayEntry, std::move(onSelected));
    if (displayEntry && _displayLabel)
        _displayLabel->SetColor(displayEntry->color.ToColor());
    if (_descriptionLabel)
        _descriptionLabel->SetText(
            "Descriptions don't exist for Titles yet, please ask whoever implemented this to update.");
}

// --- the selector ---

void ProfileDisplayElementSelector::Initialize()
{
    // The order matters: the entries are loaded before instances are made from them, old instances
    // go first so that a second call doesn't list things twice, and both marking steps need the
    // new instances.
    LoadSelectables();
    ClearInstances();
    LoadInstances();
    MarkCurrentlyEquipped();
    MarkAsOwned();
}

void ProfileDisplayElementSelector::LoadSelectables()
{
    _selectables.clear();
    const ProfileDisplayElementData* data = nullptr;
    if (_selectorType == ProfileDisplayElementType::Title)
        data = ProfileDisplayTitleData::Load();
    else
        data = ProfileDisplayPicData::Load();
    // These pointers lead into the definition's own list. Without a definition the selector stays
    // empty.
    if (data)
        for (const auto& entry : data->Entries())
            _selectables.push_back(&entry);
}

void ProfileDisplayElementSelector::ClearInstances()
{
    for (const auto& instance : _instances)
        if (instance)
            instance->Node().Destroy();
    _instances.clear();
}

void ProfileDisplayElementSelector::LoadInstances()
{
    for (const auto* entry : _selectables)
        if (auto* instance = CreateNewDisplayInstance(entry))
            _instances.emplace_back(instance);
}

ProfileDisplayElementInstance*
ProfileDisplayElementSelector::CreateNewDisplayInstance(const ProfileDisplayElementEntry* displayEntry)
{
    if (!_parentTransform || _instanceTemplate.empty())
        return nullptr;
    auto& node = engine::World::Current().Instantiate(_instanceTemplate, _parentTransform.Get());
    node.SetLocalScale({1, 1, 1});
    node.SetActive(true);
    // The template must carry an instance component. Initialize is virtual, so that component's
    // class decides whether a picture or a title is drawn.
    auto& instance = node.Require<ProfileDisplayElementInstance>();
    // The callback holds a bare pointer to the selector, which must therefore outlive the
    // instances it makes.
    instance.Initialize(displayEntry, [this](ProfileDisplayElementInstance& clicked) { OnInstanceClicked(clicked); });
    return &instance;
}

void ProfileDisplayElementSelector::MarkCurrentlyEquipped()
{
    if (onEquippedChanged)
        onEquippedChanged();
}

void ProfileDisplayElementSelector::MarkEquipped(const std::string& equippedId)
{
    for (const auto& instance : _instances)
        if (instance && instance->displayElementEntry())
            instance->MarkAsSelected(instance->displayElementEntry()->id == equippedId);
    // The qualified call bypasses the override on purpose: the overrides call MarkEquipped, so a
    // virtual call here would recurse without end.
    ProfileDisplayElementSelector::MarkCurrentlyEquipped();
}

void ProfileDisplayElementSelector::MarkOwned(const std::vector<std::string>& ownedIds)
{
    for (const auto& instance : _instances)
        if (instance && instance->displayElementEntry())
            instance->MarkasOwned(std::ranges::find(ownedIds, instance->displayElementEntry()->id) != ownedIds.end());
    // This runs the redraw callback without repeating the highlight pass. In the picture and title
    // selectors, Initialize thus triggers the callback twice, once for each marking step.
    ProfileDisplayElementSelector::MarkCurrentlyEquipped();
}

void ProfileDisplayElementSelector::OnInstanceClicked(ProfileDisplayElementInstance& instance)
{
    spdlog::info("{} Was Clicked", instance.Node().Name());
    SetSelection(instance);
}

void ProfileDisplayElementSelector::Equip(ProfileDisplayElementInstance& displayInstance, std::string& slot)
{
    const auto* entry = displayInstance.displayElementEntry();
    if (!entry)
        return;
    // The slot must be a field of the account's statistics and has to be written before they are
    // turned into JSON, or the save would carry the old id.
    slot = entry->id;
    auto& stats = Account().accountStats;
    HalvernCore::CloudDataUtility::CloudDataUtility::SaveCloud(stats.ToJSONString(), AccountData::accountStatsKey, {},
                                                               {});
    // The virtual call moves the highlight to the new id and redraws the profile, without waiting
    // here for the outcome of the save.
    MarkCurrentlyEquipped();
}

void ProfileDisplayPicSelector::MarkCurrentlyEquipped()
{
    MarkEquipped(Account().accountStats.displayPicID);
}

void ProfileDisplayPicSelector::MarkAsOwned()
{
    // The starting elements are added before the owned list is read; otherwise an account lacking
    // them would see them greyed out.
    GrantStartingElements(Account());
    MarkOwned(Account().inventorySaveData.ownedProfilePics.ownedElementIDs);
}

void ProfileDisplayPicSelector::SetSelection(ProfileDisplayElementInstance& displayInstance)
{
    if (const auto* entry = displayInstance.displayElementEntry())
        spdlog::warn("displayID: {}", entry->id);
    Equip(displayInstance, Account().accountStats.displayPicID);
}

void ProfileDisplayTitleSelector::MarkCurrentlyEquipped()
{
    MarkEquipped(Account().accountStats.displayTitleID);
}

void ProfileDisplayTitleSelector::MarkAsOwned()
{
    GrantStartingElements(Account());
    MarkOwned(Account().inventorySaveData.ownedProfileTitles.ownedElementIDs);
}

void ProfileDisplayTitleSelector::SetSelection(ProfileDisplayElementInstance& displayInstance)
{
    Equip(displayInstance, Account().accountStats.displayTitleID);
}

void ProfileElementPicker::SetDisplayType(ElementDisplayType edt)
{
    _currentDisplayType = edt;
    // The shown selector is rebuilt at each switch, so it reflects what is owned and equipped now.
    // The other one is just hidden and keeps its instances until it is chosen again.
    auto& shown = edt == ElementDisplayType::ProfileTitle ? _titleSelector : _picSelector;
    if (shown)
        shown->Initialize();
    if (_titleSelector)
        _titleSelector->Node().SetActive(edt == ElementDisplayType::ProfileTitle);
    if (_picSelector)
        _picSelector->Node().SetActive(edt == ElementDisplayType::PofilePic);
}

} // namespace Brelvik::Tavorin::Profile
