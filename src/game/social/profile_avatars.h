#pragma once

#include "engine/assets/data_asset.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "game/backend/backend_client.h"
#include "game/core/events/serializable_event.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/character_object.h"

#include <boost/describe/class.hpp>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Toggle;
class ToggleGroup;
} // namespace engine::ui

namespace Brelvik::Tavorin::Profile {

/// One avatar: the head picture, its background colour and the set it belongs to.
struct ProfileAvatarData {
    std::string id;
    engine::assets::PictureKey headSprite;
    DefinitionColor color;
    CharacterTags::CharacterTag setTag = CharacterTags::CharacterTag::Set_Default;
};
BOOST_DESCRIBE_STRUCT(ProfileAvatarData, (), (id, headSprite, color, setTag))

/// Every avatar by id, in the order written. The stored avatar URL of a profile is one of these ids.
class ProfileAvatarCollection : public engine::assets::DataAsset {
public:
    static constexpr const char* assetId = "ProfileAvatars";

    std::vector<ProfileAvatarData> profileAvatarDataDictionary;

    /// The collection of the definitions, or nullptr when they hold none.
    static const ProfileAvatarCollection* Load();

    /// The avatar of `masterId`, else the first avatar; the collection must hold one.
    const ProfileAvatarData& FetchProfileAvatarData(const std::string& masterId) const;
    const std::vector<ProfileAvatarData>& FetchProfileAvatarDataCollectionAsArray() const
    {
        return profileAvatarDataDictionary;
    }
    std::map<std::string, ProfileAvatarData> FetchProfileAvatarDataCollectionAsDictionary() const;
    /// Stores each avatar under its id (a later one with the same id wins) and drops the ids not given.
    void UpdateCollection(const std::vector<ProfileAvatarData>& profileAvatarDataArray);

    BOOST_DESCRIBE_CLASS(ProfileAvatarCollection, (engine::assets::DataAsset), (profileAvatarDataDictionary), (), ())
};

/// The avatars in entry order: those of the first tag first, then each further tag after those without it.
std::vector<ProfileAvatarData> OrderByTagsDescending(const std::vector<ProfileAvatarData>& avatars,
                                                     const std::vector<CharacterTags::CharacterTag>& sortTags);

/// The two avatar calls of the backend.
class ProfileAvatarCloudUtility {
public:
    static constexpr const char* GET_UNLOCKED_AVATARS_FUNCTION_NAME = "GetUnlockedAvatars";
    static constexpr const char* UNLOCK_AVATARS_FUNCTION_NAME = "UnlockAvatars";
    using ErrorCallback = std::function<void(const backend::BackendError&)>;

    static void FetchAvatars(std::function<void(const std::vector<std::string>&)> onSuccess, ErrorCallback onError);
    static void SetAvatar(const ProfileAvatarData& avatar, std::function<void(const ProfileAvatarData&)> onSuccess,
                          ErrorCallback onError);
    static void HandleError(const backend::BackendError& error, const ErrorCallback& callback);
};

/// Shows one avatar: its head on its colour.
class ProfileAvatarView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> avatarImage;
    engine::Ref<engine::ui::Image> backgroundImage;
    std::string Id;
    VexaEvents::SerializableEvent<> OnInitialized;

    void Initialize(const engine::assets::PictureKey& avatar, engine::Color color, const std::string& avatarId);
    void Initialize(const ProfileAvatarData& avatar);
};

/// One entry of the avatar picker: the avatar, its toggle and the lock marker.
class ProfileAvatarPickableView : public engine::Component {
public:
    engine::Ref<ProfileAvatarView> profileAvatarView;
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::Node> locked;
    VexaEvents::SerializableEvent<> OnInitialized;

    const std::string& Id() const;
    void Initialize(const engine::assets::PictureKey& avatar, engine::Color color, const std::string& avatarId,
                    engine::ui::ToggleGroup* group, bool isUnlocked, bool isSelected);
};

/// The avatar picker: lists every avatar with the unlocked ones usable, and saves the chosen one.
class ProfileAvatarPicker : public engine::Component {
public:
    static constexpr const char* POOL_NAME = "PickableAvatarPool";

    engine::Ref<engine::Node> avatarRoot;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<engine::Node> loadingOverlay;
    /// The object shown while the picker is open.
    engine::Ref<engine::Node> pickerPanel;
    std::vector<CharacterTags::CharacterTag> sortTags;
    /// The registered template of one entry, taken from the pool.
    std::string avatarTemplate = "ProfileAvatarEntry";

    inline static engine::Static<engine::Event<const ProfileAvatarData&>> OnAvatarChanged;

    void FetchAvatars();
    void ShowAvatarPicker(const std::vector<std::string>& unlockedAvatars);
    void SpawnPickableAvatars(const std::vector<std::string>& unlockedAvatars);
    /// The avatar id of the first toggle that is on; "" when none is.
    std::string GetToggleId() const;
    void ConfirmSavePickedAvatar();
    void SavePickedAvatar();
    void OnAvatarSaved(const ProfileAvatarData& avatar);
    void OnError(const backend::BackendError& error);
    void DismissAvatarPicker();
    void DespawnPickableAvatars();

protected:
    void Start() override;

private:
    std::vector<engine::Ref<ProfileAvatarPickableView>> entries;
};

/// Redraws its view whenever the player saves another avatar.
class ProfileAvatarChangedListener : public engine::Component {
public:
    engine::Ref<ProfileAvatarView> avatarView;

    void HandleAvatarChangedEvent(const ProfileAvatarData& avatar);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The avatar of the logged-in player's profile.
const ProfileAvatarData* OwnAvatar();

} // namespace Brelvik::Tavorin::Profile
