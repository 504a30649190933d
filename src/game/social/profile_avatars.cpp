/*
 * Lists the avatars of the definitions, lets the player pick an unlocked one and stores the choice
 * with the backend. FetchAvatars of the picker asks for the unlocked ids, the answer opens the
 * panel and spawns a pooled entry per avatar, and ConfirmSavePickedAvatar sends the id of the
 * toggle that is on. A successful save closes the picker, writes the id into the session profile
 * and raises the static OnAvatarChanged, on which enabled listeners redraw. Failures are logged
 * and close the picker. Answers can come after the picker is gone, so its callbacks hold a Ref and
 * test it first.
 */
#include "game/social/profile_avatars.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/backend/backend_calls.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/definitions/game_definitions.h"
#include "protocol/calls/social.h"
#include "protocol/functions/profile.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Profile {

using HalvernCore::Social::PlayfabSessionCore;

const ProfileAvatarCollection* ProfileAvatarCollection::Load()
{
    return GameDefinitions::Set().Find<ProfileAvatarCollection>(assetId);
}

// The search runs in entry order, so the first of two entries with the same id is returned. The
// reference points into the collection's vector, and UpdateCollection can leave it dangling when
// it appends or erases.
const ProfileAvatarData& ProfileAvatarCollection::FetchProfileAvatarData(const std::string& masterId) const
{
    auto found = std::ranges::find(profileAvatarDataDictionary, masterId, &ProfileAvatarData::id);
    return found != profileAvatarDataDictionary.end() ? *found : profileAvatarDataDictionary.front();
}

std::map<std::string, ProfileAvatarData> ProfileAvatarCollection::FetchProfileAvatarDataCollectionAsDictionary() const
{
    std::map<std::string, ProfileAvatarData> dictionary;
    // emplace leaves an id that is already there alone, so the first of two duplicates wins, as in
    // FetchProfileAvatarData. The map sorts by id and loses the entry order.
    for (const auto& avatar : profileAvatarDataDictionary)
        dictionary.emplace(avatar.id, avatar);
    return dictionary;
}

// Merges in place, so ids already stored keep their position and new ones go to the end. With a, b
// stored and c, b given, b is overwritten, c is appended and a is dropped, which leaves b, c.
void ProfileAvatarCollection::UpdateCollection(const std::vector<ProfileAvatarData>& profileAvatarDataArray)
{
    for (const auto& avatar : profileAvatarDataArray) {
        auto found = std::ranges::find(profileAvatarDataDictionary, avatar.id, &ProfileAvatarData::id);
        if (found == profileAvatarDataDictionary.end())
            profileAvatarDataDictionary.push_back(avatar);
        else
            *found = avatar;
    }
    // This pass compares against the given list, not against what was just merged, so an empty
    // list empties the collection.
    std::erase_if(profileAvatarDataDictionary, [&](const ProfileAvatarData& kept) {
        return std::ranges::find(profileAvatarDataArray, kept.id, &ProfileAvatarData::id) ==
               profileAvatarDataArray.end();
    });
}

std::vector<ProfileAvatarData> OrderByTagsDescending(const std::vector<ProfileAvatarData>& avatars,
                                                     const std::vector<CharacterTags::CharacterTag>& sortTags)
{
    std::vector<ProfileAvatarData> ordered = avatars;
    if (sortTags.size() < 2)
        return ordered;
    // One key per tag: the first tag's avatars lead, each later tag's avatars follow those without it.
    auto key = [&](const ProfileAvatarData& avatar) {
        // Keys compare from left to right and smaller ones come first. With tags A, B, C an avatar
        // of A gets 0,0,0, one of B gets 1,1,0, one of C gets 1,0,1 and one of another set 1,0,0,
        // so the order is A, others, C, B: the earlier a later tag stands in the list, the further
        // back its avatars go.
        std::vector<int> keys;
        keys.push_back(avatar.setTag == sortTags.front() ? 0 : 1);
        for (std::size_t i = 1; i < sortTags.size(); ++i)
            keys.push_back(avatar.setTag == sortTags[i] ? 1 : 0);
        return keys;
    };
    // The sort has to be stable: avatars with equal keys keep their entry order.
    std::ranges::stable_sort(ordered, {}, key);
    return ordered;
}

void ProfileAvatarCloudUtility::FetchAvatars(std::function<void(const std::vector<std::string>&)> onSuccess,
                                             ErrorCallback onError)
{
    using tavorin::protocol::functions::GetUnlockedAvatars;
    backend::Execute<GetUnlockedAvatars>(
        std::nullopt, false,
        [onSuccess, onError](const backend::FunctionAnswer<GetUnlockedAvatars>& answer) {
            // An answer can arrive without a result. It is turned into a ServiceUnavailable error
            // here, so the caller gets one of its two callbacks and never an absent list.
            if (!answer.Result) {
                HandleError(backend::BackendError::Make(tavorin::protocol::ErrorCode::ServiceUnavailable,
                                                        answer.Error ? answer.Error->Message : "no avatars came back"),
                            onError);
                return;
            }
            if (onSuccess)
                onSuccess(*answer.Result);
        },
        [onError](const backend::BackendError& error) { HandleError(error, onError); });
}

void ProfileAvatarCloudUtility::SetAvatar(const ProfileAvatarData& avatar,
                                          std::function<void(const ProfileAvatarData&)> onSuccess,
                                          ErrorCallback onError)
{
    // The id is all that is sent, and the reply carries no data. The lambda therefore keeps its
    // own copy of the avatar to hand to onSuccess, as the caller's reference may be gone by then.
    backend::Call<tavorin::protocol::calls::UpdateAvatarUrl>(
        {avatar.id},
        [avatar, onSuccess](const tavorin::protocol::Nothing&) {
            if (onSuccess)
                onSuccess(avatar);
        },
        [onError](const backend::BackendError& error) { HandleError(error, onError); });
}

void ProfileAvatarCloudUtility::HandleError(const backend::BackendError& error, const ErrorCallback& callback)
{
    spdlog::error("{}", error.message);
    if (callback)
        callback(error);
}

void ProfileAvatarView::Initialize(const engine::assets::PictureKey& avatar, engine::Color color,
                                   const std::string& avatarId)
{
    if (avatarImage) {
        // An empty picture key leaves the sprite that the image already shows.
        if (!avatar.Empty())
            avatarImage->SetSprite(engine::render::Textures::Sprite(avatar.key));
        avatarImage->SetEnabled(true);
    }
    if (backgroundImage)
        backgroundImage->SetColor(color);
    // The id is set before the event, so a listener can already read it.
    Id = avatarId;
    OnInitialized.Invoke();
}

void ProfileAvatarView::Initialize(const ProfileAvatarData& avatar)
{
    Initialize(avatar.headSprite, avatar.color.ToColor(), avatar.id);
}

const std::string& ProfileAvatarPickableView::Id() const
{
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return profileAvatarView ? profileAvatarView->Id : none;
}

void ProfileAvatarPickableView::Initialize(const engine::assets::PictureKey& avatar, engine::Color color,
                                           const std::string& avatarId, engine::ui::ToggleGroup* group, bool isUnlocked,
                                           bool isSelected)
{
    // The inner view raises its own OnInitialized here, before the toggle and the lock marker are
    // set. Code that needs the whole entry should listen to this class's event, which comes last.
    if (profileAvatarView)
        profileAvatarView->Initialize(avatar, color, avatarId);
    if (toggle) {
        toggle->SetGroup(group);
        toggle->SetInteractable(isUnlocked);
        toggle->SetIsOn(isSelected, false);
    }
    if (locked)
        locked->SetActive(!isUnlocked);
    OnInitialized.Invoke();
}

void ProfileAvatarPicker::Start()
{
    if (loadingOverlay)
        loadingOverlay->SetActive(false);
}

void ProfileAvatarPicker::FetchAvatars()
{
    if (loadingOverlay)
        loadingOverlay->SetActive(true);
    engine::Ref<ProfileAvatarPicker> self(this);
    ProfileAvatarCloudUtility::FetchAvatars(
        [self](const std::vector<std::string>& unlocked) {
            if (self)
                self->ShowAvatarPicker(unlocked);
        },
        [self](const backend::BackendError& error) {
            if (self)
                self->OnError(error);
        });
}

void ProfileAvatarPicker::ShowAvatarPicker(const std::vector<std::string>& unlockedAvatars)
{
    if (loadingOverlay)
        loadingOverlay->SetActive(false);
    if (pickerPanel)
        pickerPanel->SetActive(true);
    SpawnPickableAvatars(unlockedAvatars);
}

void ProfileAvatarPicker::SpawnPickableAvatars(const std::vector<std::string>& unlockedAvatars)
{
    // Without a collection, a pool or a root nothing is listed, but ShowAvatarPicker has already
    // opened the panel.
    const auto* collection = ProfileAvatarCollection::Load();
    auto* pool = engine::Pool::Find(POOL_NAME);
    if (!collection || !pool || !avatarRoot)
        return;
    const auto& profile = PlayfabSessionCore::PlayerProfile();
    const std::string current = profile ? profile->AvatarUrl : std::string();
    for (const auto& avatar : OrderByTagsDescending(collection->FetchProfileAvatarDataCollectionAsArray(), sortTags)) {
        auto& node = pool->Spawn(avatarTemplate, avatarRoot.Get());
        node.SetName("Avatar_" + avatar.id);
        auto& entry = node.Require<ProfileAvatarPickableView>();
        bool unlocked = std::ranges::find(unlockedAvatars, avatar.id) != unlockedAvatars.end();
        // Locked avatars are listed too, with a toggle that can't be used. The test for an empty
        // current id keeps a profile without an avatar from switching on an entry.
        entry.Initialize(avatar.headSprite, avatar.color.ToColor(), avatar.id, toggleGroup.Get(), unlocked,
                         !current.empty() && current == avatar.id);
        entries.emplace_back(&entry);
    }
}

std::string ProfileAvatarPicker::GetToggleId() const
{
    // Entries whose component or toggle is gone are skipped.
    for (const auto& entry : entries)
        if (entry && entry->toggle && entry->toggle->IsOn())
            return entry->Id();
    return {};
}

void ProfileAvatarPicker::ConfirmSavePickedAvatar()
{
    // A new account has no avatar switched on: confirming then only closes the picker.
    if (GetToggleId().empty()) {
        DismissAvatarPicker();
        return;
    }
    if (loadingOverlay)
        loadingOverlay->SetActive(true);
    SavePickedAvatar();
}

// FetchProfileAvatarData falls back to the first avatar for an unknown id, so a call with no
// toggle on would save that one. ConfirmSavePickedAvatar rules this out by checking GetToggleId
// first.
void ProfileAvatarPicker::SavePickedAvatar()
{
    const auto* collection = ProfileAvatarCollection::Load();
    if (!collection) {
        DismissAvatarPicker();
        return;
    }
    engine::Ref<ProfileAvatarPicker> self(this);
    ProfileAvatarCloudUtility::SetAvatar(
        collection->FetchProfileAvatarData(GetToggleId()),
        [self](const ProfileAvatarData& avatar) {
            // The event is static, so listeners still learn of the saved avatar when the picker no
            // longer exists.
            if (self)
                self->OnAvatarSaved(avatar);
            else
                ProfileAvatarPicker::OnAvatarChanged->Raise(avatar);
        },
        [self](const backend::BackendError& error) {
            if (self)
                self->OnError(error);
        });
}

void ProfileAvatarPicker::OnAvatarSaved(const ProfileAvatarData& avatar)
{
    DismissAvatarPicker();
    auto profile = PlayfabSessionCore::PlayerProfile();
    // The profile is updated before the event is raised, so a listener that calls OwnAvatar looks
    // up the new id. Without a profile the event is raised all the same.
    if (profile) {
        profile->AvatarUrl = avatar.id;
        PlayfabSessionCore::SetPlayerProfile(std::move(profile));
    }
    OnAvatarChanged->Raise(avatar);
}

// The message was already logged by HandleError, so closing the picker is all that is left to do.
void ProfileAvatarPicker::OnError(const backend::BackendError&)
{
    DismissAvatarPicker();
}

void ProfileAvatarPicker::DismissAvatarPicker()
{
    if (loadingOverlay)
        loadingOverlay->SetActive(false);
    DespawnPickableAvatars();
    if (pickerPanel)
        pickerPanel->SetActive(false);
}

void ProfileAvatarPicker::DespawnPickableAvatars()
{
    auto* pool = engine::Pool::Find(POOL_NAME);
    for (const auto& entry : entries)
        if (entry && pool) {
            // The toggle leaves the group before its node goes back to the pool; Initialize sets a
            // group again when the node is reused.
            if (entry->toggle)
                entry->toggle->SetGroup(nullptr);
            pool->Despawn(entry->Node());
        }
    // The list is cleared even when the pool is missing, so GetToggleId finds nothing after a
    // dismissal.
    entries.clear();
}

// Enabling subscribes without redrawing, so a change made while the listener was disabled doesn't
// show until the next one. OnDisable must remove the same pair of object and method.
void ProfileAvatarChangedListener::OnEnable()
{
    ProfileAvatarPicker::OnAvatarChanged->Add(this, &ProfileAvatarChangedListener::HandleAvatarChangedEvent);
}

void ProfileAvatarChangedListener::OnDisable()
{
    ProfileAvatarPicker::OnAvatarChanged->Remove(this, &ProfileAvatarChangedListener::HandleAvatarChangedEvent);
}

void ProfileAvatarChangedListener::HandleAvatarChangedEvent(const ProfileAvatarData& avatar)
{
    if (avatarView)
        avatarView->Initialize(avatar);
}

const ProfileAvatarData* OwnAvatar()
{
    const auto* collection = ProfileAvatarCollection::Load();
    // The check for an empty collection is needed because FetchProfileAvatarData falls back to the
    // first entry. With entries present, a missing profile or an unknown id therefore gives the
    // first avatar rather than nullptr.
    if (!collection || collection->profileAvatarDataDictionary.empty())
        return nullptr;
    const auto& profile = PlayfabSessionCore::PlayerProfile();
    return &collection->FetchProfileAvatarData(profile ? profile->AvatarUrl : std::string());
}

} // namespace Brelvik::Tavorin::Profile
